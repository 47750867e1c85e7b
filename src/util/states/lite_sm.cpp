#include "util/states/lite_sm.h"

namespace nayvo {

LiteState& LiteSM::Add(const std::string& name, std::shared_ptr<LiteState> state) {
  if (!mStates.emplace(name, state).second) throw Error("there is a state \"{}\" already", name);
  state->Name = name;
  state->Performer = this;
  return *state;
}

LiteState& LiteSM::Add(const std::string& name, Callback onEnter, Callback onUpdate, Callback onExit) {
  LiteState& state = Add(name, std::make_shared<LiteState>());
  if (onEnter) state.OnEnter.Add({}, std::move(onEnter));
  if (onUpdate) state.OnUpdate.Add({}, std::move(onUpdate));
  if (onExit) state.OnExit.Add({}, std::move(onExit));
  return state;
}

void LiteSM::SetNextState(const std::string& name) {
  if (StateLocked) return;
  mNextState = mCurState && mCurState->Name == name ? LiteState::kNone : name;
  if (name == LiteState::kNone && mCurState) std::exchange(mCurState, nullptr)->OnNotifyExit();
}

void LiteSM::Update(float deltaTime) {
  if (mNextState != LiteState::kNone) return ChangeState();
  if (const auto current = mCurState) {
    current->TickTime += deltaTime;
    current->OnNotifyUpdate();
  }
}

void LiteSM::ChangeState() {
  const auto next = Lookup(mStates, mNextState, {});
  if (!next) throw Error("there is no state \"{}\"", mNextState);
  next->LastState = mCurState ? mCurState->Name : LiteState::kNone;
  next->TickTime = 0;
  if (const auto current = mCurState) current->OnNotifyExit();
  mNextState = LiteState::kNone;
  mCurState = next;
  next->OnNotifyEnter();
}

void LiteSM::Clear() {
  mCurState = nullptr;
  mStates.clear();
}

}  // namespace nayvo
