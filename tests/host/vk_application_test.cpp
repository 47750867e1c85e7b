/*
 * Checks that the first host stays while later ones are turned away, and that pausing and resuming
 * the frame loop reaches the host's events. The test is one sequence on the host that the started
 * game brings along, so the collected errors and events carry over from step to step.
 */
#include "host/vk_application.h"

#include <gmock/gmock.h>

#include "engine/app/frame_loop.h"
#include "engine/core/log.h"
#include "engine/scene/scene.h"
#include "framework/shell/application_scene.h"
#include "host/sound/vk_sound_2d.h"
#include "support/frames.h"
#include "support/game.h"

namespace nayvo {
namespace {

using testing::Each;
using testing::HasSubstr;

// Searches whole trees, so a sound component on a rejected host would be counted wherever it sat.
int SoundComponents() {
  int count = 0;
  for (Object* root : Scene::Roots()) count += std::ssize(root->GetAllInChildren<VkSound2D>());
  return count;
}

TEST(VkApplication, StaysTheOneHostAndPassesOnTheShellsPauseAndResume) {
  test::StartGame();
  test::RunFrames();
  VkApplication* const host = VkApplication::AppInstance();
  ASSERT_TRUE(dynamic_cast<ApplicationScene*>(host));
  ASSERT_EQ(SoundComponents(), 1);

  // The app object turns the log off before its host step, so only a plain host gets its error out.
  std::vector<std::string> errors;
  const Tracked listening;
  Log::written.Add(&listening, [&](Log::Level level, const std::string& line) {
    if (level == Log::Level::Error) errors.push_back(line);
  });
  const std::pair<const char*, size_t> seconds[] = {{"VkApplication", 1}, {"ApplicationScene", 0}};
  for (const auto& [kind, lines] : seconds) {
    // Has to be set in each round, because the app object of the round before may have turned the
    // log off.
    Log::enabled = true;
    // A handle turns empty when its object is destroyed, so it can still be tested after the
    // frames below, where a plain reference would dangle.
    const Handle<Object> second = test::Make(fmt::format(R"({{"{}": {{}}}})", kind));
    EXPECT_FALSE(second->Get<VkSound2D>()) << kind;
    // Takes the lines and empties the list, so the next kind is counted from zero.
    const std::vector<std::string> logged = std::exchange(errors, {});
    EXPECT_EQ(logged.size(), lines) << kind;
    // Each also holds for an empty list; the size check above is what demands the one error.
    EXPECT_THAT(logged, Each(HasSubstr("Only one VkApplication")));
    test::RunFrames();
    EXPECT_FALSE(second) << kind;
    EXPECT_EQ(VkApplication::AppInstance(), host) << kind;
    EXPECT_EQ(SoundComponents(), 1) << kind;
  }

  // The desktop shell tells the host by name when the window is put away and brought back.
  std::string heard;
  host->onApplicationDidEnterBackground.Add(&listening, [&] { heard += "background "; });
  host->onApplicationWillEnterForeground.Add(&listening, [&] { heard += "foreground "; });
  FrameLoop::SetPaused(true);
  test::RunFrames();
  // Comparing the whole string also shows that the event came once and that none came earlier.
  EXPECT_EQ(heard, "background ");
  FrameLoop::SetPaused(false);
  test::RunFrames();
  EXPECT_EQ(heard, "background foreground ");
}

}  // namespace
}  // namespace nayvo
