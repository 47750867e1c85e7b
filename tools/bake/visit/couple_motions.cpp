// The couple on the sofa while her father visits. The poses are his, with her on his left; hers mirror them.

#include "bake/animation/poses.h"
#include "bake/animation/repertoire.h"
#include "bake/frame/recipe.h"
#include "game/minigames/secretly_kiss/couple_poses.h"

namespace nayvo::bake {
namespace {

/// The floor under the middle of the sofa, in the space of the game's poses, and how far to each side they sit.
const Vec3 kSofa{2.85f, -2.4f, 3.45f};
constexpr float kSeatOffset = .26f;
constexpr float kSeatHeight = .45f;

class Sitter {
 public:
  explicit Sitter(const Figure& figure)
      : isHer_(figure.person == Person::Woman), rest_(stance::Seated(kSeatHeight / figure.size)) {}

  Motion Idle() const {
    const Pose glancing = rest_.Head({-11, -20, 5}).Feeling({Toward(), Mouth::Smile, .5f, .3f, 0, true});
    return Motion(Own(glancing))
        .Hold(isHer_ ? 1.1f : .7f)
        .To(.5f, Own(rest_.Shrug(.5f).Head({-7, 6, -5}).Feeling(isHer_ ? face::kShy : face::kSly)))
        .Hold(isHer_ ? .6f : 1.2f)
        .Loop(.5f);
  }

  /// `liveliness` is 0 for a quiet peck and 1 for one that rocks them both.
  Motion Kiss(float liveliness) const {
    const Pose leaning = rest_.Shifted({-.054f, isHer_ ? .008f : -.006f, 0})
                             .Hips({0, -10, 4})
                             .Chest({8, -24, 9})
                             .Head({isHer_ ? -17.f : -7.f, -67, isHer_ ? -15.f : -7.f})
                             .Right(isHer_ ? arm::kOnHeart : rest_.arms[0])
                             .Left(arm::kBehindBack)
                             .Feeling(face::kKissing);
    const Pose posed = liveliness > 0 ? leaning.Right(kFluttering).Shrug(.5f) : leaning;
    return Motion::Cycle(liveliness > 0 ? .7f : 1.8f, [=, *this](float phase) {
      const float swing = std::sin(phase * kTurn);
      Pose pose = posed;
      // They rock the same way, so that their lips stay together.
      pose.chest.z += (isHer_ ? -swing : swing) * (1 + 3.5f * liveliness);
      pose.arms[0].at.y += .025f * swing * liveliness;
      for (const int leg : {0, 1}) {
        const float kick = liveliness * (1 + (leg == 0 ? swing : -swing));
        pose.legs[leg].at += Vec3(0, .035f, .05f) * kick;
      }
      return Own(pose);
    });
  }

  /// Bolt upright and far too innocent: he whistles, and she studies the ceiling.
  Motion Scared() const {
    const Face innocent =
        isHer_ ? Face{Eyes::Up, Mouth::Wavy, .7f, .8f, 0, true} : Face{Eyes::Up, Mouth::Kiss, .9f, .5f, 0, true};
    const Pose stiff = rest_.Shrug(.8f).Chest({-2, 8, -3}).Head({-12, 20, -5}).Feeling(innocent);
    return Motion(Own(stiff))
        .Alternate(2, .3f, Own(stiff.Head({-12, 16, 2})), Own(stiff))
        .To(.25f, Own(stiff.Head({-10, -12, 0}).Feeling({Toward(), Mouth::Wavy, .5f, 1, 0, true})))
        .Hold(isHer_ ? .5f : .7f)
        .Loop(.3f);
  }

  Motion Success() const {
    const Pose glad = rest_.Chest({0, -6, 6}).Head({-10, -10, 10}).Feeling(face::kSmitten);
    const Pose posed = isHer_ ? glad.Arms(arm::kOnCheek.Moved({.03f, -.02f, 0})) : glad.Right(arm::kVictory);
    const Pose swayed = posed.Shrug(.6f).Chest({0, -2, 0}).Head({-10, -4, 0});
    return Motion(Own(posed))
        .To(.4f, Own(swayed))
        .To(.4f, Own(posed.Feeling(face::kJoyful)))
        .To(.4f, Own(swayed))
        .Loop(.4f);
  }

  Motion Failed() const {
    const Pose jolted = rest_.Shifted({.02f, .06f, 0})
                            .Arms(arm::kWaving.Moved({-.06f, -.04f, .04f}))
                            .Shrug(1)
                            .Chest({-3, 4, -5})
                            .Head({-12, 6, -5})
                            .Feeling({Eyes::Wide, Mouth::Wail, 1, 1, 0, true});
    const Pose sunk = rest_.Shrug(1).Chest({6, 6, -3}).Head({-11, 8, -7});
    const Pose ashamed =
        isHer_
            ? sunk.Arms(arm::kOnCheek.Moved({.03f, -.02f, 0})).Feeling({Eyes::Squeezed, Mouth::Wavy, .3f, 1, 0, true})
            : sunk.Arms(arm::kTogether).Feeling({Toward(), Mouth::Grimace, .6f, 1, 0, true});
    return Motion(Own(jolted))
        .To(.3f, Own(jolted.Shifted({0, -.06f, 0})), Timing::Falling)
        .Hold(.5f)
        .To(.4f, Own(ashamed), Timing::Snappy)
        .Alternate(6, .15f, Own(ashamed.Head({-11, 2, -5})), Own(ashamed));
  }

  /// Her promise over her shoulder, and his whisper behind a hand.
  Motion Line() const {
    const Pose promising = rest_.Right(arm::kWaving).Chest({0, 12, 0}).Head({-10, 30, -6}).Feeling(face::kCheerful);
    const Pose whispering =
        rest_.Right(arm::kOnCheek.Moved({.02f, -.01f, .05f})).Chest({5, -14, 8}).Head({-5, -34, 6}).Feeling(face::kSly);
    const Pose speaking = isHer_ ? promising : whispering;
    return Motion(Own(rest_))
        .To(.35f, Own(speaking), Timing::Snappy)
        .To(.9f, Own(speaking.Shrug(.5f)))
        .To(.3f, Own(speaking.Head({-6, -16, 8}).Feeling(face::kWinking)))
        .Hold(.45f)
        .Talk(.2f, 1.2f);
  }

  /// The game moves and turns their nodes from pose to pose. This takes that back, and so keeps them in their seats.
  Motion Seated(Motion motion, CouplePose index) const {
    const AnimationFuseData& row = kCouplePoses[index];
    const Vec3 angles = isHer_ ? row.girlRot : row.boyRot;
    const Vec3 seat = kSofa + kRight * (isHer_ ? kSeatOffset : -kSeatOffset);
    const Vec3 place = FromEuler(-angles) * (seat - (isHer_ ? row.girlPos : row.boyPos));
    return motion.With([=](float, Pose& pose) { pose = pose.Placed(place, Vec3(0, 180, 0) - angles); });
  }

 private:
  static inline const Arm kFluttering{{.3f, 1.12f, .02f}, {1, .5f, 0}, {0, -1, .4f}, {.2f, -1, -.5f}, grip::kOpen};

  /// Expressions are not mirrored with the body.
  Pose Own(const Pose& his) const { return isHer_ ? his.Mirrored().Feeling(his.face) : his; }
  Eyes Toward() const { return isHer_ ? Eyes::Right : Eyes::Left; }

  bool isHer_;
  Pose rest_;
};

void SaveStates(Output& out, const Figure& figure, const std::string& who) {
  const Sitter sitter(figure);
  Repertoire(figure, who + "/KissPlot")
      .StartIn("Idle")
      .Add("Idle", sitter.Idle(), "", .35f)
      .Add("Line", sitter.Line(), "Idle")
      .Save(out);

  // A fade keeps step with the game's blend of the nodes.
  Repertoire moves(figure, who + "/Kiss");
  const auto add = [&](const char* state, const Motion& motion, CouplePose pose) {
    moves.Add(state, sitter.Seated(motion, pose), "", kCouplePoses[pose].time);
  };
  add("Idle", sitter.Idle(), kIdlePose);
  add("kiss", sitter.Kiss(0), kKissPose);
  add("SevereKiss", sitter.Kiss(1), kKissPose);
  add("scardIdle", sitter.Scared(), kScaredPose);
  add("success", sitter.Success(), kSuccessPose);
  add("failed", sitter.Failed(), kFailedPose);
  moves.StartIn("Idle").FadeBy("OutQuad").Save(out);
}

const Recipe kCouple("Controllers/Kiss", [](Output& out) {
  SaveStates(out, Woman(), "Girl");
  SaveStates(out, Man(), "Boy");
});

}  // namespace
}  // namespace nayvo::bake
