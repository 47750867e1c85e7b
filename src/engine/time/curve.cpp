/*
 * Builds keyed curves and evaluates them: Linear fills in the slopes that make each stretch
 * straight, and Evaluate runs a cubic between the two keys around a time.
 */
#include "engine/time/curve.h"

#include <algorithm>

namespace nayvo {

Curve Curve::Linear(std::vector<Key> keys) {
  for (size_t i = 1; i < keys.size(); ++i) {
    const float span = keys[i].time - keys[i - 1].time;
    // Two keys at the same time get slope 0 instead of a division by zero; Evaluate then jumps to
    // the later one.
    keys[i - 1].slopeOut = keys[i].slopeIn = span > 0 ? (keys[i].value - keys[i - 1].value) / span : 0;
  }
  return {std::move(keys)};
}

float Curve::Evaluate(float time) const {
  if (keys.empty()) return 0;
  const auto next = std::find_if(keys.begin(), keys.end(), [time](const Key& key) { return key.time > time; });
  if (next == keys.begin()) return next->value;
  if (next == keys.end()) return keys.back().value;
  const Key& last = *(next - 1);
  // Above 0, because `next` is later than `time` and `last` is not.
  const float span = next->time - last.time;
  const float t = (time - last.time) / span;
  const float bend = t * (1 - t) * span * (last.slopeOut * (1 - t) - next->slopeIn * t);
  return last.value + (next->value - last.value) * t * t * (3 - 2 * t) + bend;
}

}  // namespace nayvo
