/*
 * Stores job records as text, one key and value to a line, and reads them back. A "job" line opens
 * a record, and the lines after it belong to that record until the next "job".
 */
#include "bake/frame/ledger.h"

#include <sstream>

#include "bake/frame/files.h"

namespace nayvo::bake {

Ledger LoadLedger(const std::filesystem::path& path) {
  Ledger ledger;
  if (!std::filesystem::exists(path)) return ledger;
  std::istringstream lines(ReadBytes(path));
  JobRecord* record = nullptr;
  // The key ends at white space but the value is the rest of the line, so names and paths may
  // contain spaces.
  for (std::string key, value; lines >> key && std::getline(lines >> std::ws, value);) {
    if (key == "job") record = &ledger[value];
    // A key before the first "job" has no record to go to, so the whole file is rejected.
    if (!record) return {};
    if (key == "stamp") record->stamp = std::strtoull(value.c_str(), nullptr, 10);
    if (key == "written") record->written.push_back(value);
    if (key == "overridden") record->overridden.push_back(value);
  }
  return ledger;
}

void SaveLedger(const std::filesystem::path& path, const Ledger& ledger) {
  std::ostringstream lines;
  for (const auto& [name, record] : ledger) {
    lines << "job " << name << "\n  stamp " << record.stamp << '\n';
    for (const std::string& file : record.written) lines << "  written " << file << '\n';
    for (const std::string& file : record.overridden) lines << "  overridden " << file << '\n';
  }
  WriteBytes(path, lines.str());
}

}  // namespace nayvo::bake
