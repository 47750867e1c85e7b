#include "support/trees.h"

#include <gtest/gtest.h>

#include "engine/time/clock.h"
#include "engine/ui/text.h"
#include "support/maps.h"

namespace nayvo::test {

void HurryTheGame() {
  // The level that the launch opened must start before the test replaces it.
  RunSeconds(1);
  Clock::SetTimeScale(60);
}

void ExpectNoBlankText(const std::string& window) {
  for (const Text* text : Ui(window).GetAllInChildren<Text>()) {
    if (text->IsRunning()) EXPECT_NE(text->text, "") << text->GetObject().Path();
  }
}

}  // namespace nayvo::test
