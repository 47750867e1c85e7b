#include <gmock/gmock.h>

#include "engine/core/error.h"
#include "engine/time/clock.h"
#include "engine/time/random.h"
#include "support/errors_at_exit.h"
#include "support/own_processes.h"
#include "support/test_record.h"

namespace nayvo {
namespace {

/// An error that was counted fails what it was counted in: a test, its suite's set-up or tear-down, or a global
/// environment's tear-down. One counted before a test began, in a set-up or as the statics were made, fails that
/// test.
class FailOnCountedErrors : public testing::EmptyTestEventListener {
  static void Fail(const std::string& where) {
    for (const std::string& text : Errors::Take()) ADD_FAILURE() << "Counted error" << where << ": " << text;
  }
  void OnTestStart(const testing::TestInfo&) override { Fail(" before the test"); }
  void OnTestEnd(const testing::TestInfo&) override { Fail(""); }
  void OnTestSuiteEnd(const testing::TestSuite& suite) override {
    // Named only for an error, as the sanitizers' check of that call opens files, which a test may leave no room for.
    if (Errors::Count() > 0) Fail(fmt::format(" in the tear-down of {}", suite.name()));
  }
  void OnEnvironmentsTearDownEnd(const testing::UnitTest&) override { Fail(" in a global environment's tear-down"); }
};

}  // namespace
}  // namespace nayvo

/// A single run of a single test is made here, as ctest makes each; anything more hands each run to a process of its
/// own.
int main(int argc, char** argv) {
  const std::optional<std::string> record = nayvo::test::TakeTheMarkOfATestsProcess(argc, argv);
  const std::vector<std::string> arguments(argv + 1, argv + argc);
  testing::InitGoogleMock(&argc, argv);
  // A listing runs no test, so what it counts fails nothing: each test's process counts it again.
  if (GTEST_FLAG_GET(list_tests)) return RUN_ALL_TESTS();
  // A death test's own process ends as its statement makes it.
  if (GTEST_FLAG_GET(internal_run_death_test).empty())
    nayvo::test::FailOnErrorsCountedAtExit(record ? nayvo::test::RecordAnErrorCountedAtExit : nullptr);
  int status = 0;
  if (!record && nayvo::test::WantsProcessesOfTheirOwn(argc, argv)) {
    status = nayvo::test::RunEachInAProcessOfItsOwn(arguments);
  } else {
    if (record) nayvo::test::ReportOnlyTheTest(*record);
    testing::UnitTest::GetInstance()->listeners().Append(new nayvo::FailOnCountedErrors);
    nayvo::Clock::UseFixedStep(1.0 / 60);
    nayvo::Random::Seed(1);
    status = RUN_ALL_TESTS();
  }
  // Counted where no test, suite or environment is left to fail: in the runner's own process, or where no test ran.
  for (const std::string& text : nayvo::Errors::Take()) {
    std::fprintf(stderr, "Counted error outside any test: %s\n", text.c_str());
    status = 1;
  }
  return status;
}
