/*
 * Fills a particle style from a template's fields and rejects one that the particle system could
 * not run.
 */
#include "engine/render/particle_style.h"

#include "engine/scene/fields.h"

namespace nayvo {

void ParticleStyle::Load(const Fields& fields) {
  fields.Read("delay", delay);
  fields.Read("burst", burst);
  fields.Read("rate", rate);
  fields.Read("duration", duration);
  fields.Read("loops", loops);
  fields.Read("prewarm", prewarm);
  fields.Read("box", box);
  fields.Read("radius", radius);
  fields.Read("direction", direction);
  fields.Read("spread", spread);
  fields.Read("flat", flat);
  fields.Read("worldSpace", worldSpace);
  fields.Read("lifetime", lifetime);
  fields.Read("speed", speed);
  fields.Read("size", size);
  fields.Read("angle", angle);
  fields.Read("spin", spin);
  fields.Read("colors", colors);
  fields.Read("tiles", tiles);
  fields.Read("gravity", gravity);
  fields.Read("drag", drag);
  fields.Read("sway", sway);
  fields.Read("flutter", flutter);
  fields.Read("stretch", stretch);
  fields.Read("sizeOverLife", sizeOverLife);
  fields.Read("alphaOverLife", alphaOverLife);
  // Checked after all the reads, so it judges the final values. Without a colour, a new particle
  // would have none to pick. With a duration of 0, a looping emitter would end its round and owe
  // another burst at every step.
  if (colors.empty() || duration <= 0) throw Error("particles need a colour and a duration");
}

}  // namespace nayvo
