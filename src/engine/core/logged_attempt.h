#pragma once

#include <exception>

#include "engine/core/log.h"

namespace nayvo {

/// Runs work whose failure is to be a line in the log and a false, not an exception.
template <class Work>
bool LoggedAttempt(Work&& work, bool logError = true) {
  try {
    work();
    return true;
  } catch (const std::exception& error) {
    if (logError) Log::Error("{}", error.what());
    return false;
  }
}

}  // namespace nayvo
