// The hand of goods, and how she values and decides.

#include <algorithm>

#include "engine/core/text.h"
#include "engine/time/random.h"
#include "game/minigames/common/level_tools.h"
#include "game/minigames/trade/trade_role.h"

namespace nayvo {
namespace {

constexpr int kHandSize = 4;
/// How often she asks for more before she gives up.
constexpr int kPatience = 2;

// The upper end is left out, so the draw is 1 to 10 and a chance of 7 passes for 1 to 7.
bool ChanceInTen(int chances) { return Random::Range(1, 11) <= chances; }

template <class List, class Value>
bool Holds(const List& list, const Value& value) {
  return std::ranges::find(list, value) != list.end();
}

}  // namespace

// Takes the goods out of the pool, so a hand cannot hold the same goods twice. The pool must not
// be empty.
const GoodsTemplate* TradeRole::Draw() {
  const GoodsTemplate* goods = Random::Pick(goodsPool);
  std::erase(goodsPool, goods);
  return goods;
}

void TradeRole::RefreshGoodList(int id) {
  if (id == 0) {
    goodsPool = GoodsTemplate::Lis();
    goodsList_.clear();
    for (int i = 0; i < kHandSize; ++i) goodsList_.push_back(Draw());
  } else {
    if (goodsPool.empty()) {
      goodsPool = GoodsTemplate::Lis();
      // The thrown goods are still in their slot here, so they are left out too and cannot come
      // straight back.
      std::erase_if(goodsPool, [this](const GoodsTemplate* goods) { return Holds(goodsList_, goods); });
    }
    const auto slot = std::ranges::find(goodsList_, id, &GoodsTemplate::key);
    // The new goods take the same slot, and the others keep their places.
    if (slot != goodsList_.end()) *slot = Draw();
  }
  if (isSelf) Broadcast(Msg::Trade_Item_Refresh);
}

void TradeRole::NpcCalculateRolePrice(int id) {
  const int dislikedSlot = Random::Range(0, kHandSize);
  const auto slot = std::ranges::find(goodsList_, id, &GoodsTemplate::key);
  if (slot == goodsList_.end()) return;
  const std::vector<std::string> range = Split((*slot)->variable, ",");
  int whim = Random::Range(ParseInt(range.at(0)).value(), ParseInt(range.at(1)).value());
  // One random slot is out of favour for this throw: a whim of 10 turns into -5.
  if (slot - goodsList_.begin() == dislikedSlot) whim = -whim / 2;
  const TradeAITemplate& taste = *other->tradeAiTemplate;
  const bool loved = Holds(Split(taste.lovegoods, ","), std::to_string(id));
  // Called on him, so other is her. A price of 30 with a whim of 10 and a bonus of 5 adds 45 to
  // her account, or 30 from the slot out of favour.
  other->otherPrice += (*slot)->price + whim + (loved ? taste.loveaddvalue : 0);
}

TradeRole::Operate TradeRole::Decide(Operate his) {
  // What she feels she received, less the list price of what she gave.
  const int advantage = otherPrice - selfPrice;
  const TradeAITemplate& taste = *tradeAiTemplate;
  switch (his) {
    case Operate::none: return Operate::place;
    case Operate::place:
      // The lower limit is tested first. With add at 5 and activetrade at 20, an advantage of 3
      // asks for more, 20 agrees seven times in ten, and 10 throws goods four times in ten.
      if (advantage <= taste.add) return Operate::add;
      if (advantage >= taste.activetrade) return ChanceInTen(7) ? Operate::agree : Operate::add;
      return ChanceInTen(4) ? Operate::place : Operate::add;
    case Operate::add: return advantage <= taste.add ? AskAgain() : Operate::place;
    case Operate::agree: return advantage >= taste.passivetrade ? Operate::agree : AskAgain();
    case Operate::reject: break;
  }
  return operate;
}

TradeRole::Operate TradeRole::AskAgain() {
  // Two requests go through and the third becomes a refusal, which ends the game.
  if (addContinuousCnt >= kPatience) return Operate::reject;
  ++addContinuousCnt;
  return Operate::add;
}

// His goods count at list price for him and at her own valuation for her; hers count at list price
// for both. The message carries him whoever threw, since the slider shows his balance.
void TradeRole::Account(const GoodsTemplate& goods) {
  selfPrice += goods.price;
  if (isSelf) {
    NpcCalculateRolePrice(goods.key);
  } else {
    other->otherPrice += goods.price;
  }
  Broadcast(Msg::Trade_Price, isSelf ? this : other.Get());
}

}  // namespace nayvo
