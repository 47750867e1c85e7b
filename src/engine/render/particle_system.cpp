/*
 * Simulates particles and turns them into quads that face the camera. Play resets the emitter's
 * clock, and OnLateFrame moves time on through Advance, which moves and ages the particles, drops
 * the expired ones and lets RunEmitter add new ones. Submit only reads that state, so several
 * views can draw the same moment. Particles are kept in world space or the emitter's own, as
 * style.worldSpace says, so that must not change while any are out.
 */
#include "engine/render/particle_system.h"

#include "engine/scene/fields.h"
#include "engine/time/clock.h"

namespace nayvo {

NAYVO_COMPONENT(ParticleSystem);

void ParticleSystem::Load(const Fields& fields) {
  style.Load(fields);
  // Set before "material" is read, so that its fields are laid over the texture.
  material.SetTexture("_MainTex", fields.Get("texture", QuadBatch::SoftDot()));
  fields.Read("material", material);
  fields.Read("playsWhenShown", playsWhenShown);
}

void ParticleSystem::OnEnabled() {
  Drawable::OnEnabled();
  Clear();
  Stop();
  if (playsWhenShown) Play();
}

void ParticleSystem::Play() {
  static uint64_t plays = 0;
  // Each Play takes the next seed, so effects differ from one another but repeat when played in
  // the same order.
  random_ = RandomStream(++plays);
  time_ = -style.delay;
  owed_ = 0;
  emitting_ = burstOwed_ = true;
  constexpr float kWarmStep = 0.05f;
  // Runs in small steps until the longest lifetime is covered: 0.12 seconds takes 3 steps. The
  // delay passes within them too.
  for (float warmed = 0; style.prewarm && warmed < style.lifetime.y; warmed += kWarmStep) Advance(kWarmStep);
}

void ParticleSystem::OnLateFrame() {
  if (IsPlaying()) Advance(Clock::Delta());
}

float ParticleSystem::WorldScale() const { return std::abs(GetObject().WorldScale().y); }

void ParticleSystem::Advance(float seconds) {
  // Gravity is given in the emitter's lengths, so world-space particles need its scale. For the
  // others the emitter's rotation is undone here, as Quads applies it again.
  const Vec3 down = style.worldSpace ? -kUp * WorldScale() : glm::conjugate(GetObject().Rotation()) * -kUp;
  // An exponential makes drag independent of the frame rate: two steps of 0.1 slow a particle as
  // much as one of 0.2.
  const float kept = std::exp(-style.drag * seconds);
  for (Particle& particle : particles_) {
    particle.velocity = particle.velocity * kept + down * (style.gravity * seconds);
    particle.position += particle.velocity * seconds;
    particle.angle += particle.spin * seconds;
    particle.age += seconds;
  }
  std::erase_if(particles_, [](const Particle& particle) { return particle.age >= particle.lifetime; });
  if (emitting_) RunEmitter(seconds);
}

void ParticleSystem::RunEmitter(float seconds) {
  time_ += seconds;
  if (time_ < 0) return;
  if (std::exchange(burstOwed_, false)) owed_ += style.burst;
  // The fraction is carried over: a rate of 25 at steps of 0.05 owes 1.25, so one goes out and
  // 0.25 waits, and the fourth step lets out two.
  for (owed_ += style.rate * seconds; owed_ >= 1; owed_ -= 1) Emit();
  if (time_ < style.duration) return;
  // Keeps the overshoot, so that loops do not drift. The delay is not waited out again.
  time_ -= style.duration;
  emitting_ = burstOwed_ = style.loops;
}

Vec3 ParticleSystem::DrawDirection() {
  if (style.flat)
    return AngleAxis(random_.Range(-style.spread, style.spread), kForward) * glm::normalize(style.direction);
  // Drawing the cosine evenly spreads directions evenly over the sphere, where drawing the angle
  // would crowd them near the axis. A spread of 90 draws from 0 to 1, half the sphere.
  const float along = random_.Range(std::cos(glm::radians(style.spread)), 1.f);
  const float around = random_.Range(0.f, 2 * kPi);
  return LookRotation(style.direction) *
         Vec3(Vec2(std::cos(around), std::sin(around)) * std::sqrt(1 - along * along), along);
}

void ParticleSystem::Emit() {
  const Vec3 way = DrawDirection();
  const Vec3 inBox{random_.Value(), random_.Value(), random_.Value()};
  // The lifetime is at least 0.01 because Quads divides by it. The draws happen in the order
  // written, so moving a field changes what a seed gives.
  Particle particle{.position = (inBox - 0.5f) * style.box + way * style.radius,
                    .velocity = way * Draw(style.speed),
                    .color = style.colors[random_.Range(0, static_cast<int>(style.colors.size()))],
                    .age = 0,
                    .lifetime = std::max(Draw(style.lifetime), 0.01f),
                    .size = Draw(style.size),
                    .angle = Draw(style.angle),
                    .spin = Draw(style.spin),
                    .phase = random_.Range(0.f, 2 * kPi),
                    .tile = random_.Range(0, static_cast<int>(style.tiles.x * style.tiles.y))};
  // Placed in the world once, at birth, so the emitter's later moves leave it be. The w of 0 turns
  // and scales the velocity without shifting it.
  if (style.worldSpace) {
    particle.position = GetObject().ToWorld(particle.position);
    particle.velocity = GetObject().WorldMatrix() * Vec4(particle.velocity, 0);
  }
  particles_.push_back(particle);
}

std::vector<Vertex> ParticleSystem::Quads(Quat cameraRotation) const {
  constexpr float kSwayRate = 4;
  const Mat4 toWorld = style.worldSpace ? Mat4(1) : GetObject().WorldMatrix();
  const float scale = WorldScale();
  const int columns = std::max(1, static_cast<int>(style.tiles.x));
  std::vector<Vertex> corners;
  for (const Particle& particle : particles_) {
    const float life = particle.age / particle.lifetime;
    Vec2 half(particle.size * style.sizeOverLife.Evaluate(life) * scale / 2);
    float angle = particle.angle;
    if (style.flutter > 0) half.y *= std::cos(particle.phase + particle.age * style.flutter * 2 * kPi);
    if (style.stretch > 0) {
      const Vec3 seen = glm::conjugate(cameraRotation) * Vec3(toWorld * Vec4(particle.velocity, 0));
      // Turns the quad's up along the velocity as the camera sees it, in place of the particle's
      // own angle: moving right gives -90 degrees.
      angle = glm::degrees(std::atan2(-seen.x, seen.y));
      half.y *= 1 + style.stretch;
    }
    // Subtracting the sine of the phase starts the weave at 0, so a particle is born where Emit
    // put it.
    const float weave = (std::sin(particle.phase + particle.age * kSwayRate) - std::sin(particle.phase)) * style.sway;
    const Vec3 center = TransformPoint(toWorld, particle.position) + cameraRotation * kRight * (weave * scale);
    const Quat facing = cameraRotation * AngleAxis(angle, kForward);
    // Whole-number division: with 4 columns and 2 rows, tile 5 is column 1 of row 1, from (0.25,
    // 0.5) to (0.5, 1).
    const Vec2 cell(particle.tile % columns, particle.tile / columns);
    QuadBatch::AddQuad(corners, center, facing * kRight * half.x, facing * kUp * half.y,
                       particle.color * Color(1, 1, 1, style.alphaOverLife.Evaluate(life)),
                       {cell / style.tiles, (cell + 1.f) / style.tiles});
  }
  return corners;
}

void ParticleSystem::Submit(const View& view, std::vector<DrawItem>& items) {
  batch_.Submit(Quads(view.rotation), material, items);
}

}  // namespace nayvo
