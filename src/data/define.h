#pragma once

#include <array>
#include <map>
#include <string>

#include "framework/camera_point.h"

namespace nayvo {

/// The constants, content flags and message ids that the whole game shares.
class Define {
 public:
  /// The ids on the message bus, each with its payload. Texts travel as std::string.
  enum class Msg {
    GAME_START_DQ_TAG = 0,
    Refresh_Intimacy = 2,
    REFRESH_GOLD = 3,
    CHANGE_SKIN = 4,                      ///< int outfit id
    TALK_By_StringTemplete = 5,           ///< text id, Vec3 place
    TALK_By_StringTemplete_WithTime = 6,  ///< text id, Vec3 place, float seconds
    TALK_By_TalkTemplete = 7,             ///< talk key, Vec3 place
    TALK_By_TalkTemplete_WithTime = 8,    ///< talk key, Vec3 place, float seconds
    SHOW_TIP = 9,                         ///< bool shown
    SELECT_FINISH = 10,                   ///< bool her answer
    FINISH_ITEM = 11,
    ADD_EVIL = 12,  ///< bool the next gauge step adds
    SHOW_TALK = 13,
    Show_Evil_Eff = 14,
    Show_Talk_Tex = 15,   ///< text id, hers
    Show_Talk_Self = 16,  ///< text id, his
    Finish_Place = 17,
    Show_Guid = 18,  ///< bool
    Hide_Guid = 19,
    Trade_Item_Refresh = 20,
    ShowUi = 21,       ///< bool shown
    Trade_Price = 22,  ///< TradeRole*
    GetEnti = 23,
    Update_Pro = 24,      ///< float progress
    Happy_Pro = 25,       ///< int mood step
    SHOW_SELF_TALK = 26,  ///< text answers, text jumps
    Kiss_Gameover = 27,
    UPDATE_STAR_PRO = 28,       ///< float progress
    SHOW_HAND_GUID = 29,        ///< bool moving hand, bool shown
    SHOW_OR_HIDE_STAREFF = 30,  ///< bool shown
    Show_Select_Item = 31,
    GetSugar = 32,
    StartCutSugar = 33,
    ShowOrHideRedLight = 34,      ///< bool shown
    CutSugarShowFinishStar = 35,  ///< bool shown
    AIShakeAndAddScore = 36,
    AIPutBottleDown = 37,
    BottleStopJoggle = 38,
    ShowOrHideMovedHand = 39,  ///< bool shown
  };

  /// The experiment groups, by configuration version.
  enum class GroupTest { GroupA = 1080, GroupB, GroupC, GroupD, GroupE, GroupF, Default };

  /// Level ids, and the ids of their rows, count up from here.
  static constexpr int kFirstLevel = 1001;
  static constexpr int LEVEL_CNT = 56;
  /// The gold paid for a won level, and for a date.
  static constexpr int endAward = 100;
  static constexpr int appointAward = 500;
  static constexpr float cameraPullTime = 1;

  static constexpr bool isA = false;
  static constexpr bool isVedioFree = false;
  static constexpr bool isNewUpdateConf = true;
  static constexpr bool isNewNextLogic = true;
  static constexpr bool isShowZhen = true;

  // The delays of the yes/no games, in seconds.
  static constexpr float Over2Please = 0;
  static constexpr float Danban2Up = 1;
  static constexpr float Please2Idle = 2;
  static constexpr float Idle2Bind = 0.2f;
  static constexpr float Bind2UnBind = 3.7f;
  static constexpr float ChoiseHandAni = 1.5f;
  static constexpr float danbanDown2success1 = 1;
  static constexpr float success2 = 4.2f;
  static constexpr float success2Eat = 0;
  static constexpr float Bind2Talk = 2.5f;
  static constexpr float handMoveInTime = 0.2f;
  static constexpr float handMoveOutTime = 0.5f;
  static constexpr float handAnimatorTime = 1.2f;

  /// The name of the game's language in lower case. It is fixed by the first call, so start-up settles it before.
  static const std::string& Nationa();
  /// The publisher's pages by name, from the "links" settings.
  static const std::map<std::string, std::string>& Url();

  /// The map of each level type.
  static constexpr std::array<const char*, 13> mapName = {
      "",          "Guess", "Place",     "Trade", "Bubbles", "Grimace", "SecretlyKiss", "GuessTheAction",
      "TruthDare", "Shake", "CuttSugar", "Slap",  ""};

  /// The counts of rewarded videos that are reported to the attribution service.
  static constexpr std::array<int, 2> watch_inter_or_reward = {5, 15};

  /// The steps of the mood gauge, by the level's number of rounds. Adding evil moves the gauge down.
  static constexpr std::array<float, 5> evilsAdd = {-0.5f, -0.5f, -0.5f, -0.5f, -0.5f};
  static constexpr std::array<float, 5> evilsDec = {0.5f, 0.5f, 0.5f, 0.5f, 0.5f};
  /// The percentages behind her secret yes or no, by how the last round went.
  static const std::map<std::string, std::array<int, 5>> gai;

  // The content flags, which follow the configuration version.
  /// The level table takes the plan with eight mini-games.
  static inline bool addNew6Play = false;
  /// Outfits 1001 and 1007 trade looks.
  static inline bool defaultSkinChange = false;
  /// A level's furniture offer opens the tip popup instead of the delivery.
  static inline bool addTipReward = false;
  /// Interstitials and the rating prompt come from the first win on.
  static inline bool isFirstInter = false;

  /// The developer panel's switch: interstitials are skipped and rewarded videos pay at once.
  static inline bool isNoads = false;

  /// The home room from the front, and pulled back.
  static const CameraPoint startcpData;
  static const CameraPoint yuanPoint;
  /// How far a drag may take the camera from `yuanPoint`: a lower and an upper limit for each of the two directions.
  static constexpr std::array<float, 4> borderArray = {-5, 5, -4, 3};
};

}  // namespace nayvo
