/*
 * Collects shrunken screenshots as a run goes on and pastes them into numbered contact sheets. A
 * sheet is written when it is full or when a chapter begins, so the last chapter needs a call to
 * WriteSheet at the end.
 */
#include "playtest/album.h"

#include "engine/core/files.h"
#include "engine/render/renderer.h"
#include "engine/time/clock.h"

namespace nayvo::playtest {
namespace {

constexpr double kSecondsPerMoment = 0.8;
constexpr int kMomentHeight = 320;
constexpr int kColumns = 10;
constexpr int kRows = 3;
constexpr int kGap = 4;

}  // namespace

void Album::BeginChapter(const std::string& name) {
  // The old sheet goes first, since Save puts the current chapter in the file name.
  WriteSheet();
  chapter_ = name;
}

void Album::Shot(const std::string& name) {
  if (!folder_.empty()) Save(name, Renderer::Screenshot());
}

void Album::Watch() {
  if (folder_.empty() || Clock::UnscaledTime() < nextMoment_) return;
  nextMoment_ = Clock::UnscaledTime() + kSecondsPerMoment;
  const Bitmap screen = Renderer::Screenshot();
  // The division rounds down, so a screen 1000 high is shrunk by 3 to about 333, and one below 320
  // keeps its size.
  moments_.push_back(screen.Shrunk(std::max(1, screen.height / kMomentHeight)));
  if (moments_.size() == kColumns * kRows) WriteSheet();
}

void Album::WriteSheet() {
  if (moments_.empty()) return;
  const int count = static_cast<int>(moments_.size());
  const int width = moments_[0].width + kGap;
  const int height = moments_[0].height + kGap;
  // With 23 pictures this gives 10 columns and 22 / 10 + 1 = 3 rows.
  Bitmap sheet(width * std::min(count, kColumns), height * ((count - 1) / kColumns + 1), kWhite);
  for (int i = 0; i < count; ++i) sheet.Paste(moments_[i], i % kColumns * width, i / kColumns * height);
  moments_.clear();
  Save("sheet", sheet);
}

void Album::Save(const std::string& name, const Bitmap& picture) {
  WriteFile(fmt::format("{}/{:03}-{}-{}.png", folder_, ++saved_, chapter_, name), picture.EncodePng());
}

}  // namespace nayvo::playtest
