#pragma once

#include <string>

namespace nayvo::test {

/// Makes the resource at `path` an Ogg file of a sine wave at half of full scale.
void AddTone(const std::string& path, float hertz, float seconds);

/// Runs frames and measures the loopback mix over the second half of them. A tone at full volume measures 1.
float Hear(float seconds = 0.1f);

}  // namespace nayvo::test
