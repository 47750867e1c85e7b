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

/// A single test runs here, as ctest runs each; a selection of several hands each to a process of its own.
int main(int argc, char** argv) {
  testing::InitGoogleMock(&argc, argv);
  if (!GTEST_FLAG_GET(list_tests)) {
    if (std::vector<std::string> tests = nayvo::test::SelectedTests(); tests.size() > 1) {
      return nayvo::test::RunEachInAProcessOfItsOwn(std::move(tests));
    }
  }
  testing::UnitTest::GetInstance()->listeners().Append(new nayvo::FailOnCountedErrors);
  nayvo::Clock::UseFixedStep(1.0 / 60);
  nayvo::Random::Seed(1);
  return RUN_ALL_TESTS();
}
