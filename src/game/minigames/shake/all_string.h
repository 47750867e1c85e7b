/*
 * Gives the animator triggers and child names of the bottle game one typed list, so that callers
 * pass an enumerator and NameOf supplies the text.
 */
#pragma once

#include <array>

namespace nayvo {

/// The names of the bottle game's animator triggers, and of the children that it looks up.
enum class AllString {
  isUp,
  isDown,
  isInit,
  isAILose,
  isAIWin,
  isAIGetNormalBottle,
  isAIGetDangerBottle,
  isAIGiveBottle,
  isPlayerGetBottle,
  isPlayerGiveBottle,
  FirePoint,
  FacePoint,
  UICamera,
  AISpeakPoint,
};

// The enumerator's position is the index, so both lists must keep the same order: FirePoint is 10
// and reads kNames[10], "FirePoint". A name added to one list alone shifts or overruns the lookup.
constexpr const char* NameOf(AllString value) {
  constexpr std::array kNames{"isUp",
                              "isDown",
                              "isInit",
                              "isAILose",
                              "isAIWin",
                              "isAIGetNormalBottle",
                              "isAIGetDangerBottle",
                              "isAIGiveBottle",
                              "isPlayerGetBottle",
                              "isPlayerGiveBottle",
                              "FirePoint",
                              "FacePoint",
                              "UICamera",
                              "AISpeakPoint"};
  return kNames[static_cast<int>(value)];
}

}  // namespace nayvo
