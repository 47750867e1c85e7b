/*
 * Lists the room's pieces as compact constant rows and expands them into FurnitureTemplate rows.
 * Group and level are joined into the key that saves and picks refer to, so renumbering a row
 * changes what a saved key means. Row order matters twice: the picker puts earlier rows first
 * among equals, and the first six rows get no icon. The limit and position fields are not in the
 * rows and keep their defaults, so the level gate is 0 for each piece.
 */
#include "data/tables/furniture_template.h"

namespace nayvo {
namespace {

using enum FurnitureTemplate::Kind;

// Holds only numbers and pointers to literals, which lets the whole table be constexpr.
struct Piece {
  int group;
  // Levels must run from 1 without gaps within a group, because a pick is exactly one above the
  // placed level; a gap would end the group there.
  int level;
  // A new room places each kStarting piece. Groups 8 and 9 have none, so they start empty and
  // their level 1 has to be obtained.
  FurnitureTemplate::Kind kind;
  // Counts only when the picker is asked to check priority; a 1 then goes ahead of the 0s.
  int priority;
  int price;
  const char* res;
  // A key of the same group, or 0. It need not be the level just below: 5:4 and 12:4 both name
  // level 2.
  const char* replace;
  const char* camera;
};

// New rows belong after the first six, or the icon cut-off below moves onto other pieces.
constexpr Piece kPieces[] = {
    {1, 1, kStarting, 0, 0, "1_nayvo_1", "0", "6.32,2.72,-9.18"},
    {5, 1, kStarting, 0, 0, "5_window_1", "0", "3.18,7.92,-8.1"},
    {10, 1, kStarting, 0, 0, "10_mirror_1", "0", "10.26,5.49,-3"},
    {11, 1, kStarting, 0, 0, "11_door_1", "0", "11.1,4.87,-2.66"},
    {12, 1, kStarting, 0, 0, "12_ground_1", "0", "6.35,4.87,-7.41"},
    {13, 1, kStarting, 0, 0, "13_wall_1", "0", "5.31,7.39,-6.37"},
    {2, 1, kStarting, 0, 0, "2_trade_1", "0", "10.14,2.39,-5.64"},
    {3, 1, kStarting, 0, 0, "3_sofa_1", "0", "2.36,4.52,-11.68"},
    {9, 1, kGoldOnly, 0, 100, "9_bookshelf_1", "0", "4.49,4.69,-9.43"},
    {8, 1, kGoldOnly, 0, 200, "8_photo_1", "0", "4.89,8.41,-5.99"},
    {6, 1, kStarting, 0, 0, "6_rest_1", "0", "4.83,5.7,-8.25"},
    {7, 1, kStarting, 0, 0, "7_blanket_1", "0", "7.46,3.89,-7.1"},
    {4, 1, kStarting, 0, 0, "4_table_1", "0", "7.32,6.52,-5.1"},
    {12, 2, kGoldOnly, 0, 300, "12_ground_2", "12:1", "6.35,4.87,-7.41"},
    {10, 2, kGoldOrVideo, 0, 300, "10_mirror_2", "10:1", "10.26,5.49,-3"},
    {5, 2, kGoldOrVideo, 1, 500, "5_window_2", "5:1", "3.18,7.92,-8.1"},
    {1, 2, kGoldOrVideo, 1, 500, "1_nayvo_2", "1:1", "6.32,2.72,-9.18"},
    {2, 2, kGoldOnly, 1, 1000, "2_trade_2", "2:1", "10.14,2.39,-5.64"},
    {13, 2, kGoldOnly, 0, 1000, "13_wall_2", "13:1", "5.31,7.39,-6.37"},
    {11, 2, kGoldOnly, 1, 1000, "11_door_2", "11:1", "11.1,4.87,-2.66"},
    {3, 2, kGoldOrVideo, 1, 1000, "3_sofa_2", "3:1", "2.36,4.52,-11.68"},
    {4, 2, kGoldOnly, 0, 1000, "4_table_2", "4:1", "7.32,6.52,-5.1"},
    {9, 2, kGoldOrVideo, 0, 1000, "9_bookshelf_2", "0", "1.82,6.57,-10.56"},
    {8, 2, kGoldOnly, 0, 1500, "8_photo_2", "0", "4.89,8.41,-5.99"},
    {7, 2, kGoldOrVideo, 0, 1500, "7_blanket_2", "7:1", "7.46,3.89,-7.1"},
    {12, 3, kGoldOnly, 1, 1500, "12_ground_3", "12:2", "6.35,4.87,-7.41"},
    {10, 3, kGoldOrVideo, 0, 1500, "10_mirror_3", "10:2", "10.26,5.49,-3"},
    {5, 3, kGoldOrVideo, 1, 1500, "5_window_3", "5:2", "3.18,7.92,-8.1"},
    {1, 3, kGoldOrVideo, 0, 1500, "1_nayvo_3", "1:2", "6.32,2.72,-9.18"},
    {2, 3, kGoldOnly, 0, 2000, "2_trade_3", "2:2", "10.14,2.39,-5.64"},
    {13, 3, kGoldOnly, 1, 2000, "13_wall_3", "13:2", "5.31,7.39,-6.37"},
    {11, 3, kGoldOnly, 0, 2000, "11_door_3", "11:2", "11.1,4.87,-2.66"},
    {3, 3, kGoldOrVideo, 0, 2000, "3_sofa_3", "3:2", "2.36,4.52,-11.68"},
    {4, 3, kGoldOnly, 0, 2000, "4_table_3", "4:2", "7.32,6.52,-5.1"},
    {5, 4, kGoldOrVideo, 1, 2000, "5_window_4", "5:2", "3.18,7.92,-8.1"},
    {1, 4, kGoldOrVideo, 0, 2500, "1_nayvo_4", "1:3", "6.32,2.72,-9.18"},
    {10, 4, kGoldOnly, 0, 2500, "10_mirror_4", "10:3", "10.26,5.49,-3"},
    {11, 4, kGoldOrVideo, 0, 2500, "11_door_4", "11:3", "11.1,4.87,-2.66"},
    {13, 4, kGoldOnly, 0, 2500, "13_wall_4", "13:3", "5.31,7.39,-6.37"},
    {2, 4, kGoldOrVideo, 0, 2500, "2_trade_4", "2:3", "10.14,2.39,-5.64"},
    {3, 4, kGoldOnly, 0, 2500, "3_sofa_4", "3:3", "2.36,4.52,-11.68"},
    {9, 3, kGoldOrVideo, 0, 3000, "9_bookshelf_3", "9:2", "4.49,4.69,-9.43"},
    {12, 4, kGoldOnly, 1, 3000, "12_ground_4", "12:2", "6.35,4.87,-7.41"},
    {8, 3, kGoldOnly, 0, 3000, "8_photo_3", "8:2", "4.89,8.41,-5.99"},
    {6, 2, kGoldOrVideo, 0, 3000, "6_rest_2", "6:1", "4.83,5.7,-8.25"},
    {7, 3, kGoldOnly, 0, 3000, "7_blanket_3", "7:2", "7.46,3.89,-7.1"},
    {4, 4, kGoldOrVideo, 0, 3000, "4_table_4", "4:3", "7.32,6.52,-5.1"},
};

/// The table opens with starting pieces that no screen ever pictures.
constexpr std::size_t kPiecesWithoutIcon = 6;

}  // namespace

std::vector<FurnitureTemplate> FurnitureTemplate::MakeRows() {
  std::vector<FurnitureTemplate> rows;
  for (const Piece& piece : kPieces) {
    // While a row is built, rows.size() is its index. The seventh row, 2:1, is built at size 6,
    // which is not below 6, so its icon is 2_trade_1.
    rows.push_back({.key = std::to_string(piece.group) + ':' + std::to_string(piece.level),
                    .group = piece.group,
                    .level = piece.level,
                    .res = piece.res,
                    .icon = rows.size() < kPiecesWithoutIcon ? "" : piece.res,
                    .replace = piece.replace,
                    .type = piece.kind,
                    .priority = piece.priority,
                    .price = piece.price,
                    .camera = piece.camera});
  }
  return rows;
}

}  // namespace nayvo
