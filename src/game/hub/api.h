#pragma once

#include <optional>

#include "engine/scene/object.h"

namespace nayvo {

/// How the game moves between its scenes and levels, and the cross-promotion slot that its windows share.
class API {
 public:
  enum class Scene { Application, HomeScene, GameScene };
  /// Only `Cross` is ever shown.
  enum class InfoType { Cross, FeedList, Mrec, Vivo };

  struct CrossData {
    int pos = 0;
    Handle<Object> rect;
    InfoType type = InfoType::Cross;
  };

  /// After consent: straight into the first level until that is won, and home after that.
  static void GameLaunch();
  /// Plays the current level, and calls back once play has started.
  static void LoadNextLevel(Action call = {});
  /// Loads a scene unless it is the active one, closes the windows and calls back.
  static void LoadSceneAnysc(Scene scene, Action call = {});
  /// Makes a level the current one (0 keeps it) and swaps in its map, without starting play.
  static void LoadLevel(int level, Action call = {});
  /// Swaps in the map "Map/" + name, to play the level row `cfgLevel`.
  static void LoadMap(const std::string& name, int cfgLevel);
  /// Starts play on the loaded map a moment from now, and then calls back.
  static void StartPlay(Action call = {});
  /// A pending date plot, or else the home menu. The home scene must be loaded.
  static void LoadHomeUi();

  /// The id of the row that a level plays: the 56 rows repeat.
  static int TemplateIdOf(int level);

  /// Places the slot over a UI rectangle.
  static void ShowNewCrossForCenterBottomHop(int pos, Object& tran, InfoType type);
  static void HideNewCrossHop(InfoType type, bool isClearCrossData);
  /// The slot stays hidden from the first pause until every window that paused it has played it again.
  static void CrossPause(const Component& view);
  static void CrossPlay(const Component& view);

 private:
  static std::optional<CrossData> crossData;
  static std::vector<Handle<const Component>> pauseCrossArr;
};

}  // namespace nayvo
