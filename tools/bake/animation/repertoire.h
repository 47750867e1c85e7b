#pragma once

#include <map>

#include "bake/animation/motion.h"
#include "bake/frame/output.h"
#include "bake/rig/figure.h"

namespace nayvo::bake {

/// An animator controller together with its clips. A trigger leads to the state of its own name unless `On` says
/// otherwise.
///
///     Repertoire moves(Woman(), "Girl/Mime");
///     moves.Include("Girl/Base").Add("Duck", Duck()).Add("Fail", Giggle(), "idle").Save(out);
///
/// writes "Controllers/Girl/Mime", and the clips "Clips/Girl/Mime/Duck" and "Clips/Girl/Mime/Fail".
class Repertoire {
 public:
  Repertoire(const Figure& figure, std::string name) : figure_(figure), name_(std::move(name)) {}

  /// Takes over the states and transitions of another controller. Ours win.
  Repertoire& Include(const std::string& other);
  /// A state. One that does not loop goes on to `next`, or holds its last pose.
  Repertoire& Add(const std::string& state, const Motion& motion, const std::string& next = {}, float fade = .2f);
  Repertoire& StartIn(const std::string& state);
  /// Gives all its states another ease to fade in by, such as "OutQuad".
  Repertoire& FadeBy(const std::string& ease);
  /// Makes `trigger` lead to `state` while the animator's `flags` have these values.
  Repertoire& On(const std::string& trigger, const std::string& state, const std::map<std::string, bool>& flags = {});

  void Save(Output& out) const;

 private:
  struct State {
    std::string name;
    Motion motion;
    std::string next;
    float fade;
  };
  struct Transition {
    std::string trigger, state;
    std::map<std::string, bool> flags;
  };

  const Figure& figure_;
  std::string name_;
  std::string start_;
  std::string fadeEase_;
  std::vector<std::string> includes_;
  std::vector<State> states_;
  std::vector<Transition> transitions_;
};

}  // namespace nayvo::bake
