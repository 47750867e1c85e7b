#include <gmock/gmock.h>

#include "engine/core/error.h"
#include "engine/time/clock.h"
#include "engine/time/random.h"

namespace nayvo {
namespace {

class FailOnCountedErrors : public testing::EmptyTestEventListener {
  void OnTestEnd(const testing::TestInfo&) override {
    for (const std::string& text : Errors::Take()) ADD_FAILURE() << "Counted error: " << text;
  }
};

}  // namespace
}  // namespace nayvo

int main(int argc, char** argv) {
  testing::InitGoogleMock(&argc, argv);
  testing::UnitTest::GetInstance()->listeners().Append(new nayvo::FailOnCountedErrors);
  nayvo::Clock::UseFixedStep(1.0 / 60);
  nayvo::Random::Seed(1);
  return RUN_ALL_TESTS();
}
