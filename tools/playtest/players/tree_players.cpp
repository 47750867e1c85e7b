/*
 * Plays two games of no fixed course by looking at intervals: gather the offers, wait, take a
 * picture and tap one offer at random, until EndView shows. TreePlayer owns that loop, and the two
 * players derived from it supply the interval and the search for things to press.
 */
#include "engine/time/random.h"
#include "game/minigames/slap/slap.h"
#include "playtest/player.h"

namespace nayvo::playtest {
namespace {

constexpr float kLongestGame = 240;

/// A tree decides what happens when, so this one watches, takes a picture now and then, and answers what is offered.
struct TreePlayer : Player {
  explicit TreePlayer(float glance) : glance(glance) {}

  /// What could be pressed now.
  virtual std::vector<Object*> Offers(MapBase& map) const = 0;

  void Play(Pilot& pilot, MapBase& map, bool) override {
    for (int moment = 1; !Pilot::Ui("EndView"); ++moment) {
      // Counts the glances alone: at 1.5 seconds, moment 161 is the first over the limit, with
      // 241.5.
      if (moment * glance > kLongestGame) throw Error("the tree does not end");
      // Gathered before the wait and tapped after it, so the objects must last for one glance.
      const std::vector<Object*> offers = Offers(map);
      pilot.Wait(glance);
      pilot.Shot(fmt::format("{}-{}", offers.empty() ? "moment" : "choosing", moment));
      if (!offers.empty()) pilot.Tap(*Random::Pick(offers));
    }
  }

  /// Seconds between pictures.
  float glance;
};

struct TruthDarePlayer : TreePlayer {
  TruthDarePlayer() : TreePlayer(1.5f) {}

  std::vector<Object*> Offers(MapBase&) const override {
    const Object* group = Pilot::Ui("TruthDareView/Modes");
    // Choices is looked up when Modes is absent. With neither, the empty list means a picture and
    // no tap.
    if (!group) group = Pilot::Ui("TruthDareView/Choices");
    std::vector<Object*> buttons = group ? group->Children() : std::vector<Object*>();
    std::erase_if(buttons, [](const Object* button) { return !button->IsActive(); });
    return buttons;
  }
};

struct SlapPlayer : TreePlayer {
  SlapPlayer() : TreePlayer(0.9f) {}

  std::vector<Object*> Offers(MapBase& map) const override {
    std::vector<Object*> papers;
    for (SlapPaper* paper : dynamic_cast<Slap&>(map).papers) {
      // A paper is on offer just while its collider is running.
      if (paper->GetObject().Require<BoxCollider>().IsRunning()) papers.push_back(&paper->GetObject());
    }
    return papers;
  }
};

NAYVO_REGISTER(Player, TruthDarePlayer);
NAYVO_REGISTER(Player, SlapPlayer);

}  // namespace
}  // namespace nayvo::playtest
