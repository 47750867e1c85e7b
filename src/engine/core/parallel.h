#pragma once

#include <cstddef>
#include <functional>

namespace nayvo {

/// Runs `work(i)` for every `i` below `count` on a few threads, this one among them, and returns once all are done.
/// The calls must not touch what another call touches. The first exception that one throws is thrown again here.
void ParallelFor(size_t count, const std::function<void(size_t)>& work);

}  // namespace nayvo
