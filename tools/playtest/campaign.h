#pragma once

#include <set>

#include "playtest/player.h"

namespace nayvo::playtest {

struct Tally {
  int levelsWon = 0;
  int levelsLost = 0;
  int dates = 0;
};

/// Plays levels and all that lies between them, answering whichever window is in front as a keen player would.
class Campaign {
 public:
  Campaign(Pilot& pilot, Tally& tally) : pilot_(pilot), tally_(tally) {}

  /// Until that level is won and the game is ready for the one after it.
  void PlayThrough(int lastLevel);
  /// Plays the map that is loaded until its win window is open; first to a loss and a retry, when told to lose.
  void WinLevel();

 private:
  struct Screen {
    const char* window;
    void (Campaign::*answer)();
  };

  /// False when there is nothing to press just now.
  bool AnswerScreen();
  bool PlayMap(bool lose);
  /// Takes what a popup offers, by video where it must, or now and then declines.
  void TakeOffer(const std::string& popup);

  void AtWin();
  void AtOutfitOffer() { TakeOffer("SkinShowView"); }
  void AtDelivery() { TakeOffer("ExpressView"); }
  void AtTip() { TakeOffer("TipRewardView"); }
  void AtHome();
  void AtDecorate();
  void AtWardrobe();
  void AtInvitation();
  void AtDateQuestion();

  Pilot& pilot_;
  Tally& tally_;
  Handle<MapBase> played_;
  int lastLevel_ = 0;
  bool done_ = false;
  int invitations_ = 0;
  /// The levels before which the wardrobe was visited.
  std::set<int> dressedFor_;
};

}  // namespace nayvo::playtest
