/*
 * Holds the four opponents of the trading game as fixed rows.
 */
#include "data/tables/trade_ai_template.h"

namespace nayvo {

std::vector<TradeAITemplate> TradeAITemplate::MakeRows() {
  // In each row add is below passivetrade and passivetrade below activetrade. All three rise from
  // row to row: 1001 agrees even at an advantage of -20, while 1004 wants at least 15.
  return {
      {.key = 1001,
       .lovegoods = "1004,1005,1015,1017",
       .loveaddvalue = 30,
       .add = -50,
       .passivetrade = -20,
       .activetrade = 20},
      {.key = 1002,
       .lovegoods = "1001,1009,1013,1018",
       .loveaddvalue = 30,
       .add = -40,
       .passivetrade = -10,
       .activetrade = 30},
      {.key = 1003,
       .lovegoods = "1007,1011,1014",
       .loveaddvalue = 30,
       .add = -5,
       .passivetrade = 10,
       .activetrade = 60},
      {.key = 1004,
       .lovegoods = "1013,1014,1016,1018",
       .loveaddvalue = 30,
       .add = 5,
       .passivetrade = 15,
       .activetrade = 80},
  };
}

}  // namespace nayvo
