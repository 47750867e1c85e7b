#pragma once

#include <string>

#include "engine/ui/text.h"

namespace nayvo {

/// Fills the Text on its object with the text of an id, when it is created.
class LocalizatioTex : public Component {
 public:
  /// A font family for tools that make such texts. The game leaves the font to each template.
  static inline std::string defaultFont;

  /// Empty leaves the template's text.
  std::string stringID;

  static void SetTex(Text& component, const std::string& text) { component.text = text; }

 protected:
  virtual bool IsTextMesh() const { return false; }

 private:
  void Load(const Fields& fields) override;
  void OnCreated() override;
};

/// The same in Chinese or English only.
class LocalizatioTexMesh : public LocalizatioTex {
 protected:
  bool IsTextMesh() const override { return true; }
};

}  // namespace nayvo
