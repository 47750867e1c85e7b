#pragma once

#include <string>
#include <vector>

/// Runs the tests that the flags select one after another, each in a process of its own, as ctest does.
///
/// The game's statics live as long as its process, as they do in play, where a restart is a second process on the
/// same data folder. So rather than give every static a reset that only tests would use, each test gets a fresh
/// process, and what one test leaves behind can never reach another, in whatever order or selection they run.
///
/// The parent does what the framework would do with the whole run: the filter, the disabled tests, sharding,
/// shuffling with its seed, repeating, brief output and colour. Each test's process gets the binary's own arguments
/// with the selection overridden (that one test, once, unshuffled and in full), and none of the framework's
/// variables, which the parent has applied, so every other flag reaches the test as given. A test that crashes,
/// runs past its time limit, or whose process fails after the test passed (a sanitizer's report at exit) is a
/// failed test.
namespace nayvo::test {

/// Whether the flags, already read by the framework, ask for more than a single run of a single test, as ctest
/// gives, and so for processes of their own. A listing, a request for help or a death test's process runs here.
bool WantsProcessesOfTheirOwn(int argc, char** argv);

/// Runs the selected tests as the flags ask, and gives the exit status: 0 when every test passed. `arguments` are
/// the binary's own, as it was given them. A report file, which only ctest writes for such a run, is refused.
int RunEachInAProcessOfItsOwn(const std::vector<std::string>& arguments);

}  // namespace nayvo::test
