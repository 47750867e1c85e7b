#pragma once

#include <vector>

namespace nayvo {

/// Where the mix goes. While it is closed, sources keep time by the game's clock but nothing is decoded or mixed,
/// so a game without a sound card behaves the same and costs nothing.
class AudioOutput {
 public:
  static constexpr int kLoopbackRate = 44100;

  /// The system's sound card. False when there is none.
  static bool Open();
  /// A mixer without a card, whose sound is fetched with `Render`.
  static bool OpenLoopback();
  static void Close();
  static bool IsOpen();
  static bool IsLoopback();

  /// The loopback mixer's next samples, in mono.
  static std::vector<float> Render(int count);

  /// Holds every sound where it is while the app is in the background.
  static void SetPaused(bool paused);
};

}  // namespace nayvo
