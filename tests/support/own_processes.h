#pragma once

#include <string>
#include <vector>

/// Runs the tests that the flags select one after another, each in a process of its own, as ctest does.
///
/// The game's statics live as long as its process, as they do in play, where a restart is a second process on the
/// same data folder. So rather than give every static a reset that only tests would use, each test gets a fresh
/// process, and what one test leaves behind can never reach another, in whatever order or selection they run.
///
/// The parent speaks as the test framework does: each test's own lines as it runs, then the summary. It honours
/// the filter, shuffle, random seed, repeat, fail-fast, brief and colour flags. A test that crashes, or whose
/// process fails after the test passed (a sanitizer's report at exit), is a failed test.
namespace nayvo::test {

/// The full names of the tests that the flags select, in the order of the source, as the framework lists them.
std::vector<std::string> SelectedTests();

/// Runs those tests as the flags ask, and gives the exit status: 0 when every test passed.
int RunEachInAProcessOfItsOwn(std::vector<std::string> tests);

}  // namespace nayvo::test
