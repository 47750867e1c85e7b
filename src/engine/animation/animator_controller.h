#pragma once

#include <map>
#include <optional>

#include "engine/animation/animation_clip.h"
#include "engine/time/ease.h"

namespace nayvo {

/// The states of an Animator and the ways between them. The JSON is described in docs/architecture.md.
struct AnimatorController {
  static constexpr std::array kExtensions{".json"};
  static std::shared_ptr<AnimatorController> FromFile(const ResourceFile& file);

  struct State {
    std::string name;
    /// A resource path. With none, the state shows the rest pose.
    std::string clipPath;
    float speed = 1;
    /// Seconds that a change into this state takes.
    float fade = 0.2f;
    Ease fadeEase = Ease::InOutSine;
    /// By default, as the clip says.
    std::optional<bool> loops;
    /// The state that follows when the clip ends. With none, the last pose is held.
    std::string next;

    void Load(const Fields& fields);
    /// Loaded on first use, so that a character with many states is quick to make.
    const std::shared_ptr<const AnimationClip>& Clip() const;
    float Duration() const;
    bool Loops() const { return loops.value_or(Clip() && Clip()->loops); }

    mutable std::shared_ptr<const AnimationClip> loaded;
  };

  struct Transition {
    /// With none, it is taken as soon as the rest fits.
    std::string trigger;
    /// With none, it leaves any state.
    std::string from;
    std::string to;
    std::map<std::string, int> flags;
    /// The share of the state it leaves that must have played. A trigger waits for it.
    float after = 0;

    void Load(const Fields& fields);
  };

  std::string fileName;
  std::string defaultState;
  std::map<std::string, State, std::less<>> states;
  std::vector<Transition> transitions;

  /// Throws an Error that names the state and the file.
  const State& StateNamed(std::string_view name) const;
  bool HasTransitionFor(std::string_view trigger) const;
};

}  // namespace nayvo
