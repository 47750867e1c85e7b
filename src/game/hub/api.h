#pragma once

#include <optional>
#include <vector>

#include "engine/ui/rect_transform.h"

namespace nayvo {

/// How the game moves between its scenes and levels, and where the cross-promotion slot is kept.
class API {
 public:
  /// The scenes' numbers.
  enum class Scene { Application, HomeScene, GameScene };
  /// Kinds of slot. Only `Cross` shows anything.
  enum class InfoType { Cross, FeedList, Mrec, Vivo };

  /// The launch, once consent is settled.
  static void GameLaunch();
  /// Closes the old scene's windows and then calls back; at once when the scene is already active.
  static void LoadSceneAnysc(Scene scene, Action call = {});

  static void ShowNewCrossForCenterBottomHop(int pos, RectTransform& tran, InfoType type);
  static void HideNewCrossHop(InfoType type, bool isClearCrossData);
  /// The slot stays hidden from a view's `CrossPause` until every such view has called `CrossPlay`.
  static void CrossPause(const Component& view);
  static void CrossPlay(const Component& view);

 private:
  struct CrossData {
    int pos;
    Handle<RectTransform> rect;
    InfoType type;
  };

  /// The slot that was last asked for.
  static inline std::optional<CrossData> crossData;
  static inline std::vector<Handle<const Component>> pauseCrossArr;
};

}  // namespace nayvo
