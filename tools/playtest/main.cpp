// Plays the real game through the pointer, on a fixed step and as fast as it can.

#include <nlohmann/json.hpp>

#include <chrono>
#include <csignal>
#include <optional>

#include "desktop/desktop_app.h"
#include "engine/app/window.h"
#include "engine/audio/audio_output.h"
#include "engine/core/temporary_folder.h"
#include "engine/io/http.h"
#include "engine/io/settings.h"
#include "engine/resources/resources.h"
#include "engine/time/clock.h"
#include "engine/time/random.h"
#include "playtest/commands.h"

namespace nayvo::playtest {
namespace {

// Exit status of a run that stopped advancing, or that finished with errors counted.
constexpr int kFailed = 1;
// Exit status when an exception leaves Main, such as for a bad argument or a missing display.
constexpr int kCannotStart = 2;
// Handed to Http::Finish once play is over, before the report is printed.
constexpr float kPostingTime = 5;

struct Command {
  std::string_view name;
  void (*run)(Run&);
  /// How many numbers follow the name.
  size_t numbers = 0;
};

constexpr Command kCommands[] = {
    {"levels", PlayLevels, 2}, {"map", PlayMap},      {"screens", TourScreens},
    {"room", TourRoom, 1},     {"monkey", Monkey, 1}, {"bench", Bench},
};

// Checks the command and its arguments before the game is built, so a typing mistake is reported
// at once.
const Command& CommandOf(const Options& options) {
  for (const Command& command : kCommands) {
    if (command.name != options.words[0]) continue;
    // Called only for its throw. For "levels" it checks words 1 and 2, and the values are read
    // again by the command.
    for (size_t i = 1; i <= command.numbers; ++i) options.Number(i);
    // A map is given by name and not by number, so the check is whether its data file can be read.
    if (command.name == "map" && !(options.words.size() > 1 && Resources::Read("Map/" + options.words[1], ".json"))) {
      throw Error("map needs the name of a mini-game");
    }
    return command;
  }
  throw Error("unknown command {}", options.words[0]);
}

void SetUp(const Options& options) {
  if (!options.conf.empty())
    Settings::Overlay(Json{{"shell", {{"remoteConfig", {{"confversion", options.conf}}}}}}.dump());
  if (options.window) {
    if (!Window::HasDisplay()) throw Error("there is no display to show the game on");
    Window::Open("Nayvo playtest", options.game.width, options.game.height);
  }
  if (options.byHand) AudioOutput::Open();
  // Each frame then counts as 1/60 of a second however long it took, so a wait of half a second is
  // about 30 frames on a slow or a fast machine. A person playing by hand needs the real clock.
  if (!options.byHand) Clock::UseFixedStep(1.0 / 60);
  Random::Seed(options.seed);
}

/// False when play stopped advancing.
bool Attempt(const Command& command, Run& run) {
  try {
    command.run(run);
    return true;
  } catch (const std::exception& error) {
    fmt::print(stderr, "playtest: {}\n", error.what());
    run.pilot.Shot("stuck");
    return false;
  }
}

int Main(Options options) {
  const auto began = std::chrono::steady_clock::now();
  const Command& command = CommandOf(options);
  // Made only when used: a playtest that is killed leaves it behind.
  std::optional<TemporaryFolder> scratch;
  // Must come before the app is built from options.game. The folder is declared ahead of the app,
  // so it is destroyed after it.
  if (options.game.dataDir.empty()) options.game.dataDir = scratch.emplace().Path();

  DesktopApp app(options.game);
  SetUp(options);
  Pilot pilot(options);
  Json report = Json::object();
  // Pilot, app and report are held by reference, but the tally lives in the run itself and is read
  // from there below.
  Run run{pilot, app, {}, report};
  const bool finished = Attempt(command, run);
  pilot.album.WriteSheet();
  Http::Finish(kPostingTime);

  // Merged into what the command may have added. A key of the same name is overwritten here.
  report.update({{"levelsWon", run.tally.levelsWon},
                 {"levelsLost", run.tally.levelsLost},
                 {"dates", run.tally.dates},
                 {"errors", Errors::Count()},
                 {"gameSeconds", std::round(Clock::UnscaledTime() * 100) / 100},
                 {"wallSeconds", std::chrono::duration<double>(std::chrono::steady_clock::now() - began).count()}});
  fmt::print("{}\n", report.dump());
  // A run that reached its end still fails if any error was counted on the way.
  return finished && Errors::Count() == 0 ? 0 : kFailed;
}

}  // namespace
}  // namespace nayvo::playtest

int main(int argc, char** argv) {
  using namespace nayvo::playtest;
  // Writing to a connection that the other side has closed then returns an error instead of ending
  // the process.
  std::signal(SIGPIPE, SIG_IGN);
  try {
    return Main(Options::Parse({argv + 1, argv + argc}));
  } catch (const std::exception& error) {
    fmt::print(stderr, "playtest: {}\n", error.what());
    return kCannotStart;
  }
}
