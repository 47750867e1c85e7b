#pragma once

#include "engine/scene/component.h"

namespace nayvo {

/// Uses the frames behind a loading screen to get resources ready, one a frame, so that later scenes open without a
/// hitch. In a template, "parsed" lists templates to read, "textures" images to send to the graphics card, and "drawn"
/// templates to make and draw once out of sight, which also compiles their shaders. With no window it only reads.
class Preloader : public Component {
 private:
  void Load(const Fields& fields) override;
  void OnFirstFrame() override { Start(Run()); }
  Routine Run();

  std::vector<std::string> drawn_;
  std::vector<std::string> parsed_;
  std::vector<std::string> textures_;
};

}  // namespace nayvo
