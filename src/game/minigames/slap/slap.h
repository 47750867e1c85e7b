#pragma once

#include "engine/animation/clip_player.h"
#include "engine/dialogue/tree_controller.h"
#include "engine/render/mesh_renderer.h"
#include "framework/map_base.h"
#include "game/minigames/slap/slap_paper.h"

namespace nayvo {

/// The couple take turns to slap papers, one of which hides something nasty. One of the map's dialogue trees orders
/// the turns; this hides the item and plays each slap. It cannot be lost.
class Slap : public MapBase {
 public:
  enum class EItemType { Durian, Shit, Cockroach, Flour };
  using OnNumber = std::function<void(int)>;

  struct SlapItem {
    void Load(const Fields& fields);

    EItemType type = EItemType::Durian;
    /// The item whole, and what it leaves on whoever finds it.
    Handle<Object> before;
    Handle<Object> afterGirl;
    Handle<Object> afterBoy;
    /// Names under "Particles/Prefabs/"; empty for none.
    std::string effectGirl;
    std::string effectBoy;
  };

  static inline Handle<Slap> Instance;

  /// Reads an item kind by its name.
  static void ReadItemType(const Fields& fields, std::string_view key, EItemType& type);

  std::vector<Handle<SlapPaper>> papers;

  void OnStart() override;
  /// Shows the item, plays the papers' animation and starts one of the trees.
  void Begin();
  static void Finish();

  EItemType CurrentItemType() const { return currentItem.type; }
  int CurrentIndex() const { return currentIndex; }

  /// One turn. `onPlayAni` gets the paper as the hand starts for it; `onOver` gets 1 when it hid the item, else 0.
  void DoSelectPaper(bool isGirlDo, OnNumber onPlayAni, OnNumber onOver);
  /// Hands a tapped paper to his turn, if one is waiting.
  void DoBoySelect(int index);
  void ActivePaperCollider(bool active);
  /// Gives him the sore hand.
  void ReplaceMeshTexture();

 private:
  void Load(const Fields& fields) override;
  void OnCreated() override;
  int DrawHerPaper() const;
  Routine SlapAt(int index, bool byGirl, OnNumber onPlayAni, OnNumber onOver);
  void RevealItem(Vec3 place, bool byGirl);

  std::vector<SlapItem> items;
  Handle<Object> RootItem;
  Handle<ClipPlayer> RootPaperAnimation;
  std::shared_ptr<Texture> replaceTexture;
  std::vector<Handle<MeshRenderer>> replaceMesh;
  std::vector<Handle<TreeController>> treeController;

  /// The papers that are still standing.
  std::vector<int> List_Index;
  int currentIndex = 0;
  SlapItem currentItem;
  int slapCount = 0;
  OnNumber OnBoySelectEvent;
};

}  // namespace nayvo
