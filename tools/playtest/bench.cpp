/*
 * Measures how fast the game starts, draws and simulates, and puts the results in the run's
 * report. Bench times a bare window and then the launch, and hands over to TimeScenes, which plays
 * each scene through a FrameTimer and compares its frames with a Floor. TimeCampaign comes last
 * and relies on the undrawn frames that TimeScenes leaves set in the pilot. Times for drawing are
 * reported as ratios, so that they depend less on the machine.
 */
#include <sys/resource.h>
#include <unistd.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <chrono>
#include <map>

#include "data/define.h"
#include "data/save/user_data.h"
#include "desktop/desktop_app.h"
#include "engine/app/input.h"
#include "engine/app/window.h"
#include "engine/core/files.h"
#include "engine/core/text.h"
#include "engine/render/renderer.h"
#include "engine/render/surface_pass.h"
#include "engine/scene/scene_loader.h"
#include "engine/time/clock.h"
#include "game/hub/api.h"
#include "playtest/commands.h"

namespace nayvo::playtest {
namespace {

constexpr std::array kQualityNames{"Low", "Medium", "High"};
/// Of every so many frames, one is drawn to warm up and then one at each quality.
constexpr int kSamplePeriod = 40;
constexpr int kPasses = 3;
constexpr int kBestFurniture = 4;

double Milliseconds(const Action& work) {
  const auto began = std::chrono::steady_clock::now();
  work();
  return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - began).count();
}

// Takes a copy, since it sorts. An even count gives the upper of the two middle values, so 1, 2,
// 3, 4 gives 3, and an empty list gives 0.
double Median(std::vector<double> values) {
  std::sort(values.begin(), values.end());
  return values.empty() ? 0 : values[values.size() / 2];
}

double Rounded(double value) { return std::round(value * 100) / 100; }

void Show() {
  Window::Present();
  Window::Finish();
}

/// What frames are measured against: the time to fill the screen with a picture. It is sampled between scenes too, so
/// that it sees the machine as they do, which would otherwise lend every ratio the noise of one moment.
class Floor {
 public:
  Floor() { picture_.mipmaps = false; }

  void Sample(int fills) {
    for (int i = 0; i < fills; ++i) {
      times_.push_back(Milliseconds([&] {
        target_.BeginDrawing();
        FillWith(picture_);
        Window::Finish();
      }));
    }
  }

  double Ms() const { return Median(times_); }

 private:
  const RenderTexture target_{Screen::width, Screen::height};
  Texture picture_{Bitmap(Screen::width, Screen::height, kWhite)};
  std::vector<double> times_;
};

double RssMb() {
  // The second field of statm is the resident size in pages: 51200 pages of 4096 bytes make 200
  // MB.
  const int pages = ParseInt(Split(ReadFile("/proc/self/statm").value(), " ").at(1)).value();
  return Rounded(static_cast<double>(pages) * sysconf(_SC_PAGESIZE) / (1 << 20));
}

/// Times whole frames of whatever is being played, and every frame that loads a scene or a map.
struct FrameTimer {
  void RunFrame() {
    // Frame 40 gives slot -1, the warm-up at medium quality, and frames 41 to 43 give slots 0 to
    // 2, one for each quality. The others up to 79 are stepped without being drawn, unless they
    // load something.
    const int slot = static_cast<int>(Clock::Frame() % kSamplePeriod) - 1;
    const bool sampled = slot >= 0 && slot < std::ssize(kQualityNames);
    Renderer::SetQuality(sampled ? static_cast<Quality>(slot) : Quality::Medium);
    bool loaded = false;
    const double time = Milliseconds([&] {
      FrameLoop::Step();
      // The exchange stands first so that it runs on every frame and `map` keeps up even when the
      // scene has changed as well.
      loaded = std::exchange(map, MapBase::ins) != MapBase::ins || sceneName != SceneLoader::ActiveName();
      if (loaded || sampled || slot < 0) Show();
    });
    sceneName = SceneLoader::ActiveName();
    // Only the slowest load of a subject is kept. Loading frames stay out of the samples, so the
    // medians describe steady play.
    if (loaded) loads[subject] = std::max(loads[subject], Rounded(time));
    if (sampled && !loaded) frames[subject][slot].push_back(time);
  }

  std::string subject;
  std::map<std::string, std::array<std::vector<double>, kQualityNames.size()>> frames;
  std::map<std::string, double> loads;
  Handle<MapBase> map = MapBase::ins;
  std::string sceneName = SceneLoader::ActiveName();
};

void TimeScenes(Run& run) {
  constexpr int kFillsFirst = 100, kFillsBetween = 20;
  Floor floor;
  floor.Sample(kFillsFirst);
  FrameTimer timer;
  run.pilot.runFrame = [&] { timer.RunFrame(); };
  timer.subject = "Home";
  API::LoadSceneAnysc(API::Scene::HomeScene, API::LoadHomeUi);
  run.pilot.Wait(8);
  floor.Sample(kFillsBetween);
  timer.subject = "Decorate";
  run.pilot.Tap("HomeView/con/FurnitureBtn");
  run.pilot.Wait(8);
  floor.Sample(kFillsBetween);
  for (const std::string name : Define::mapName) {
    if (name.empty()) continue;
    timer.subject = name;
    run.OpenMap(name);
    Campaign(run.pilot, run.tally).WinLevel();
    floor.Sample(kFillsBetween);
  }
  // The pilot's function refers to the local `timer`, so it has to be replaced before this
  // returns.
  run.pilot.runFrame = FrameLoop::Step;

  std::array<double, kQualityNames.size()> slowest{};
  for (const auto& [subject, samples] : timer.frames) {
    fmt::print("{:16} load {:6.1f} ms  ", subject, timer.loads[subject]);
    for (size_t i = 0; i < samples.size(); ++i) {
      // Each quality is judged by the scene with the highest median, not by an average over
      // scenes.
      slowest[i] = std::max(slowest[i], Median(samples[i]));
      fmt::print(" {} {:5.2f} ms", kQualityNames[i], Median(samples[i]));
    }
    fmt::print("\n");
    run.report["worstLoadMs"] = std::max(run.report.value("worstLoadMs", 0.0), timer.loads[subject]);
  }
  run.report["floorMs"] = Rounded(floor.Ms());
  // A slowest median of 6 ms over a floor of 2 ms is reported as 3.
  for (size_t i = 0; i < slowest.size(); ++i)
    run.report["frameRatio"][kQualityNames[i]] = Rounded(slowest[i] / floor.Ms());
}

/// Plays all the levels three times over without drawing.
void TimeCampaign(Run& run) {
  Campaign campaign(run.pilot, run.tally);
  API::LoadNextLevel();
  const double began = Clock::UnscaledTime();
  const double time = Milliseconds([&] {
    for (int pass = 0; pass < kPasses; ++pass) {
      // The goal is worked out anew for each pass from the level reached so far. With 60 levels, a
      // pass that starts at level 1 aims for level 60.
      campaign.PlayThrough(UserData::Single().currLevel() + Define::LEVEL_CNT - 1);
      // A figure that keeps growing from pass to pass points to memory that is not given back.
      run.report["rssMbAfterPass"].push_back(RssMb());
    }
  });
  // Game seconds are divided by real ones: 600 seconds played in 3000 ms give a speed of 200.
  run.report["simulationSpeed"] = std::round((Clock::UnscaledTime() - began) * 1000 / time);
}

}  // namespace

void Bench(Run& run) {
  const double bareMs = Milliseconds([&] {
    if (!run.pilot.options.window) Window::Open("Nayvo bench", Screen::width, Screen::height);
    Show();
  });
  const double gameMs = Milliseconds([&] {
    run.app.Launch();
    FrameLoop::Step();
    Show();
  });
  // The game's share is set against the bare window: 100 ms and then 300 ms give a ratio of 4.
  run.report["firstFrameRatio"] = Rounded((bareMs + gameMs) / bareMs);
  run.Furnish(kBestFurniture);
  run.pilot.runFrame = [] {
    FrameLoop::Step();
    Show();
  };
  run.AwaitLaunch();
  TimeScenes(run);
  TimeCampaign(run);
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  // Linux gives ru_maxrss in kilobytes, hence the single division.
  run.report["peakRssMb"] = usage.ru_maxrss / 1024;
}

}  // namespace nayvo::playtest
