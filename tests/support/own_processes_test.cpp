#include "support/own_processes.h"

#include <gmock/gmock.h>

#include <cstdlib>
#include <filesystem>

#include "support/shell_command.h"

namespace nayvo::test {
namespace {

using testing::HasSubstr;

// What a test leaves behind in its process. The disabled tests are the fixture of the one below, which runs them.
int marks = 0;

TEST(OwnProcesses, DISABLED_FindsNoMarkAndLeavesOne) { EXPECT_EQ(marks++, 0); }
TEST(OwnProcesses, DISABLED_AlsoFindsNoMarkAndLeavesOne) { EXPECT_EQ(marks++, 0); }
TEST(OwnProcesses, DISABLED_Crashes) { std::abort(); }

TEST(OwnProcesses, ASelectionRunsEachTestAloneInAnyOrderAndACrashFailsOnlyItself) {
  const std::string binary = std::filesystem::read_symlink("/proc/self/exe");
  for (const char* order : {"", " --gtest_shuffle"}) {
    const std::string output =
        OutputOf(binary + " --gtest_also_run_disabled_tests --gtest_filter='OwnProcesses.DISABLED_*'" + order +
                 " 2>/dev/null; echo status $?");
    EXPECT_THAT(output, HasSubstr("[  PASSED  ] 2 tests.\n")) << output;
    EXPECT_THAT(output, HasSubstr("[  FAILED  ] 1 test, listed below:\n[  FAILED  ] OwnProcesses.DISABLED_Crashes\n"));
    EXPECT_THAT(output, testing::EndsWith("status 1\n"));
  }
}

}  // namespace
}  // namespace nayvo::test
