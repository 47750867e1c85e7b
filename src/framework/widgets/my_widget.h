#pragma once

namespace nayvo {

/// The HUD widgets that wrap a part of a window's tree. Each is defined in the header of its own name.
class MyWidget {
 public:
  class EvilPro;
  class ProcessItem;
  class Mask;
};

}  // namespace nayvo
