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
  const bool oneOfARun = nayvo::test::TakeTheMarkOfATestsProcess(argc, argv);
  const std::vector<std::string> arguments(argv + 1, argv + argc);
  testing::InitGoogleMock(&argc, argv);
  if (!oneOfARun && nayvo::test::WantsProcessesOfTheirOwn(argc, argv))
    return nayvo::test::RunEachInAProcessOfItsOwn(arguments);
  if (oneOfARun) nayvo::test::PrintOnlyTheTest();
  testing::UnitTest::GetInstance()->listeners().Append(new nayvo::FailOnCountedErrors);
  nayvo::Clock::UseFixedStep(1.0 / 60);
  nayvo::Random::Seed(1);
  return RUN_ALL_TESTS();
}
