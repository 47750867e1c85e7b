/*
 * Supplies the fixed rounds of the mime game, each pairing a camera and pose with four answer ids
 * and the place of the right one.
 */
#include "data/tables/guess_the_action_template.h"

namespace nayvo {

// Bars separate the parts of a text and commas stay inside the brackets, so splitting on the bar
// keeps each vector whole.
std::vector<GuessTheActionTemplate> GuessTheActionTemplate::MakeRows() {
  // rightIndex counts from 0 within selectItems, so reordering the ids means changing it too. In
  // 1001, index 1 picks 20210. In each row the right answer is the lowest of the four ids, which
  // gives a quick check after an edit.
  return {
      {.key = 1001, .cameraInfo = "(0,2,-17.32)|(19,0,0)|60", .doActionName = "Caterpillar", .doActionPos = "(-0.07,0,0)|(0,-124.16,0)", .selectItems = "20211|20210|20212|20213", .rightIndex = 1},
      {.key = 1002, .cameraInfo = "(0,2,-17.32)|(18.1,0,0)|60", .doActionName = "Duck", .doActionPos = "(-0.3,0,0)|(0,-124.16,0)", .selectItems = "20223|20224|20222|20225", .rightIndex = 2},
      {.key = 1003, .cameraInfo = "(0,2,-17.32)|(18.1,0,0)|60", .doActionName = "Gorilla", .doActionPos = "(-0.3,0,0)|(0,-124.16,0)", .selectItems = "20218|20219|20220|20221", .rightIndex = 0},
      {.key = 1004, .cameraInfo = "(0,2,-17.32)|(18.1,0,0)|60", .doActionName = "Kangaroo", .doActionPos = "(-0.3,0,0)|(0,-124.16,0)", .selectItems = "20227|20228|20229|20226", .rightIndex = 3},
      {.key = 1005, .cameraInfo = "(0,2,-17.32)|(18.1,0,0)|60", .doActionName = "Riding", .doActionPos = "(0,0,0)|(0,0,0)", .selectItems = "20231|20232|20230|20233", .rightIndex = 2},
      {.key = 1006, .cameraInfo = "(0,2,-17.32)|(18.1,0,0)|60", .doActionName = "Thief", .doActionPos = "(-0.3,0,0)|(0,-124.16,0)", .selectItems = "20235|20234|20236|20237", .rightIndex = 1},
      {.key = 1007, .cameraInfo = "(0,2,-17.32)|(18.1,0,0)|60", .doActionName = "Yoga", .doActionPos = "(0,0,0)|(0,0,0)", .selectItems = "20215|20216|20217|20214", .rightIndex = 3},
      {.key = 1008, .cameraInfo = "(0,2,-17.32)|(18.1,0,0)|60", .doActionName = "Zombie", .doActionPos = "(-0.3,0,0)|(0,-124.16,0)", .selectItems = "20238|20239|20240|20241", .rightIndex = 0},
  };
}

}  // namespace nayvo
