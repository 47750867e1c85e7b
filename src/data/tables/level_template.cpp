/*
 * Builds the rows of the level table by joining two constant tables at the same position: a plan
 * of mini-games, chosen by `Define::addNew6Play`, and the list of rewards. `TemplateTable` calls
 * `MakeRows()` when the table is first used and again on `Reset()`, and `MakeLevel()` turns one
 * position into one row. The position ties everything together: it gives the level id, the game,
 * the reward and whether hints are shown. The flag is read during the build, so once the table
 * exists, a changed flag shows only after `Reset()`.
 */
#include "data/tables/level_template.h"

#include "data/define.h"

namespace nayvo {
namespace {

// The numbers go unchanged into `LevelTemplate::type`, which is an index into `Define::mapName`,
// so renumbering a game here means changing that list too. Neither 0 nor 9 is used, so a row left
// at the default type 0 matches none of these games.
enum GameType {
  kGuess = 1,
  kPlace = 2,
  // Its param names the opponent. The plans use 1001 to 1004, and `TradeAITemplate` has a row for
  // each of those keys.
  kTrade = 3,
  // Appears in the classic plan only, where its param is a single id such as "1002".
  kBubbles = 4,
  // Like kTruthDare, it is listed by type alone, so its levels have empty items, finishTalk and
  // param.
  kGrimace = 5,
  // The one game here whose param is a list: three or four numbers joined by ";", such as "2;6;8"
  // on level 1005.
  kSecretlyKiss = 6,
  kGuessTheAction = 7,
  kTruthDare = 8,
  // Appears in the wide plan only. Its param counts from 1001 to 1004 as the levels advance and
  // then starts over at 1001.
  kCuttSugar = 10,
};

// What one level plays. A text that an entry leaves out is "" and not null, which matters because
// `MakeLevel()` copies these pointers into std::string fields, and a std::string must not be built
// from a null pointer.
struct Game {
  // Has no default. A plan with fewer than LEVEL_CNT entries still compiles, and the entries left
  // over would get type 0, which is no mini-game.
  GameType type;
  const char* items = "";
  const char* finishTalk = "";
  const char* param = "";
};

// What one level pays. The percent in `skin` is a running total, so the levels of one outfit have
// to stay together and in order: levels 1008 to 1012 bring outfit 1008 to 20, 40, 60, 80 and then
// 100. The first outfit is spread over seven levels, the last run over four in steps of 25, and
// the runs between over five.
struct Reward {
  // The one text without a default. If LEVEL_CNT grew and kRewards did not, the new entries would
  // hold null here and `MakeLevel()` would build a std::string from it, which is undefined
  // behaviour. Extend the list together with the constant.
  const char* skin;
  // Set to "1" on every fifth level from 1004 to 1054 and empty on the rest, so it never falls on
  // a level that has a date.
  const char* furniture = "";
  // Nonzero on every fifth level from 1006 to 1056. The values run through 1001, 1101, 1201, 1301
  // and 1401 and then repeat, so level 1026 has 1401 and level 1031 has 1001 again.
  int date = 0;
};

/// The plan with eight mini-games.
constexpr Game kWideRotation[Define::LEVEL_CNT] = {
    {.type = kGuess, .items = "pepper,doughnuts"},                        // 1001
    {.type = kPlace, .items = "caomei,lemon", .finishTalk = "1001"},      // 1002
    {.type = kGrimace},                                                   // 1003
    {.type = kTrade, .param = "1001"},                                    // 1004
    {.type = kSecretlyKiss, .param = "2;6;8"},                            // 1005
    {.type = kGuessTheAction, .param = "1001"},                           // 1006
    {.type = kTruthDare},                                                 // 1007
    {.type = kCuttSugar, .param = "1001"},                                // 1008
    {.type = kGuess, .items = "buding,lemon"},                            // 1009
    {.type = kGrimace},                                                   // 1010
    {.type = kSecretlyKiss, .param = "1;4;2;6"},                          // 1011
    {.type = kTrade, .param = "1002"},                                    // 1012
    {.type = kPlace, .items = "pepper,doughnuts", .finishTalk = "1002"},  // 1013
    {.type = kGuessTheAction, .param = "1003"},                           // 1014
    {.type = kCuttSugar, .param = "1002"},                                // 1015
    {.type = kTruthDare},                                                 // 1016
    {.type = kGuess, .items = "xkcake,pepper"},                           // 1017
    {.type = kTrade, .param = "1002"},                                    // 1018
    {.type = kGrimace},                                                   // 1019
    {.type = kSecretlyKiss, .param = "2;3;1;5"},                          // 1020
    {.type = kPlace, .items = "caomei,apple", .finishTalk = "1003"},      // 1021
    {.type = kTruthDare},                                                 // 1022
    {.type = kGuessTheAction, .param = "1004"},                           // 1023
    {.type = kCuttSugar, .param = "1003"},                                // 1024
    {.type = kGuess, .items = "pepper,ham"},                              // 1025
    {.type = kTrade, .param = "1002"},                                    // 1026
    {.type = kSecretlyKiss, .param = "1;3;2;4"},                          // 1027
    {.type = kGrimace},                                                   // 1028
    {.type = kPlace, .items = "steak,lajiao", .finishTalk = "1004"},      // 1029
    {.type = kTruthDare},                                                 // 1030
    {.type = kCuttSugar, .param = "1004"},                                // 1031
    {.type = kGuess, .items = "cake,dasuan"},                             // 1032
    {.type = kGuessTheAction, .param = "1005"},                           // 1033
    {.type = kSecretlyKiss, .param = "3;5;4;6"},                          // 1034
    {.type = kGrimace},                                                   // 1035
    {.type = kTrade, .param = "1003"},                                    // 1036
    {.type = kPlace, .items = "jichi,yangchong", .finishTalk = "1001"},   // 1037
    {.type = kCuttSugar, .param = "1001"},                                // 1038
    {.type = kGuessTheAction, .param = "1006"},                           // 1039
    {.type = kTruthDare},                                                 // 1040
    {.type = kGuess, .items = "jichi,tudou"},                             // 1041
    {.type = kSecretlyKiss, .param = "1;1;5;4"},                          // 1042
    {.type = kTrade, .param = "1001"},                                    // 1043
    {.type = kGrimace},                                                   // 1044
    {.type = kPlace, .items = "buding,pepper", .finishTalk = "1002"},     // 1045
    {.type = kCuttSugar, .param = "1002"},                                // 1046
    {.type = kTruthDare},                                                 // 1047
    {.type = kGuessTheAction, .param = "1007"},                           // 1048
    {.type = kGuess, .items = "apple,tang"},                              // 1049
    {.type = kGrimace},                                                   // 1050
    {.type = kTrade, .param = "1002"},                                    // 1051
    {.type = kSecretlyKiss, .param = "2;5;5;4"},                          // 1052
    {.type = kPlace, .items = "xkcake,dasuan", .finishTalk = "1003"},     // 1053
    {.type = kGuessTheAction, .param = "1008"},                           // 1054
    {.type = kTruthDare},                                                 // 1055
    {.type = kCuttSugar, .param = "1003"},                                // 1056
};
// Covers levels 1001 to 1008, which hold eight different mini-games, so each game of this plan is
// taught exactly once. If a game's first level moved past 1008, that game would never show its
// hints.
constexpr int kWideRotationLessons = 8;

/// The plan with five mini-games.
constexpr Game kClassicRotation[Define::LEVEL_CNT] = {
    {.type = kGuess, .items = "pepper,doughnuts"},                        // 1001
    {.type = kPlace, .items = "caomei,lemon", .finishTalk = "1001"},      // 1002
    {.type = kGrimace},                                                   // 1003
    {.type = kTrade, .param = "1001"},                                    // 1004
    {.type = kBubbles, .param = "1002"},                                  // 1005
    {.type = kGrimace},                                                   // 1006
    {.type = kGuess, .items = "buding,lemon"},                            // 1007
    {.type = kTrade, .param = "1002"},                                    // 1008
    {.type = kPlace, .items = "pepper,doughnuts", .finishTalk = "1002"},  // 1009
    {.type = kGrimace},                                                   // 1010
    {.type = kGuess, .items = "xkcake,pepper"},                           // 1011
    {.type = kBubbles, .param = "1003"},                                  // 1012
    {.type = kPlace, .items = "caomei,apple", .finishTalk = "1003"},      // 1013
    {.type = kGrimace},                                                   // 1014
    {.type = kGuess, .items = "pepper,ham"},                              // 1015
    {.type = kTrade, .param = "1002"},                                    // 1016
    {.type = kPlace, .items = "steak,lajiao", .finishTalk = "1004"},      // 1017
    {.type = kGrimace},                                                   // 1018
    {.type = kGuess, .items = "cake,dasuan"},                             // 1019
    {.type = kBubbles, .param = "1004"},                                  // 1020
    {.type = kPlace, .items = "jichi,yangchong", .finishTalk = "1001"},   // 1021
    {.type = kGrimace},                                                   // 1022
    {.type = kGuess, .items = "jichi,tudou"},                             // 1023
    {.type = kTrade, .param = "1002"},                                    // 1024
    {.type = kPlace, .items = "buding,pepper", .finishTalk = "1002"},     // 1025
    {.type = kGrimace},                                                   // 1026
    {.type = kGuess, .items = "apple,tang"},                              // 1027
    {.type = kBubbles, .param = "1006"},                                  // 1028
    {.type = kPlace, .items = "xkcake,dasuan", .finishTalk = "1003"},     // 1029
    {.type = kGrimace},                                                   // 1030
    {.type = kGuess, .items = "caomei,lajiao"},                           // 1031
    {.type = kTrade, .param = "1003"},                                    // 1032
    {.type = kPlace, .items = "ham,banana", .finishTalk = "1004"},        // 1033
    {.type = kGrimace},                                                   // 1034
    {.type = kGuess, .items = "pepper,ham"},                              // 1035
    {.type = kBubbles, .param = "1001"},                                  // 1036
    {.type = kPlace, .items = "buding,lemon", .finishTalk = "1001"},      // 1037
    {.type = kGrimace},                                                   // 1038
    {.type = kGuess, .items = "steak,yangchong"},                         // 1039
    {.type = kTrade, .param = "1003"},                                    // 1040
    {.type = kPlace, .items = "caomei,apple", .finishTalk = "1003"},      // 1041
    {.type = kGrimace},                                                   // 1042
    {.type = kGuess, .items = "caomei,pepper"},                           // 1043
    {.type = kBubbles, .param = "1003"},                                  // 1044
    {.type = kPlace, .items = "caomei,lajiao", .finishTalk = "1002"},     // 1045
    {.type = kGrimace},                                                   // 1046
    {.type = kGuess, .items = "ham,banana"},                              // 1047
    {.type = kTrade, .param = "1004"},                                    // 1048
    {.type = kPlace, .items = "cake,dasuan", .finishTalk = "1004"},       // 1049
    {.type = kGrimace},                                                   // 1050
    {.type = kGuess, .items = "buding,lemon"},                            // 1051
    {.type = kBubbles, .param = "1001"},                                  // 1052
    {.type = kPlace, .items = "steak,lajiao", .finishTalk = "1004"},      // 1053
    {.type = kGrimace},                                                   // 1054
    {.type = kGuess, .items = "xkcake,pepper"},                           // 1055
    {.type = kTrade, .param = "1002"},                                    // 1056
};
// Covers levels 1001 to 1005, which hold Guess, Place, Grimace, Trade and Bubbles, one level each.
// Level 1006 is the second Grimace, and its index 5 is no longer below 5, so it comes without
// hints.
constexpr int kClassicRotationLessons = 5;

/// Both plans pay the same.
constexpr Reward kRewards[Define::LEVEL_CNT] = {
    {.skin = "1002,15"},                    // 1001
    {.skin = "1002,30"},                    // 1002
    {.skin = "1002,45"},                    // 1003
    {.skin = "1002,55", .furniture = "1"},  // 1004
    {.skin = "1002,70"},                    // 1005
    {.skin = "1002,85", .date = 1001},      // 1006
    {.skin = "1002,100"},                   // 1007
    {.skin = "1008,20"},                    // 1008
    {.skin = "1008,40", .furniture = "1"},  // 1009
    {.skin = "1008,60"},                    // 1010
    {.skin = "1008,80", .date = 1101},      // 1011
    {.skin = "1008,100"},                   // 1012
    {.skin = "1003,20"},                    // 1013
    {.skin = "1003,40", .furniture = "1"},  // 1014
    {.skin = "1003,60"},                    // 1015
    {.skin = "1003,80", .date = 1201},      // 1016
    {.skin = "1003,100"},                   // 1017
    {.skin = "1005,20"},                    // 1018
    {.skin = "1005,40", .furniture = "1"},  // 1019
    {.skin = "1005,60"},                    // 1020
    {.skin = "1005,80", .date = 1301},      // 1021
    {.skin = "1005,100"},                   // 1022
    {.skin = "1004,20"},                    // 1023
    {.skin = "1004,40", .furniture = "1"},  // 1024
    {.skin = "1004,60"},                    // 1025
    {.skin = "1004,80", .date = 1401},      // 1026
    {.skin = "1004,100"},                   // 1027
    {.skin = "1011,20"},                    // 1028
    {.skin = "1011,40", .furniture = "1"},  // 1029
    {.skin = "1011,60"},                    // 1030
    {.skin = "1011,80", .date = 1001},      // 1031
    {.skin = "1011,100"},                   // 1032
    {.skin = "0,20"},                       // 1033
    {.skin = "0,40", .furniture = "1"},     // 1034
    {.skin = "0,60"},                       // 1035
    {.skin = "0,80", .date = 1101},         // 1036
    {.skin = "0,100"},                      // 1037
    {.skin = "0,20"},                       // 1038
    {.skin = "0,40", .furniture = "1"},     // 1039
    {.skin = "0,60"},                       // 1040
    {.skin = "0,80", .date = 1201},         // 1041
    {.skin = "0,100"},                      // 1042
    {.skin = "0,20"},                       // 1043
    {.skin = "0,40", .furniture = "1"},     // 1044
    {.skin = "0,60"},                       // 1045
    {.skin = "0,80", .date = 1301},         // 1046
    {.skin = "0,100"},                      // 1047
    {.skin = "0,20"},                       // 1048
    {.skin = "0,40", .furniture = "1"},     // 1049
    {.skin = "0,60"},                       // 1050
    {.skin = "0,80", .date = 1401},         // 1051
    {.skin = "0,100"},                      // 1052
    {.skin = "0,25"},                       // 1053
    {.skin = "0,50", .furniture = "1"},     // 1054
    {.skin = "0,75"},                       // 1055
    {.skin = "0,100", .date = 1001},        // 1056
};

/// The furniture group that a mini-game is played at.
const char* SpotOf(GameType type) {
  // The result is text because `LevelTemplate::target` is a string. The literals live as long as
  // the program, so the returned pointer stays valid.
  switch (type) {
    case kGuess:
    case kPlace: return "1";
    case kTrade: return "2";
    case kGuessTheAction: return "0";
    case kTruthDare: return "6";
    // Takes in kBubbles, kGrimace, kSecretlyKiss and kCuttSugar. A game added to the enum also
    // lands here unless it gets a case of its own.
    default: return "3";
  }
}

// Joins a game with the reward at the same position; `index` must be from 0 to LEVEL_CNT - 1,
// since it goes straight into kRewards. For example, index 5 in the wide plan gives key "1006:1",
// type 7, target "0", param "1001", hints, skin "1002,85" and date 1001. The classic plan gives
// the same key and reward, but Grimace at spot "3" and no hints.
LevelTemplate MakeLevel(int index, const Game& game, bool teaching) {
  const Reward& reward = kRewards[index];
  // The designators must keep the order in which `LevelTemplate` declares its fields, or this does
  // not compile. The texts are copied, so a row owns its strings. Because the stage is part of the
  // key, `Tem(1006, 1)` finds level 1006, whereas `Tem(1006)` returns null and `Lis(1006)` returns
  // a list of one row.
  LevelTemplate level{.key = std::to_string(Define::kFirstLevel + index) + ":1",
                      .type = game.type,
                      .target = SpotOf(game.type),
                      .items = game.items,
                      .finishTalk = game.finishTalk,
                      .param = game.param,
                      .teaching = teaching,
                      .skin = reward.skin,
                      .furniture = reward.furniture,
                      .date = reward.date};
  // Only a level with a date carries an invitation; on the others both fields stay empty. Every
  // date uses the same cut-scenes and answers, and only the node in `date` tells them apart.
  if (level.date != 0) {
    level.plot = "1001_1;1001_2;1001_3";
    level.plotSelect = "12002;12003";
  }
  return level;
}

}  // namespace

// Returns the rows in level order, which becomes the table order that `Lis()` follows. The base
// class keeps the returned vector and hands out pointers into it, so each call has to produce a
// complete new set and leave earlier ones alone.
std::vector<LevelTemplate> LevelTemplate::MakeRows() {
  // Binds to the chosen array without copying it. This works because both plans have LEVEL_CNT
  // entries and therefore the same array type.
  const auto& games = Define::addNew6Play ? kWideRotation : kClassicRotation;
  // Has to follow the same flag as the plan. Eight lessons with the classic plan would show hints
  // again on levels 1006 to 1008, where Grimace, Guess and Trade come round for the second time.
  const int lessons = Define::addNew6Play ? kWideRotationLessons : kClassicRotationLessons;
  std::vector<LevelTemplate> rows;
  for (int index = 0; index < Define::LEVEL_CNT; ++index) {
    rows.push_back(MakeLevel(index, games[index], index < lessons));
  }
  return rows;
}

}  // namespace nayvo
