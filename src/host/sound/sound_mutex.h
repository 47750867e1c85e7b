#pragma once

#include <string>

#include "engine/core/log.h"
#include "engine/core/text.h"

namespace nayvo {

/// Decides whether the clip chosen for a sound may start, and if so stops the sounds that it displaces.
/// `record` has the two mutex lists; `Mixer` tells and stops what plays under a key.
template <class Mixer, class Record>
bool MakeWayForSound(const std::string& key, const std::string& clipName, const Record& record) {
  if (clipName.empty()) {
    Log::Warning("没有指定的音效资源-播放失败:{}", key);
    return false;
  }
  for (const std::string& other : Split(record.MutexSoundID, ",")) {
    if (other.empty() || !Mixer::IsPlaySoundEffect(other)) continue;
    Log::Info("播放声音失败[被互斥掉了!]: {}", key);
    return false;
  }
  for (const std::string& other : Split(record.MutexAndStopSoundID, ",")) {
    if (!other.empty()) Mixer::StopSoundEffect(other);
  }
  return true;
}

}  // namespace nayvo
