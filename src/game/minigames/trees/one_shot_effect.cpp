/*
 * Spawns a particle prefab that removes itself: the timer takes its length from the particle
 * system on the new object, so the returned reference is good only until then.
 */
#include "game/minigames/trees/one_shot_effect.h"

#include "engine/render/particle_system.h"
#include "engine/scene/template.h"

namespace nayvo {

Object& PlayOneShot(const std::string& name, Object& parent) {
  Object& effect = Instantiate("Particles/Prefabs/" + name, &parent);
  auto& particles = effect.Require<ParticleSystem>();
  particles.After(particles.style.duration, [&effect] { effect.Destroy(); });
  return effect;
}

}  // namespace nayvo
