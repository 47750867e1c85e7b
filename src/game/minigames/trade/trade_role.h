#pragma once

#include "data/tables/goods_template.h"
#include "data/tables/trade_ai_template.h"
#include "framework/role/role_ani.h"

namespace nayvo {

class RigidBody;

/// One side of Trade: its goods, its accounts and its moves. The player is he, and she decides for herself.
class TradeRole : public Component {
 public:
  enum class Operate { none, place, add, agree, reject };
  using GoodsList = std::vector<const GoodsTemplate*>;

  static inline bool isGameover = false;

  bool isSelf = false;
  nayvo::Handle<TradeRole> other;
  /// The move that is being made or was made last, and the last that was completed.
  Operate operate = Operate::none;
  Operate lastOperate = Operate::none;
  /// The list prices of what this side gave.
  int selfPrice = 0;
  /// What it received: at list prices for him, and as she values it for her.
  int otherPrice = 0;
  /// Her personality.
  const TradeAITemplate* tradeAiTemplate = nullptr;
  /// Runs when a move is completed without ending the game.
  std::function<void(Operate)> handOverCall;

  /// The hand: four different goods, from the first frame on.
  const GoodsList& goodsList() const { return goodsList_; }
  /// A move of this side is under way.
  bool isHanding() const { return isHanding_; }
  /// It is not this side's turn.
  bool isHandOver() const { return isHandOver_; }

  /// Her opening line.
  void Begin();
  /// The view is over the table, and the hands come out.
  void Ready();
  /// Starts a move if it is this side's turn: his `operate` with those goods, or whatever she decides on.
  void Handle(int goodsId);

  /// Deals a new hand for 0, and else replaces the goods with that key.
  void RefreshGoodList(int id);
  /// On him: adds what she thinks of goods in his hand to her account.
  void NpcCalculateRolePrice(int id);
  /// On her: the answer to his move. It counts the times that she has asked in vain.
  Operate Decide(Operate his);

 private:
  void Load(const Fields& fields) override;
  void OnCreated() override;
  void OnFirstFrame() override;

  const GoodsTemplate* Draw();
  Operate AskAgain();

  void OnClick(const Object& button);
  void Throw(int id);
  Vec3 PickLandingPoint();
  void Account(const GoodsTemplate& goods);
  Routine AwaitLanding();
  Routine ShowClickHandle();
  void ShowBtnEff(Object& button, int colorIndex);
  Routine BtnDown(nayvo::Handle<Object> button, int colorIndex);

  void Handover();
  Routine CloseDeal();
  void CancleReady();
  void GameOver(bool isSuccess) { ani->Play(isSuccess ? "Success" : "Lose"); }
  const TradeRole& Boy() const { return isSelf ? *this : *other; }

  GoodsList goodsList_;
  GoodsList goodsPool;
  bool isHanding_ = false;
  bool isHandOver_ = true;
  /// This side ended the game.
  bool isResult = false;
  int addContinuousCnt = 0;

  nayvo::Handle<RoleAni> ani;
  nayvo::Handle<Object> hand;
  nayvo::Handle<Object> handAni;
  nayvo::Handle<Object> throwPoint;
  nayvo::Handle<Object> addBtn;
  nayvo::Handle<Object> agreeBtn;
  nayvo::Handle<Object> rejectBtn;
  nayvo::Handle<RigidBody> throwThing;
  Vec3 throwCenter{0};
  /// The corners of the landing cells that are still free in this round of six.
  std::vector<Vec3> randomList;
  bool landed_ = false;
  int btnDownCnt = 0;
};

}  // namespace nayvo
