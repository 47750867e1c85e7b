/*
 * Computes one number from a source file and all the baker code it leads to. Of asks Reach for the
 * set of files, Reach follows the needs that Load finds in each, and Of then chains their hashes.
 * Loaded files stay in files_, so a header shared by many recipes is read and scanned once per
 * SourceStamps.
 */
#include "bake/frame/source_stamps.h"

#include "bake/frame/files.h"

namespace nayvo::bake {
namespace {

std::vector<std::string> BakerIncludes(const std::string& text) {
  constexpr std::string_view kDirective = "#include \"bake/";
  std::vector<std::string> includes;
  for (size_t at = text.find(kDirective); at != std::string::npos; at = text.find(kDirective, at + 1)) {
    const size_t start = text.find('"', at) + 1;
    includes.push_back(text.substr(start, text.find('"', start) - start));
  }
  return includes;
}

}  // namespace

SourceStamps::SourceStamps(std::filesystem::path tools, std::filesystem::file_time_type builtAt)
    : tools_(std::move(tools)), builtAt_(builtAt) {}

uint64_t SourceStamps::Of(const std::string& source) {
  std::set<std::string> reached;
  Reach(source, reached);
  uint64_t stamp = HashBytes(source);
  // The set is sorted by name, so the stamp does not depend on the order of the includes.
  for (const std::string& name : reached) {
    const File& file = Load(name);
    if (file.newerThanBaker) return 0;
    stamp = HashBytes(std::to_string(file.hash), stamp);
  }
  return stamp;
}

const SourceStamps::File& SourceStamps::Load(const std::string& source) {
  // Map entries do not move when others are added, so the returned reference stays valid while
  // Reach loads more files.
  const auto [entry, isNew] = files_.try_emplace(source);
  File& file = entry->second;
  if (!isNew) return file;

  const std::string text = ReadBytes(tools_ / source);
  file = {HashBytes(text), std::filesystem::last_write_time(tools_ / source) > builtAt_, BakerIncludes(text)};
  // "bake/kit/a.h" also needs "bake/kit/a.cpp" if that exists. A .cpp file finds itself here,
  // which Reach ignores as already reached.
  const std::filesystem::path twin = std::filesystem::path(source).replace_extension(".cpp");
  if (std::filesystem::exists(tools_ / twin)) file.needs.push_back(twin.string());
  return file;
}

void SourceStamps::Reach(const std::string& source, std::set<std::string>& reached) {
  // A header and its twin usually need each other, so stopping at names already in the set is what
  // ends the recursion.
  if (!reached.insert(source).second) return;
  for (const std::string& needed : Load(source).needs) Reach(needed, reached);
}

}  // namespace nayvo::bake
