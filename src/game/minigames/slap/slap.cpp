/*
 * Hides one random item under one random paper and plays the turns that look for it. DoSelectPaper
 * opens a turn: hers draws a paper at once, while his leaves a callback in OnBoySelectEvent that
 * DoBoySelect runs when a paper is tapped. Both lead to SlapAt, which takes the paper out of
 * List_Index, plays the slap and reports the result through the turn's callbacks. OnStart has to
 * make the picks before the first turn and before Begin, which shows the chosen item.
 */
#include "game/minigames/slap/slap.h"

#include <numeric>

#include "engine/core/log.h"
#include "engine/scene/fields.h"
#include "engine/time/random.h"
#include "framework/common.h"
#include "framework/ui/ui_handle.h"
#include "game/minigames/common/level_tools.h"
#include "game/minigames/slap/slap_view.h"
#include "game/minigames/trees/one_shot_effect.h"

namespace nayvo {
namespace {

/// From the choice of a paper until the hand lands, and then until the paper is flat.
constexpr float kSwingTime = 0.4f;
constexpr float kFlattenTime = 0.133f;
/// The hand stays down this much longer on the item.
constexpr float kFindTime = 0.2f;
constexpr float kCanvasUnitsPerMetre = 192;

}  // namespace

NAYVO_COMPONENT(Slap);

void Slap::ReadItemType(const Fields& fields, std::string_view key, EItemType& type) {
  fields.Read(key, type, {"Durian", "Shit", "Cockroach", "Flour"});
}

void Slap::SlapItem::Load(const Fields& fields) {
  ReadItemType(fields, "type", type);
  fields.Read("before", before);
  fields.Read("afterGirl", afterGirl);
  fields.Read("afterBoy", afterBoy);
  fields.Read("effectGirl", effectGirl);
  fields.Read("effectBoy", effectBoy);
}

void Slap::Load(const Fields& fields) {
  fields.Read("items", items);
  fields.Read("RootItem", RootItem);
  fields.Read("RootPaperAnimation", RootPaperAnimation);
  fields.Read("papers", papers);
  fields.Read("replaceTexture", replaceTexture);
  fields.Read("replaceMesh", replaceMesh);
  fields.Read("treeController", treeController);
}

void Slap::OnCreated() {
  MapBase::OnCreated();
  Instance = this;
}

void Slap::OnStart() {
  MapBase::OnStart();
  ActivePaperCollider(false);
  List_Index.resize(papers.size());
  // List_Index holds positions in papers, so five papers give 0, 1, 2, 3, 4.
  std::iota(List_Index.begin(), List_Index.end(), 0);
  currentItem = Random::Pick(items);
  currentIndex = Random::Pick(List_Index);
  UiHandle::OpenWindow<SlapView>();
}

void Slap::Begin() {
  currentItem.before->SetActive(true);
  RootPaperAnimation->Play();
  Random::Pick(treeController)->StartDialogue();
}

void Slap::Finish() {
  ShowWin();
  Log::Info("Slap Finish");
}

void Slap::DoSelectPaper(bool isGirlDo, OnNumber onPlayAni, OnNumber onOver) {
  // With no paper left the turn still reports a miss, so whoever waits for onOver can go on.
  if (List_Index.empty()) {
    if (onOver) onOver(0);
    return;
  }
  ++slapCount;
  if (isGirlDo) {
    Start(SlapAt(DrawHerPaper(), true, onPlayAni, onOver));
    return;
  }
  // The callbacks are captured by copy because the tap comes after this call has returned. The
  // event is stored before the colliders are switched on, so that a tap finds it.
  OnBoySelectEvent = [=, this](int index) { Start(SlapAt(index, false, onPlayAni, onOver)); };
  ActivePaperCollider(true);
}

// Expects slapCount to be raised already, so 1 means the first turn of the game. The redraw can
// end only if there is a second paper, hence the test of the size.
int Slap::DrawHerPaper() const {
  // The player always gets a turn.
  const bool mustMiss = slapCount == 1 && List_Index.size() > 1;
  int index = Random::Pick(List_Index);
  while (mustMiss && index == currentIndex) index = Random::Pick(List_Index);
  return index;
}

void Slap::DoBoySelect(int index) {
  // The event is emptied before it runs, so a second tap does nothing, and a turn that is stored
  // during the call is not wiped.
  if (const OnNumber turn = std::exchange(OnBoySelectEvent, {})) turn(index);
}

void Slap::ActivePaperCollider(bool active) {
  for (SlapPaper* paper : papers) paper->ActiveCollider(active);
}

void Slap::ReplaceMeshTexture() {
  // Only the second material changes; at() throws for a mesh without one.
  for (MeshRenderer* mesh : replaceMesh) mesh->materials.at(1).SetTexture("_MainTex", replaceTexture);
}

Routine Slap::SlapAt(int index, bool byGirl, OnNumber onPlayAni, OnNumber onOver) {
  const bool found = index == currentIndex;
  const Handle<SlapPaper> paper = papers.at(index);
  // Erased before the swing, so that no later draw can pick this paper.
  std::erase(List_Index, index);
  if (onPlayAni) onPlayAni(index);
  co_await Seconds(kSwingTime);

  const Vec3 place = paper->GetObject().Position();
  paper->Play();
  Common::PlaySoundEffect("SFX:bubble");
  PlayOneShot("Zvk120_Slap11_Paper", GetObject()).SetPosition(place);
  if (found) RevealItem(place, byGirl);
  // A miss ends 0.133 s after the slap and a find 0.333 s after it, or 0.533 s and 0.733 s after
  // the choice.
  co_await Seconds(kFlattenTime + (found ? kFindTime : 0));

  paper->GetObject().SetActive(false);
  if (onOver) onOver(found);
}

void Slap::RevealItem(Vec3 place, bool byGirl) {
  RootItem->SetActive(true);
  RootItem->SetPosition(place);
  currentItem.before->SetActive(false);
  (byGirl ? currentItem.afterGirl : currentItem.afterBoy)->SetActive(true);
  // Only his own find of this kind changes the meshes; hers shows afterGirl and leaves them alone.
  if (!byGirl && currentItem.type == EItemType::Durian) ReplaceMeshTexture();

  const std::string& effect = byGirl ? currentItem.effectGirl : currentItem.effectBoy;
  if (effect.empty()) return;
  if (!byGirl && currentItem.type == EItemType::Flour) {
    // The player sees through his eyes, so the flour goes all over the screen.
    PlayOneShot(effect, SlapView::Instance->GetObject()).SetLocalScale(Vec3(kCanvasUnitsPerMetre));
  } else {
    PlayOneShot(effect, GetObject()).SetPosition(place);
  }
}

}  // namespace nayvo
