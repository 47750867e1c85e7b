/*
 * Plays a date as a chain of talk ids. TalkHandle looks an id up and either lets her speak, after
 * which GirlTalk passes the next id back to it, or broadcasts the player's own lines with their
 * jumps. AppoinmentOver reports the end and opens the win window 4 seconds later. The scene object
 * stays until Clear is called.
 */
#include "game/minigames/appointment/appointment.h"

#include "data/tables/appointment_template.h"
#include "engine/core/text.h"
#include "engine/scene/template.h"
#include "engine/time/random.h"
#include "framework/ui/ui_handle.h"
#include "game/minigames/appointment/appointment_view.h"
#include "game/minigames/common/level_tools.h"
#include "services/tracking/dq.h"

namespace nayvo {
namespace {

constexpr float kSettlingTime = 3;
constexpr float kSpeakingTime = 2.5f;
constexpr float kLineTime = 3;
constexpr float kFarewellTime = 4;

}  // namespace

NAYVO_COMPONENT(Appointment);

void Appointment::Create() { Instantiate("Map/Appointment"); }

void Appointment::Clear() {
  // The pointer is emptied before the object goes, so a second call does nothing.
  if (ins) std::exchange(ins, nullptr)->GetObject().Destroy();
}

void Appointment::OnCreated() {
  ins = this;
  girl = GetObject().Require<RoleAni>("Girl");
  boy = GetObject().Require<RoleAni>("Boy");
  UiHandle::OpenWindow<AppointmentView>();
}

void Appointment::OnFirstFrame() {
  After(kSettlingTime, [this] { TalkHandle(std::to_string(appointmentId)); });
}

void Appointment::TalkHandle(const std::string& id) {
  // "205:good" raises the mood by 1 and goes to row 205; plain "205" leaves the mood alone and
  // clears both of her flags.
  const std::vector<std::string> parts = Split(id, ":");
  if (parts[0] == "end") return AppoinmentOver();
  const std::string mark = parts.size() > 1 ? parts[1] : "";
  if (mark == "good" || mark == "bad") Broadcast(Msg::Happy_Pro, mark == "good" ? 1 : -1);
  // Her next line is acted to suit the answer.
  girl->SetBool("glad", mark == "good");
  girl->SetBool("cross", mark == "bad");

  const AppointmentTemplate* row = AppointmentTemplate::Tem(parts[0]);
  // Each talk needs a jump at the same place, since GirlTalk uses one index for both. Talks "a;b"
  // with the single jump "7" end the date, as a missing row does.
  if (!row || Split(row->jump, ";").size() < Split(row->talks, ";").size()) return AppoinmentOver();
  row->isNpc ? GirlTalk(*row) : Broadcast(Msg::SHOW_SELF_TALK, row->talks, row->jump);
}

void Appointment::GirlTalk(const AppointmentTemplate& row) {
  const std::vector<std::string> lines = Split(row.talks, ";");
  const int pick = Random::Range(0, static_cast<int>(lines.size()));
  Speak(*girl, 0.5f, [line = Split(lines[pick], ":")] {
    // "hello:4" passes on 4 seconds, and a line without a number passes 0.
    const int seconds = line.size() > 1 ? ParseInt(line[1]).value_or(0) : 0;
    Broadcast(Msg::TALK_By_StringTemplete_WithTime, line[0], AppointmentView::talkPos, seconds);
  });
  const std::string jump = Split(row.jump, ";")[pick];
  // Checked now and not after the line, so the 4 second farewell runs from the start of her last
  // line instead of following its 3 seconds.
  if (Split(jump, ":")[0] == "end") return AppoinmentOver();
  After(kLineTime, [this, jump] { TalkHandle(jump); });
}

void Appointment::BoyTalk(const std::string& talkId) {
  Speak(*boy, 0.9f, [talkId] { Broadcast(Msg::TALK_By_StringTemplete, talkId, AppointmentView::talkPos); });
}

void Appointment::Speak(RoleAni& speaker, float delay, Action line) {
  speaker.SetTrigger("speak");
  After(delay, std::move(line));
  // Shorter than the 3 seconds between her lines, so she is idle again before the next one starts.
  After(kSpeakingTime, [speaker = Handle(&speaker)] { speaker->SetTrigger("idle"); });
}

void Appointment::AppoinmentOver() {
  Dq::ins().SendDatingEnd(Dq::DatingEnd::end);
  After(kFarewellTime, [] { ShowWin({true, 0, "", "", "", ""}); });
}

}  // namespace nayvo
