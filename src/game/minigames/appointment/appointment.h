#pragma once

#include "framework/role/role_ani.h"

namespace nayvo {

struct AppointmentTemplate;

/// The date: walks the dialogue table, speaking her lines and waiting for his answers, and ends in the win window.
/// A row that is missing or malformed ends the date.
class Appointment : public Component {
 public:
  static inline Handle<Appointment> ins;
  /// The row where the date starts.
  static inline int appointmentId = 0;

  static void Create();
  static void Clear();

  /// Goes to a row's key, which may be marked ":good" or ":bad", or to "end".
  void TalkHandle(const std::string& id);
  void BoyTalk(const std::string& talkId);
  void AppoinmentOver();

 private:
  void OnCreated() override;
  void OnFirstFrame() override;
  void GirlTalk(const AppointmentTemplate& row);
  void Speak(RoleAni& speaker, float delay, Action line);

  Handle<RoleAni> girl;
  Handle<RoleAni> boy;
};

}  // namespace nayvo
