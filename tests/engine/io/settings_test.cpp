/*
 * Checks that JSON laid over the settings changes the named values and leaves the rest, and that a
 * faulty overlay is refused whole. Values are read back by dotted path.
 */
#include "engine/io/settings.h"

#include <gmock/gmock.h>

#include "support/frames.h"

namespace nayvo {
namespace {

using testing::HasSubstr;

TEST(Settings, AnOverlayChangesOnlyWhatItNames) {
  Settings::Overlay(R"({"shell": {"channel": "AUDIT", "remoteConfig": {"confversion": "1085"}}})");
  EXPECT_EQ(Settings::Text("shell.channel"), "AUDIT");
  EXPECT_EQ(Settings::Text("shell.consent"), "11");
  EXPECT_EQ(Settings::Text("shell.remoteConfig.confversion"), "1085");
}

TEST(Settings, ABadOverlaySaysWhyAndChangesNothing) {
  // The first two cases put a valid channel before the fault, so an overlay applied piece by piece
  // would leave "X" behind.
  const std::pair<std::string, const char*> cases[] = {
      {R"({"shell": {"channel": "X", "consent": 10}})", "shell.consent"},
      {R"({"shell": {"channel": "X"}, "tracking": null})", "tracking"},
      {R"({"app": {"debugSequence": [1, "two"]}})", "app.debugSequence"},
      {R"({"tracking": {"appKey": "secret)", "not valid JSON"},
      {R"({"app": {"debugSequence": [1e300]}})", "out of range"},
      {"[]", "object"},
      {std::string(100'000, '['), "nested"},
  };
  for (const auto& [json, reason] : cases) {
    // The message gives the reason but must not quote the text it failed on, which may hold a key.
    EXPECT_THAT(test::ErrorOf([&] { Settings::Overlay(json); }), AllOf(HasSubstr(reason), Not(HasSubstr("secret"))));
    EXPECT_EQ(Settings::Text("shell.channel"), "DESKTOP");
  }
}

}  // namespace
}  // namespace nayvo
