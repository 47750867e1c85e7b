#pragma once

#include <deque>
#include <string>

#include "engine/scene/component.h"

namespace nayvo {

/// The tracking records that found no network. They are saved, and handed back oldest first once it returns,
/// though not while analytics is refused: some were made before the player was asked.
class DqBrokenNetworkLog : public Component {
 public:
  /// Takes one record, or several joined by ",".
  using ResendCallback = void (*)(const std::string& records);

  /// Beyond this many items the oldest are forgotten.
  static constexpr size_t SaveMaxNum = 3000;
  /// Items handed back in one frame.
  static constexpr size_t SendNumPer = 5;

  /// Makes the queue below `parent` and loads it, once. With no callback the items only wait.
  static void Init(Object& parent, ResendCallback resend);
  static void AddNewLog(const std::string& text);
  /// Hands a failed post straight back, unless the server called it malformed.
  static void AddNewLog(const std::string& error, const std::string& text);
  static void Save();

 private:
  void OnCreated() override;
  void OnFrame() override;
  void OnPause(bool paused) override;
  void OnRemoved() override;

  static inline Handle<DqBrokenNetworkLog> Inst;
  static inline std::deque<std::string> jsonList;
  static inline ResendCallback Resend = nullptr;
};

}  // namespace nayvo
