/*
 * Holds the small steps that the hub's windows share: fetching table rows that must exist,
 * changing the saved gold and favour, filling in texts, binding clicks and fitting the shop grid.
 * No state is kept here; the functions work on UserData, the tables and the window they are given.
 */
#include "game/hub/hub_tools.h"

#include "data/define.h"
#include "data/save/user_data.h"
#include "data/tables/furniture_template.h"
#include "data/tables/level_template.h"
#include "data/tables/skin_template.h"
#include "engine/app/input.h"
#include "engine/core/text.h"
#include "framework/common.h"
#include "framework/map_base.h"
#include "framework/ui/event_handle.h"
#include "framework/widgets/loop_layout_grid.h"

namespace nayvo {
namespace {

constexpr const char* kDayText = "10106";
constexpr float kDesignAspect = 9.f / 16;

// Turns a missing row into an Error, so callers get a reference and need no null test. The keys
// are joined for the message: 12 and 1 read as "12:1".
template <class Row, class... Key>
const Row& RequireRow(const Key&... key) {
  const Row* row = Row::Tem(key...);
  if (!row) throw Error("{} has no row {}", TypeName(typeid(Row)), Join({fmt::format("{}", key)...}, ":"));
  return *row;
}

}  // namespace

const FurnitureTemplate& FurnitureRow(const std::string& key) { return RequireRow<FurnitureTemplate>(key); }
const SkinTemplate& OutfitRow(int skinId) { return RequireRow<SkinTemplate>(skinId); }
const LevelTemplate& RunningLevelRow() { return RequireRow<LevelTemplate>(MapBase::lastCfgLevel, 1); }

std::string LabelAt(const WindowArgs& args, size_t index) { return index < args.size() ? args[index].Text() : ""; }

// A negative amount spends. The sum is stored as it comes out, so the caller has to check the
// price first.
void AddGold(int amount) { UserData::Single().SetGold(UserData::Single().gold() + amount); }

void AddFavor(float amount) { UserData::Single().SetIntimacy(UserData::Single().intimacy() + amount); }

std::string TextWithNumber(const std::string& textId, int number) {
  return ReplaceAll(Common::GetString(textId), "{0}", std::to_string(number));
}

// Days count from 1: the first level is day 1, and the level eleven above it is day 12.
std::string DayLabel() { return TextWithNumber(kDayText, UserData::Single().currLevel() - Define::kFirstLevel + 1); }

Object& BindClick(const Component& window, std::string_view child, Action onClick) {
  Object& button = window.GetObject().Child(child);
  EventHandle::Add<EventHandle::Click>(button, std::move(onClick));
  return button;
}

LoopLayoutGrid& FindShopGrid(const Component& window) {
  auto& grid = window.GetObject().Require<LoopLayoutGrid>("Scroll/Viewport/Content");
  // An aspect of 0.45 gives 0.45 / 0.5625 = 0.8, while 9:16 and wider screens stay at 1.
  const float scale = std::min(1.f, Screen::Aspect() / kDesignAspect);
  // Scales the sizes in place, so call this once for a window; a second call on a narrow screen
  // would shrink the cells again.
  grid.cellSize *= scale;
  grid.spacing *= scale;
  grid.cellTemplate->SetSize(grid.cellTemplate->Size() * scale);
  return grid;
}

}  // namespace nayvo
