#pragma once

#include <deque>
#include <string>
#include <string_view>
#include <vector>

#include "data/tables/table_rows.h"

namespace nayvo {

/// The look-ups that every table shares. A table is a row type with a `key` field and a static `MakeRows()`; it is
/// built on first use. A key is one or more parts, numbers or texts, joined by ":".
///
/// A row stays valid for the whole run, even after its table is rebuilt. Main thread only.
template <typename Row>
class TemplateTable {
 public:
  /// Every row under its key text, in table order.
  static const TableRows<Row>& Dic() {
    if (!msIsInit) Build();
    return msData;
  }

  /// The row with exactly this key, or null: `Tem(1001, 1)` and `Tem("1001:1")` are the same row.
  template <typename First, typename... Rest>
  static const Row* Tem(const First& first, const Rest&... rest) {
    return Dic().Find((KeyText(first) + ... + (':' + KeyText(rest))));
  }

  /// The rows whose keys begin with these whole parts, in table order; every row when no part is given.
  template <typename... Parts>
  static std::vector<const Row*> Lis(const Parts&... parts) {
    const std::string prefix = (std::string() + ... + (KeyText(parts) + ':'));
    std::vector<const Row*> rows;
    for (const auto& [key, row] : Dic()) {
      if ((key + ':').starts_with(prefix)) rows.push_back(row);
    }
    return rows;
  }

 protected:
  /// Builds the table afresh, for the tables whose rows depend on a content flag.
  static void Build() {
    msIsInit = true;
    msData = {};
    for (const Row& row : builds_.emplace_back(Row::MakeRows())) msData.Add(KeyText(row.key), row);
  }

 private:
  static std::string KeyText(int part) { return std::to_string(part); }
  static std::string KeyText(std::string_view part) { return std::string(part); }

  static inline bool msIsInit = false;
  static inline TableRows<Row> msData;
  /// Earlier builds are kept because a running level may still hold one of their rows.
  static inline std::deque<std::vector<Row>> builds_;
};

}  // namespace nayvo
