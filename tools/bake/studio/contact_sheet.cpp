/*
 * Draws a plan by bringing each subject to life in the scene, playing it and photographing it.
 * ContactSheet loops over subjects, states and yaws; AddStrip steps the real frame loop and adds
 * one captioned cell per frame; Tiled then lays the cells out in rows. The fixed clock step and
 * the leniency about unknown components are global settings that stay on afterwards.
 */
#include "bake/studio/contact_sheet.h"

#include "bake/kit/picture.h"
#include "engine/animation/animator.h"
#include "engine/app/frame_loop.h"
#include "engine/core/text.h"
#include "engine/scene/template.h"
#include "engine/time/clock.h"

namespace nayvo::bake {
namespace {

constexpr float kFrameTime = 1.f / 60;
constexpr int kCaptionHeight = 18;
constexpr int kSheetWidth = 1800;

Object& MakeSubject(const SheetPlan& plan, const std::string& subject) {
  Object& holder = Object::Create(subject);
  for (const std::string& path : Split(subject, "+")) Instantiate(path, &holder);
  // A model without an animator gets one on its first part, but only when there is a controller to
  // play.
  if (!plan.controller.empty() && !holder.GetInChildren<Animator>()) holder.Child(0).Add<Animator>();
  for (Animator* animator : holder.GetAllInChildren<Animator>()) {
    animator->sendsEvents = false;
    if (!plan.controller.empty()) animator->SetController(Resources::Require<AnimatorController>(plan.controller));
  }
  return holder;
}

// Without a controller this gives one empty name rather than none, so that the caller's loop still
// takes a picture. "all" counts only as the first entry.
std::vector<std::string> StatesOf(const SheetPlan& plan, const Animator* animator) {
  if (!animator || !animator->Controller()) return {""};
  if (plan.states.empty()) return {animator->Controller()->defaultState};
  if (plan.states.front() != "all") return plan.states;
  std::vector<std::string> all;
  for (const auto& [name, state] : animator->Controller()->states) all.push_back(name);
  return all;
}

Bitmap Captioned(const Bitmap& picture, const std::string& text) {
  Picture caption(picture.width, kCaptionHeight, kWhite);
  caption.Text(text, caption.Size() / 2.f, 12, 0x5a3054);
  Bitmap cell(picture.width, picture.height + kCaptionHeight);
  cell.Paste(picture, 0, 0);
  cell.Paste(caption.Pixels(), 0, picture.height);
  return cell;
}

/// Plays the state in real frames, so that particles move too.
void AddStrip(const SheetPlan& plan, Object& subject, const std::string& state, float yaw, std::vector<Bitmap>& cells) {
  float seconds = plan.seconds;
  for (Animator* animator : subject.GetAllInChildren<Animator>()) {
    if (!animator->Controller() || !animator->Controller()->states.contains(state)) continue;
    animator->Play(state);
    animator->Advance(0);
    // The first animator that knows the state sets the length. A single frame without `seconds`
    // stays at 0, so no step is run.
    if (seconds <= 0 && plan.frames > 1) seconds = animator->Controller()->StateNamed(state).Duration();
  }
  Shot shot = plan.shot;
  shot.yaw = yaw;
  float time = 0;
  for (int frame = 0; frame < plan.frames; ++frame) {
    // The time carries over from frame to frame, and each picture is taken about two steps before
    // its share ends, so the last comes just before the state is over. One second in 8 frames puts
    // the first picture after 6 steps, at 0.10.
    for (; time < seconds * (frame + 1) / plan.frames - 2 * kFrameTime; time += kFrameTime) FrameLoop::Step();
    const std::string name = plan.states.empty() ? Split(subject.name, "/").back() : state;
    cells.push_back(Captioned(Photograph(subject, shot), seconds > 0 ? fmt::format("{} {:.2f}", name, time) : name));
  }
}

// Every cell is placed by the size of the first, so all must match. Rows round up: 10 cells in 4
// columns take 3 rows. An empty list throws at `cells.at(0)`.
Bitmap Tiled(const std::vector<Bitmap>& cells, int columns) {
  const int count = static_cast<int>(cells.size());
  const Bitmap& first = cells.at(0);
  columns = std::min(columns, count);
  Bitmap sheet(first.width * columns, first.height * ((count + columns - 1) / columns), Color(1));
  for (int i = 0; i < count; ++i) sheet.Paste(cells[i], i % columns * first.width, i / columns * first.height);
  return sheet;
}

}  // namespace

Bitmap ContactSheet(const SheetPlan& plan) {
  Template::skipsUnknownComponents = true;
  Clock::UseFixedStep(kFrameTime);
  std::vector<Bitmap> cells;
  for (const std::string& name : plan.subjects) {
    Object& subject = MakeSubject(plan, name);
    for (const std::string& state : StatesOf(plan, subject.GetInChildren<Animator>())) {
      for (const float yaw : plan.yaws) AddStrip(plan, subject, state, yaw, cells);
    }
    // Gone before the next subject is made, so that it is not stepped along with it.
    subject.DestroyNow();
  }
  // Pictures 200 wide go 9 to a row, and one wider than the sheet still gets a row to itself.
  const int fitting = plan.frames > 1 ? plan.frames : std::max(1, kSheetWidth / plan.shot.width);
  return Tiled(cells, plan.columns > 0 ? plan.columns : fitting);
}

}  // namespace nayvo::bake
