#pragma once

#include <map>
#include <memory>
#include <string>

#include "engine/scene/object.h"
#include "util/states/lite_state.h"

namespace nayvo {

/// A machine of named states that its owner updates once a frame, with parameters for the states to share.
class LiteSM {
 public:
  using Callback = std::function<void(LiteState&)>;

  /// While set, new requests are ignored. One that is pending still happens.
  bool StateLocked = false;

  /// These throw for a name that is taken.
  LiteState& Add(const std::string& name, std::shared_ptr<LiteState> state);
  LiteState& Add(const std::string& name, Callback onEnter, Callback onUpdate, Callback onExit);

  LiteState* CurState() const { return mCurState.get(); }
  const std::string& NextState() const { return mNextState; }
  /// Asks for a state, which the next `Update` enters. The current state's name withdraws the request, and "None"
  /// leaves the current state at once.
  void SetNextState(const std::string& name);

  /// Either changes state or updates the current one. Throws when the state asked for was never added.
  void Update(float deltaTime);
  /// Forgets the states, without leaving the current one. The parameters, the request and the lock stay.
  void Clear();

  int SetIntParam(const std::string& name, int value) { return mIntParams[name] = value; }
  int GetIntParam(const std::string& name, int fallback) const { return Lookup(mIntParams, name, fallback); }
  float SetFloatParam(const std::string& name, float value) { return mFloatParams[name] = value; }
  float GetFloatParam(const std::string& name, float fallback) const { return Lookup(mFloatParams, name, fallback); }
  std::int64_t SetLongParam(const std::string& name, std::int64_t value) { return mLongParams[name] = value; }
  std::int64_t GetLongParam(const std::string& name, std::int64_t fallback) const {
    return Lookup(mLongParams, name, fallback);
  }
  bool SetBoolParam(const std::string& name, bool value) { return mBoolParams[name] = value; }
  bool GetBoolParam(const std::string& name, bool fallback) const { return Lookup(mBoolParams, name, fallback); }
  std::string SetStringParam(const std::string& name, std::string value) { return mStringParams[name] = value; }
  std::string GetStringParam(const std::string& name, std::string fallback) const {
    return Lookup(mStringParams, name, fallback);
  }
  Vec3 SetVec3Param(const std::string& name, Vec3 value) { return mVec3Params[name] = value; }
  Vec3 GetVec3Param(const std::string& name, Vec3 fallback = Vec3(0)) const {
    return Lookup(mVec3Params, name, fallback);
  }
  Handle<Object> SetGameObjParam(const std::string& name, Handle<Object> value) { return mGameObjParams[name] = value; }
  Handle<Object> GetGameObjParam(const std::string& name, Handle<Object> fallback = {}) const {
    return Lookup(mGameObjParams, name, fallback);
  }

 private:
  template <class T>
  using Table = std::map<std::string, T>;

  template <class T>
  static T Lookup(const Table<T>& table, const std::string& name, const T& fallback) {
    const auto found = table.find(name);
    return found == table.end() ? fallback : found->second;
  }

  void ChangeState();

  /// Shared, because a state's callback may clear the machine.
  Table<std::shared_ptr<LiteState>> mStates;
  std::shared_ptr<LiteState> mCurState;
  std::string mNextState = LiteState::kNone;

  Table<int> mIntParams;
  Table<float> mFloatParams;
  Table<std::int64_t> mLongParams;
  Table<bool> mBoolParams;
  Table<std::string> mStringParams;
  Table<Vec3> mVec3Params;
  Table<Handle<Object>> mGameObjParams;
};

}  // namespace nayvo
