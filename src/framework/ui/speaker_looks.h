#pragma once

#include <string>
#include <vector>

#include "engine/scene/object.h"

namespace nayvo {

/// Gives a bubble that several people share the colour and the tail of whoever a line belongs to.
class SpeakerLooks : public Component {
 public:
  /// Shows the first look that lists the line, or else the usual one, and hides the others.
  void DressFor(const std::string& textId);

 private:
  struct Look {
    Handle<Object> body;
    /// Text ids, whole or just their first digits.
    std::vector<std::string> lines;

    void Load(const Fields& fields);
  };

  void Load(const Fields& fields) override;

  Handle<Object> usual_;
  std::vector<Look> others_;
};

}  // namespace nayvo
