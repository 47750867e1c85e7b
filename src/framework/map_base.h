#pragma once

#include "engine/scene/object.h"

namespace nayvo {

/// The controller of a mini-game, on the root of its map template "Map/" + name.
class MapBase : public Component {
 public:
  /// The controller of the map in play.
  static inline Handle<MapBase> ins;
  /// The level row of the last map that was loaded, which the results of a date still need once that map is gone.
  static inline int lastCfgLevel = 1001;

  /// The id of the level row, 1001 to 1056. The loader sets it after the creation step.
  int cfgLevel = 0;

  /// Starts play, 0.1 s after the map is made. An override calls this first.
  virtual void OnStart();
  /// Runs just before the loader destroys the map.
  virtual void Clear() {}

 protected:
  /// An override calls this first.
  void OnCreated() override { ins = this; }
};

}  // namespace nayvo
