/*
 * Names the drawn eyes and mouths and combines them with brow and blush settings into ready
 * expressions. A Face holds enum values, and NodeOf turns each into the name of the node that
 * carries the drawing, by way of the string arrays. Those arrays are read by enum value, so an
 * array and its enum have to keep the same entries in the same order.
 */
#pragma once

#include <array>
#include <string>

namespace nayvo::bake {

/// Eyes and mouths are drawn frames, one child node each under "Face" on the head, of which a clip shows one at a time.
enum class Eyes { Open, Half, Shut, Happy, Squeezed, Wide, Narrow, Wink, Hearts, Teary, Right, Left, Up, Down };
enum class Mouth { Smile, Grin, Laugh, Ah, Oh, Flat, Frown, Wail, Yuck, Pant, Kiss, Chew, Smirk, Grimace, Wavy };

inline constexpr std::array kEyesNames = {"Open", "Half",   "Shut",  "Happy", "Squeezed", "Wide", "Narrow",
                                          "Wink", "Hearts", "Teary", "Right", "Left",     "Up",   "Down"};
inline constexpr std::array kMouthNames = {"Smile", "Grin", "Laugh", "Ah",   "Oh",    "Flat",    "Frown", "Wail",
                                           "Yuck",  "Pant", "Kiss",  "Chew", "Smirk", "Grimace", "Wavy"};

// Eyes::Happy is 3, which picks "Happy" and gives "EyesHappy". The value has to be one of the
// enumerators, as it indexes the array directly.
inline std::string NodeOf(Eyes eyes) { return std::string("Eyes") + kEyesNames[static_cast<int>(eyes)]; }
inline std::string NodeOf(Mouth mouth) { return std::string("Mouth") + kMouthNames[static_cast<int>(mouth)]; }

inline constexpr const char* kFaceNode = "Face";
inline constexpr const char* kBlushNode = "Blush";
inline constexpr std::array kBrowNodes = {"BrowRight", "BrowLeft"};

/// An expression.
struct Face {
  Eyes eyes = Eyes::Open;
  Mouth mouth = Mouth::Smile;
  float browLift = 0;  ///< From -1, lowered, to 1, raised.
  float browTilt = 0;  ///< From -1, cross, to 1, worried.
  float browSkew = 0;  ///< Lifts the right brow and lowers the left.
  bool blush = false;
};

namespace face {
// The presets fill Face by position, so reordering its fields would change what their numbers
// mean. A blush needs the skew written out before it, which is the 0 in kShy, and fields left off
// keep their defaults.
inline constexpr Face kCalm{};
inline constexpr Face kCheerful{Eyes::Open, Mouth::Grin, .4f};
inline constexpr Face kJoyful{Eyes::Happy, Mouth::Laugh, .7f, .2f};
inline constexpr Face kContent{Eyes::Happy, Mouth::Smile, .3f, .2f};
inline constexpr Face kShy{Eyes::Down, Mouth::Smile, .2f, .7f, 0, true};
inline constexpr Face kSmitten{Eyes::Hearts, Mouth::Laugh, .8f, .3f, 0, true};
inline constexpr Face kWinking{Eyes::Wink, Mouth::Grin, .3f, 0, .4f};
inline constexpr Face kKissing{Eyes::Shut, Mouth::Kiss, .4f, .4f, 0, true};
inline constexpr Face kSurprised{Eyes::Wide, Mouth::Oh, 1, .2f};
inline constexpr Face kThinking{Eyes::Up, Mouth::Flat, .2f, .1f, .6f};
inline constexpr Face kSly{Eyes::Narrow, Mouth::Smirk, -.1f, -.4f, .5f};
inline constexpr Face kBored{Eyes::Half, Mouth::Flat, -.2f, .2f};
inline constexpr Face kNervous{Eyes::Left, Mouth::Wavy, .4f, .9f};
inline constexpr Face kSad{Eyes::Teary, Mouth::Frown, .2f, 1};
inline constexpr Face kCrying{Eyes::Squeezed, Mouth::Wail, .1f, 1};
inline constexpr Face kCross{Eyes::Narrow, Mouth::Frown, -.7f, -1};
inline constexpr Face kFurious{Eyes::Narrow, Mouth::Grimace, -.9f, -1};
inline constexpr Face kDisgusted{Eyes::Squeezed, Mouth::Yuck, -.6f, -.6f, .3f};
inline constexpr Face kBurning{Eyes::Wide, Mouth::Pant, .9f, .9f, 0, true};
inline constexpr Face kAsleep{Eyes::Shut, Mouth::Smile, 0, .3f};
}  // namespace face

}  // namespace nayvo::bake
