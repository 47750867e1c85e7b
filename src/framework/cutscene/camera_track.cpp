// The track that blends its bound camera between framings. Content is its only user, so it has no header.

#include "engine/cutscene/cutscene_track.h"
#include "engine/render/camera.h"
#include "engine/scene/fields.h"

namespace nayvo {
namespace {

struct CameraClipBehaviour : CutsceneBehaviour {
  /// The orthographic size, the world position and the world Euler angles.
  float size = 5;
  Vec3 pos{0};
  Vec3 rota{0};
};

struct CameraClipAsset : CutsceneClip {
  void Load(const Fields& fields) override {
    fields.Read("size", framing.size);
    fields.Read("pos", framing.pos);
    fields.Read("rota", framing.rota);
  }
  std::unique_ptr<CutsceneBehaviour> CreateBehaviour(Object&) const override {
    return std::make_unique<CameraClipBehaviour>(framing);
  }

  CameraClipBehaviour framing;
};

struct CameraTrackBehaviour : CutsceneMixer {
  explicit CameraTrackBehaviour(bool blankValid) : blankValid(blankValid) {}

  /// The weighted sums are not divided by the total weight.
  void ProcessFrame(Object* bound) override {
    float weight = 0, size = 0;
    Vec3 position(0), angles(0);
    for (const Input& input : inputs) {
      const auto& framing = dynamic_cast<const CameraClipBehaviour&>(*input.behaviour);
      weight += input.weight;
      size += input.weight * framing.size;
      position += input.weight * framing.pos;
      angles += input.weight * framing.rota;
    }
    Camera* camera = bound ? bound->Get<Camera>() : nullptr;
    if (inputs.empty() || !camera || (weight <= 0 && !blankValid)) return;
    camera->orthographicSize = size;
    bound->SetPosition(position);
    bound->SetEuler(angles);
  }

  bool blankValid;
};

struct CameraTrackTrack : CutsceneTrack {
  void Load(const Fields& fields) override { fields.Read("blankValid", blankValid); }
  std::unique_ptr<CutsceneMixer> CreateMixer(Object*) const override {
    return std::make_unique<CameraTrackBehaviour>(blankValid);
  }

  /// Also writes the camera, with zeros, where there is no clip.
  bool blankValid = false;
};

NAYVO_REGISTER(CutsceneClip, CameraClipAsset);
NAYVO_REGISTER(CutsceneTrack, CameraTrackTrack);

}  // namespace
}  // namespace nayvo
