/*
 * Runs the game as a program: it reads the options, opens the window and the sound, launches the
 * app and runs frames until the window loop returns. Any standard exception on the way ends in
 * main as one line on stderr and exit code 2.
 */
#include <algorithm>
#include <csignal>

#include "desktop/desktop_app.h"
#include "engine/app/window.h"
#include "engine/audio/audio_output.h"
#include "engine/render/texture.h"

namespace nayvo {
namespace {

constexpr int kCannotStart = 2;

void Play(const CommandLine& options) {
  // Help is looked for first, because it arrives among the unrecognised arguments that are refused
  // next.
  if (std::ranges::count(options.others, "--help") > 0) return fmt::print("usage: nayvo {}\n", CommandLine::kUsage);
  if (!options.others.empty())
    throw Error("unknown option {}; usage: nayvo {}", options.others[0], CommandLine::kUsage);
  // The app's destructor ends the session, both when the loop returns and when a later step
  // throws.
  DesktopApp app(options);
  if (!Window::HasDisplay()) throw Error("there is no display to show the game on");
  Window::Open("Nayvo?!", options.width, options.height);
  Window::SetIcon(Resources::Require<Texture>("UI/Art/app_icon")->Pixels());
  if (!AudioOutput::Open()) fmt::print("nayvo: no sound card was found; the game plays silently\n");
  app.Launch().urlOpener = Window::OpenUrl;
  Window::Run();
}

}  // namespace
}  // namespace nayvo

int main(int argc, char** argv) {
  // A dropped connection or a limit on file sizes is a failed write, not the end of the game.
  std::signal(SIGPIPE, SIG_IGN);
  std::signal(SIGXFSZ, SIG_IGN);
  try {
    nayvo::Play(nayvo::CommandLine::Parse({argv + 1, argv + argc}));
    return 0;
  } catch (const std::exception& error) {
    fmt::print(stderr, "nayvo: {}\n", error.what());
    return nayvo::kCannotStart;
  }
}
