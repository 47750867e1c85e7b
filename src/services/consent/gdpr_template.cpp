#include "services/consent/gdpr_template.h"

#include "engine/core/error.h"
#include "engine/io/settings.h"

namespace nayvo {
namespace {

/// One rich-text link a line.
std::string Links(const std::vector<std::string>& addresses) {
  std::string text;
  for (const std::string& address : addresses)
    text += fmt::format("{0}<link={1}>{1}</link>", text.empty() ? "" : "\n", address);
  return text;
}

}  // namespace

const std::string& GDPRTemplate::TextOf(const std::string& key) {
  if (const GDPRTemplate* row = Tem(key)) return row->text;
  throw Error("there is no consent text {}", key);
}

std::vector<GDPRTemplate> GDPRTemplate::MakeRows() {
  return {
      {.key = "@1001", .text = "Make <color=#ff5590>Nayvo?!</color> better and keep it free!"},
      {.key = "@1002",
       .text = "Hi! We hope you’re excited to play Nayvo?!. Before you get started, we want to let you know that upon "
               "getting your consent, we’re going to improve our game with your data. Specifically, we will be using "
               "your data to optimize the gameplay mechanics, performance, and relevant advertising. "},
      {.key = "@1003", .text = "Awesome! I support that!"},
      {.key = "@1004", .text = "Manage Data Settings"},
      {.key = "@1005", .text = "How your data makes <color=#ff5590>Nayvo?!</color> better!"},
      {.key = "@1006", .text = "Thanks for learning more.\u00A0 Here’s what sharing your data will help us do:"},
      {.key = "@1007",
       .text = "Figure out which level(s) people can’t pass which can cause them to quit the application and then "
               "optimize those bad experiences out of the game.\u00A0"},
      {.key = "@1008", .text = "Allow us to fix bugs and problems that occur on people’s devices with ease"},
      {.key = "@1009", .text = "Deliver more relevant advertisements"},
      {.key = "@1010", .text = "Next"},
      {.key = "@1011", .text = "Here are the controls  to adjust which data we can utilize:"},
      {.key = "@1012", .text = "<       Analytics & Support"},
      {.key = "@1013", .text = "Adjust and Halvex"},
      {.key = "@1014", .text = "<       Advertising"},
      {.key = "@1015", .text = "AppLovin and AdMob"},
      {.key = "@1016", .text = "Here are the links to our partners’ privacy policies:"},
      {.key = "@1017", .text = Links(Settings::Texts("consent.privacyLinks"))},
      {.key = "@1018", .text = "Accept"},
      {.key = "@1019", .text = "Back"},
      {.key = "@1020",
       .text = "If you don't give us consent to use your data, you will be making our ability to support the "
               "application harder. We may not be able to discover what's causing issues within the game, and will "
               "even need to show more ads since our ad partners are paying us less."},
      {.key = "@1021", .text = "Let me fix my settings\u00A0"},
      {.key = "@1022", .text = "I understand."},
      {.key = "@1023",
       .text = "You are limiting our ability to maintain the game. If you want to fix this issue, please tap here."},
      {.key = "@1024", .text = Links({Settings::Text("consent.iosPrivacyLink")})},
      {.key = "@1025", .text = ""},
  };
}

}  // namespace nayvo
