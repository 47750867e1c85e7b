#pragma once

#include <optional>
#include <string>
#include <vector>

/// Runs the tests that the flags select one after another, each in a process of its own, as ctest does.
///
/// The game's statics live as long as its process, as they do in play, where a restart is a second process on the
/// same data folder. So rather than give every static a reset that only tests would use, each test gets a fresh
/// process, and what one test leaves behind can never reach another, in whatever order or selection they run.
///
/// The parent does what the framework would do with the whole run: the filter, the disabled tests, sharding,
/// shuffling with its seed, repeating, failing fast, and the frame of the output around the tests. Each test's
/// process gets the binary's own arguments and environment, with the selection's flags after them, which win as
/// flags do: that one test, once, in order. Only the variables that the parent applies and no flag overrides are
/// taken out: the shards, their status file and the report. The verdict is the framework's own result in that
/// process, which a listener there records at its end: the test's, its suite's outside any test, and the global
/// environments'. A test that crashes, runs past its time limit, leaves no record, never starts, or whose process
/// counts an error as it ends or fails where no result explains it (a sanitizer's report at exit) is a failed test.
/// A failed suite or environment fails the run as it fails a plain binary. What a test prints reaches the terminal as
/// it is.
namespace nayvo::test {

/// Takes the mark that the runner gives each test's process out of the arguments, and gives the path of its record
/// where it was there.
std::optional<std::string> TakeTheMarkOfATestsProcess(int& argc, char** argv);
/// Makes this process one test's of a run: it prints what the framework says of its test, and none of the frame
/// around a run, and records its results in `record` at its end.
void ReportOnlyTheTest(const std::string& record);

/// Whether the flags, already read by the framework, ask for more than a single run of a single test, as ctest
/// gives, and so for processes of their own. A listing, a request for help or a death test's process runs here, and
/// so does any selection under NAYVO_TESTS_IN_ONE_PROCESS, which the runner's own test compares it with.
bool WantsProcessesOfTheirOwn(int argc, char** argv);

/// Runs the selected tests as the flags ask, and gives the exit status: 0 when every test passed. `arguments` are
/// the binary's own, as it was given them. A report file, which only ctest writes for such a run, and a stream of
/// results are refused.
int RunEachInAProcessOfItsOwn(const std::vector<std::string>& arguments);

}  // namespace nayvo::test
