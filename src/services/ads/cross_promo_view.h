#pragma once

#include <memory>

#include "engine/scene/component.h"

namespace nayvo {

/// Holds the binding to the small promotion that the shell can draw over the game. Only the store's channel has
/// one; without it nothing is ever ready or shown.
class CrossPromoView : public Component {
 public:
  class CrossPromoInterface {
   public:
    virtual ~CrossPromoInterface() = default;
    virtual bool IsReady() = 0;
    virtual void Show(float x, float y, float width, float height, float rotation) = 0;
    virtual void Hide() = 0;
  };

  /// The shell's class for the view.
  static constexpr const char* kViewClass = "com.torvane.utils.AppLovinCrossPromo";

  static inline Handle<CrossPromoView> Instance;
  /// Made in the holder's first frame.
  std::unique_ptr<CrossPromoInterface> CrossPromoImpl;

  static void Init();

  bool IsReady() const { return CrossPromoImpl && CrossPromoImpl->IsReady(); }
  /// The place is in shares of the screen, from its bottom left.
  void Show(float x, float y, float width, float height, float rotation);
  void Hide();

 private:
  void OnFirstFrame() override;
};

}  // namespace nayvo
