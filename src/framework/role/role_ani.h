#pragma once

#include "engine/animation/animator.h"

namespace nayvo {

class MeshRenderer;

/// A character's animation. She is a body and outfit parts, each with an animator, and changes with the equipped
/// outfit; the others have one animator on this object. Every command goes to all of them.
class RoleAni : public Component {
 public:
  enum class Face { normal, hot, nausea, shy };

  /// Her bones, below this object.
  static constexpr const char* kHeadPath =
      "Role01/Bip001/Bip001_Pelvis/Bip001_Spine/Bip001_Spine1/Bip001_Neck/Bip001_Head";
  static constexpr const char* kHandPath =
      "Role01/Bip001/Bip001_Pelvis/Bip001_Spine/Bip001_Spine1/Bip001_R_Clavicle/Bip001_R_UpperArm/Bip001_R_Forearm/"
      "Bip001_R_Hand/location_R_Hand";
  /// The same bones of the men.
  static constexpr const char* kManHeadPath = "Bip001/Bip001 Pelvis/Bip001 Spine/Bip001 Spine1/Bip001 Neck/Bip001 Head";
  static constexpr const char* kManHandPath =
      "Bip001/Bip001 Pelvis/Bip001 Spine/Bip001 Spine1/Bip001 Neck/Bip001 R Clavicle/Bip001 R UpperArm/"
      "Bip001 R Forearm/Bip001 R Hand/Point_R";

  /// Shared by all her parts.
  std::shared_ptr<const AnimatorController> controller;
  /// True for her.
  bool isNewMode = false;
  Handle<Object> head;

  void SetTrigger(const std::string& trigger);
  void SetBool(const std::string& flag, bool value);
  void SetInteger(const std::string& flag, int value);
  /// Blends into a state. There is only the one layer, 0.
  void Play(const std::string& state, int layer = 0, float normalizedTime = 0);
  std::string StateName() const;

  /// These two are for her only. An unknown face or outfit changes nothing.
  void SetFace(Face face);
  void OnChangeSki(int skinId);

 private:
  void Load(const Fields& fields) override;
  void OnCreated() override;
  void Enlist(Object& part);
  void AddPart(const std::string& name);
  void ForEachAnimator(const std::function<void(Animator&)>& command);

  Handle<MeshRenderer> faceMateria;
  /// The body first.
  std::vector<Handle<Animator>> aniArr;
};

}  // namespace nayvo
