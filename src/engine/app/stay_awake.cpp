#include "engine/app/stay_awake.h"

#include <atomic>

namespace nayvo {
namespace {

std::atomic<int> holds = 0;

}  // namespace

StayAwake::Hold::Hold() { ++holds; }
StayAwake::Hold::~Hold() { --holds; }

bool StayAwake::KeepsScreenOn() { return holds > 0; }
bool StayAwake::RunsInBackground() { return holds > 0; }

}  // namespace nayvo
