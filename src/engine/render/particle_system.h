#pragma once

#include "engine/render/drawable.h"
#include "engine/render/particle_style.h"
#include "engine/time/random.h"

namespace nayvo {

/// Sprites that face the camera. It starts afresh whenever it is shown.
/// A template gives the fields of ParticleStyle, "texture" (a soft dot by default), "material" and "playsWhenShown".
class ParticleSystem : public Drawable {
 public:
  ParticleStyle style;
  Material material = QuadBatch::DefaultMaterial();
  bool playsWhenShown = true;

  void Play();
  /// Stops emitting; what is out lives on.
  void Stop() { emitting_ = false; }
  void Clear() { particles_.clear(); }
  bool IsPlaying() const { return emitting_ || !particles_.empty(); }
  int Count() const { return static_cast<int>(particles_.size()); }

  /// Four world-space corners for each particle, facing a camera with that rotation.
  std::vector<Vertex> Quads(Quat cameraRotation) const;
  void Submit(const View& view, std::vector<DrawItem>& items) override;

 private:
  struct Particle {
    Vec3 position;
    Vec3 velocity;
    Color color;
    float age, lifetime, size, angle, spin, phase;
    int tile;
  };

  void Load(const Fields& fields) override;
  void OnEnabled() override;
  void OnLateFrame() override;
  void Advance(float seconds);
  void RunEmitter(float seconds);
  void Emit();
  Vec3 DrawDirection();
  float Draw(Vec2 range) { return random_.Range(range.x, range.y); }
  float WorldScale() const;

  std::vector<Particle> particles_;
  /// Its own stream, so that decoration never changes the game's draws.
  RandomStream random_{0};
  float time_ = 0;
  float owed_ = 0;
  bool emitting_ = false;
  bool burstOwed_ = false;
  QuadBatch batch_;
};

}  // namespace nayvo
