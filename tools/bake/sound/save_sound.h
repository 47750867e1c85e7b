#pragma once

#include <string>

#include "bake/frame/output.h"
#include "bake/sound/wave.h"

namespace nayvo::bake {

/// Writes "Audio/<name>.ogg" at the loudness that all effects and voices share, or `decibels` away from it. The silent
/// tail is cut, both ends are faded and the peak is kept clear of full scale.
void SaveSound(Output& out, const std::string& name, Wave wave, double decibels = 0);

/// Writes a stereo loop of `seconds`, quiet enough to sit under the voices. Whatever rings on past the end is folded
/// back onto the start, so the seam cannot be heard.
void SaveLoop(Output& out, const std::string& name, Wave left, Wave right, double seconds);

}  // namespace nayvo::bake
