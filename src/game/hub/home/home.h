#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/scene/object.h"

namespace nayvo {

class Camera;
class Director;
class MeshRenderer;
class NavAgent;
class RoleAni;
struct FurnitureTemplate;
struct Material;
struct PointerData;

/// Her room in the home scene: the furniture, the views of the room camera, her walks and the date plots.
/// The hub's windows drive it.
class Home : public Component {
 public:
  /// The steps of a date plot.
  enum class AppointmentTimeline { Begin, Yes, No };

  /// The `time` for Reset that asks for a camera move.
  static constexpr float kWithCameraMove = -1;

  static inline bool isOpeningPlot = false;
  /// The template id of the won level whose date plot is pending, or 0.
  static inline int isAppointmentOpen = 0;
  /// Empty while another scene is loaded.
  static inline Handle<Home> Ins;

  // Walks

  /// Makes `level` (0 for the current one) current, walks her to its spot and loads it.
  void BeginGame(int level = 0);
  /// Moves the camera to a slot's spot, walks her (or the plot character, as `source`) to the slot, fades to white and
  /// calls back. With no such slot it fades at once.
  void SetTargetPos(const std::string& targetType, Action call, NavAgent* source = nullptr);

  // Views

  /// Flies to the pulled-back, orthographic view and calls back.
  void Pull(Action call = {});
  /// Jumps there, and leaves the projection alone.
  void ResetToPull();
  /// Returns to the front view, with her at her starting place. `isCameraOrthogonal` undoes Pull's projection.
  void Reset(Action call, bool isCameraOrthogonal, float time);
  /// Pans the pulled-back view.
  void OnDrag(const PointerData& pointer);
  void OnDown() {}
  void OnUp() {}
  /// Shows or hides the room camera, and so the whole room.
  void SetRoleActive(bool isActive);

  /// Zooms in on a group and swaps its piece for the one with this key. The decorate window hides meanwhile.
  void ChangeFurniture(const std::string& id);

  // Date plots

  /// Starts the pending plot with her invitation.
  void AppiontmentBegin();
  void PlayAppointmentTimeline(AppointmentTimeline index);
  /// Gives the room back after a plot's cut-scene.
  void AppointmentOver();
  void OpeningPlot();

 private:
  void OnCreated() override;
  void OnFirstFrame() override;
  void OnLateFrame() override;
  void OnRemoved() override;

  void FindSlots();
  void Furnish(const FurnitureTemplate& piece);
  Object& PutPiece(const FurnitureTemplate& piece);
  Object* SlotOf(const FurnitureTemplate& piece) const;
  /// The materials that show a floor or wall piece.
  std::vector<Material*> SurfacesOf(const FurnitureTemplate& piece) const;
  Routine PlayChange(const FurnitureTemplate& piece);
  Routine Dissolve(const FurnitureTemplate& piece);
  Routine SwapModel(const FurnitureTemplate& piece);

  void ShowShell(bool shown);
  Routine MorphProjection(bool orthographic, float seconds);
  /// Fades to white and calls back, unless the player has left the room meanwhile, as the consent banner allows.
  void FadeTo(Action call);
  void StartWalk(Vec3 destination, bool isPlotCharacter);
  void OnEnterAgent();
  void OnPlayableStopd(const Director& director);
  void LeaveForDate();

  std::map<std::string, Handle<Object>> things;
  std::map<std::string, Handle<Object>> cameraPoints;
  Handle<Camera> homeCamera;
  Handle<MeshRenderer> roofMat;
  /// The window piece, which carries the two far walls, and the model of the two near ones.
  Handle<Object> behandWall;
  Handle<Object> formerWal;
  RoutineHandle shellReturn_;

  /// She, the plot character, and whichever of them is walking.
  Handle<NavAgent> agent, timeLineRole, sourceAgent;
  Handle<RoleAni> ani, timeAni, sourceAni;
  Vec3 roleBeginPos{0};
  Vec3 roleBeginRota{0};
  Vec3 roleOldPos{0};
  bool isRoleMoving = false;
  Action moveToTargetCall;

  Handle<Director> pd;
  std::vector<std::string> appointmentTimeline;
  std::string appointmentSelect;
};

}  // namespace nayvo
