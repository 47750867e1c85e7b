// Two clip kinds that only mark a stretch of a cut-scene. Content is their only user, so they have no header.

#include "engine/cutscene/cutscene_clip.h"

namespace nayvo {
namespace {

template <class Behaviour>
struct MarkerClip : CutsceneClip {
  std::unique_ptr<CutsceneBehaviour> CreateBehaviour(Object&) const override { return std::make_unique<Behaviour>(); }
};

struct CutsceneGrayScreenBehaviour : CutsceneBehaviour {};
struct CutsceneOverBehaviour : CutsceneBehaviour {};
using CutsceneGrayScreenClip = MarkerClip<CutsceneGrayScreenBehaviour>;
using CutsceneOverClip = MarkerClip<CutsceneOverBehaviour>;

NAYVO_REGISTER(CutsceneClip, CutsceneGrayScreenClip);
NAYVO_REGISTER(CutsceneClip, CutsceneOverClip);

}  // namespace
}  // namespace nayvo
