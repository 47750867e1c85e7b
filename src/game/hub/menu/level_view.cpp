/*
 * Runs a developer panel whose list starts any level and whose controls change the running game at
 * once. The grid works through two callbacks: OnCreanteCell makes an Item for a slot, and
 * OnRefreshCell points that Item at another row. The Item's id_ decides both what the cell shows
 * and which level a tap starts. The controls are bound in OnCreated, while Init fills the list,
 * the device id and the group for each opening.
 */
#include "game/hub/menu/level_view.h"

#include <algorithm>
#include <cmath>

#include "data/define.h"
#include "data/save/user_data.h"
#include "data/tables/level_template.h"
#include "engine/core/text.h"
#include "engine/render/renderer.h"
#include "engine/time/clock.h"
#include "engine/ui/controls/dropdown.h"
#include "engine/ui/controls/input_field.h"
#include "framework/ui/event_handle.h"
#include "framework/ui/ui_handle.h"
#include "framework/widgets/loop_layout_grid.h"
#include "game/hub/api.h"
#include "game/hub/hub_tools.h"
#include "host/bridge/qz_native.h"
#include "services/tracking/quillmoor_helper.h"

namespace nayvo {
namespace {

constexpr const char* kGridPath = "Scroll View/Viewport/Content";
// The groups must follow one another without a gap, in the order of the dropdown's options, since
// an option is turned into a group by adding this number.
constexpr int kFirstGroup = static_cast<int>(Define::GroupTest::GroupA);
constexpr int kLastGroup = static_cast<int>(Define::GroupTest::Default);
constexpr float kFastestTime = 20;

void SwitchGroup(int option) {
  // Option 2, "GroupC", becomes kFirstGroup + 2. The windows are then cleared and the launch is
  // run again under the new group.
  QuillmoorHelper::ResetConversion(kFirstGroup + option);
  UiHandle::ClearAndReset();
  API::GameLaunch();
}

void SetTimeScale(const std::string& text) {
  const std::optional<float> scale = ParseFloat(text);
  // Text that is no number, a negative value, infinity and NaN leave the scale as it was. 0 is
  // accepted, and 50 is cut to 20.
  if (scale && std::isfinite(*scale) && *scale >= 0) Clock::SetTimeScale(std::min(*scale, kFastestTime));
}

}  // namespace

NAYVO_COMPONENT(LevelView);

LevelView::Item LevelView::Item::Create(Object& cell, int row) {
  Item item;
  item.cell_ = cell;
  item.id_ = row;
  return item;
}

void LevelView::Item::Refresh(int row) {
  id_ = row;
  const LevelTemplate& level = *LevelTemplate::Tem(API::TemplateIdOf(Define::kFirstLevel + row), 1);
  // Row 4 is named kFirstLevel + 4 but shows "5", as the list counts from 1.
  cell_->name = std::to_string(Define::kFirstLevel + row);
  cell_->Require<Text>("Text").text = std::to_string(row + 1);
  cell_->Require<Text>("t").text = Define::mapName.at(level.type);
  cell_->Require<Text>("t1").text = level.furniture;
  // A date of 0 or less means that the level has none, and clears what a reused cell showed
  // before.
  cell_->Require<Text>("t2").text = level.date > 0 ? std::to_string(level.date) : "";
}

void LevelView::Item::OpenLevel() const {
  // The level is copied into the callback, since this Item may show another row by the time the
  // scene has loaded. Play starts only once the level itself is loaded.
  API::LoadSceneAnysc(API::Scene::GameScene,
                      [level = Define::kFirstLevel + id_] { API::LoadLevel(level, [] { API::StartPlay(); }); });
}

void LevelView::OnCreated() {
  BindClick(*this, "Close", [this] { Close(); });
  BindControls();
  auto& llg = GetObject().Require<LoopLayoutGrid>(kGridPath);
  llg.onCreateCellCall = [this](int row, Object& cell, int slot) { OnCreanteCell(row, cell, slot); };
  llg.onRefreshCellCall = [this](int row, Object&, int slot) { OnRefreshCell(row, slot); };
}

void LevelView::BindControls() {
  Object& window = GetObject();
  auto& groupDp = window.Require<Dropdown>("Group");
  groupDp.SetOptions({"GroupA", "GroupB", "GroupC", "GroupD", "GroupE", "GroupF", "Default"});
  groupDp.onValueChanged.Add(this, SwitchGroup);
  auto& qualityDp = window.Require<Dropdown>("Quality");
  qualityDp.SetOptions({"Low", "Medium", "High"});
  // Set before the listener is added, so that showing the present quality does not set it again.
  qualityDp.SetValue(static_cast<int>(Renderer::GetQuality()));
  qualityDp.onValueChanged.Add(this, [](int option) { Renderer::SetQuality(static_cast<Quality>(option)); });
  window.Require<InputField>("TimeScale").onValueChanged.Add(this, SetTimeScale);
  // Text that does not parse sets the gold to 0, unlike the time scale, which then keeps its
  // value.
  window.Require<InputField>("Gold").onValueChanged.Add(
      this, [](const std::string& text) { UserData::Single().SetGold(ParseInt(text).value_or(0)); });
}

// With five items and slot 3 made anew, items 3 and 4 are dropped and the new one takes index 3,
// so an item's index stays equal to its slot.
void LevelView::OnCreanteCell(int row, Object& cell, int slot) {
  // Slots are made in rising order, and the grid drops them from the end.
  items_.resize(slot);
  items_.push_back(Item::Create(cell, row));
  // Captures the slot and not the Item, because the vector may move its items as it grows.
  EventHandle::Add<EventHandle::Click>(cell, [this, slot] { items_.at(slot).OpenLevel(); });
}

void LevelView::Init(const WindowArgs&) {
  auto& llg = GetObject().Require<LoopLayoutGrid>(kGridPath);
  llg.totalCount = Define::LEVEL_CNT;
  llg.Reset();
  GetObject().Require<Text>("uid").text = QzNative::Instance().GetDeviceUID();
  const int group = ParseInt(QuillmoorHelper::GetConfVersion()).value_or(0);
  // The reverse of SwitchGroup's sum. A version outside the known groups leaves the dropdown
  // alone.
  if (group >= kFirstGroup && group <= kLastGroup) GetObject().Require<Dropdown>("Group").SetValue(group - kFirstGroup);
  API::CrossPause(*this);
}

void LevelView::Close() {
  BaseView::Close();
  API::CrossPlay(*this);
}

}  // namespace nayvo
