/*
 * Looks up the id's text once, at creation; the virtual IsTextMesh lets the derived class ask
 * Common::GetString for its own variant.
 */
#include "framework/widgets/localizatio_tex.h"

#include "engine/scene/fields.h"
#include "framework/common.h"

namespace nayvo {

NAYVO_COMPONENT(LocalizatioTex);
NAYVO_COMPONENT(LocalizatioTexMesh);

void LocalizatioTex::Load(const Fields& fields) { fields.Read("stringID", stringID); }

void LocalizatioTex::OnCreated() {
  if (!stringID.empty()) SetTex(GetObject().Require<Text>(), Common::GetString(stringID, IsTextMesh()));
}

}  // namespace nayvo
