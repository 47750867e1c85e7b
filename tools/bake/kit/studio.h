#pragma once

#include <optional>

#include "engine/render/bitmap.h"
#include "engine/scene/object.h"

namespace nayvo::bake {

/// How a picture of a model is taken.
struct Shot {
  int width = 256;
  int height = 256;
  float yaw = -25;   ///< Of the camera: 0 looks along +z, as the game's cameras do, and 180 meets a character's eyes.
  float pitch = 22;  ///< Positive looks down.
  Color background{0};
  float margin = .04f;  ///< Left free around the subject, as a share of the picture.
  /// What to fit into the picture. By default, the whole subject.
  std::optional<Bounds> frame = std::nullopt;
};

/// Draws the scene with the game's renderer, lit from over the camera's shoulder and framed on `subject`.
Bitmap Photograph(Object& subject, const Shot& shot);

}  // namespace nayvo::bake
