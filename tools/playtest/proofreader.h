#pragma once

#include <map>
#include <set>
#include <string>

#include "engine/scene/object.h"

namespace nayvo {
class Text;
}

namespace nayvo::playtest {

/// Checks the layout of whatever comes to rest on the screen, and counts each fault once as an error: a text that
/// overflows, breaks a word, is too small to read or leaves the screen, and a button too small for a finger.
/// A text from the strings table is tried in every language, so one run reads them all.
class Proofreader {
 public:
  /// To be called every frame.
  void Watch();

 private:
  void CheckText(const Text& text);
  void CheckWording(const Text& text, const std::string& wording);
  void CheckButton(const Object& button);
  void Report(const Object& object, const std::string& fault);

  double nextLook_ = 0;
  /// Where each object was on the screen at the last look, by its path.
  std::map<std::string, Rect> places_;
  std::set<std::string> read_;
  std::set<std::string> reported_;
};

}  // namespace nayvo::playtest
