#include <gmock/gmock.h>

#include "engine/core/error.h"
#include "engine/time/clock.h"
#include "engine/time/random.h"
#include "support/own_processes.h"

namespace nayvo {
namespace {

class FailOnCountedErrors : public testing::EmptyTestEventListener {
  void OnTestEnd(const testing::TestInfo&) override {
    for (const std::string& text : Errors::Take()) ADD_FAILURE() << "Counted error: " << text;
  }
};

}  // namespace
}  // namespace nayvo

/// A single run of a single test is made here, as ctest makes each; anything more hands each run to a process of its
/// own.
int main(int argc, char** argv) {
  testing::InitGoogleMock(&argc, argv);
  // A filter that is one test's name, as ctest gives, selects that test alone.
  const bool oneRun = GTEST_FLAG_GET(repeat) == 1 && GTEST_FLAG_GET(filter).find_first_of("*?:-") == std::string::npos;
  if (!GTEST_FLAG_GET(list_tests) && !oneRun) {
    std::vector<std::string> tests = nayvo::test::SelectedTests();
    if (tests.size() > 1 || GTEST_FLAG_GET(repeat) != 1)
      return nayvo::test::RunEachInAProcessOfItsOwn(std::move(tests));
  }
  testing::UnitTest::GetInstance()->listeners().Append(new nayvo::FailOnCountedErrors);
  nayvo::Clock::UseFixedStep(1.0 / 60);
  nayvo::Random::Seed(1);
  return RUN_ALL_TESTS();
}
