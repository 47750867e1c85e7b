/*
 * Sets the badge image each time the object is enabled, by asking the save data whether something
 * of its type can be bought.
 */
#include "framework/widgets/mark.h"

#include "data/save/user_data.h"
#include "engine/scene/fields.h"
#include "engine/ui/image.h"

namespace nayvo {

NAYVO_COMPONENT(Mark);

void Mark::Load(const Fields& fields) { fields.Read("type", type, {"None", "Furniture", "Skin"}); }

void Mark::OnEnabled() {
  auto& img = GetObject().Require<Image>();
  // With None neither test matches, and the image keeps its state.
  if (type == Type::Skin) img.SetEnabled(UserData::Single().CheckCanBuysKINByMoney());
  if (type == Type::Furniture) img.SetEnabled(UserData::Single().furniture().CheckCanBuyBuyMoney());
}

}  // namespace nayvo
