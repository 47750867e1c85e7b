#include "framework/role/begin_ani.h"

#include "engine/animation/animator.h"
#include "engine/scene/fields.h"

namespace nayvo {

NAYVO_COMPONENT(BeginAni);

void BeginAni::Load(const Fields& fields) { fields.Read("name", name); }

void BeginAni::OnEnabled() { GetObject().Require<Animator>().Play(name); }

}  // namespace nayvo
