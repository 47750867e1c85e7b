#include <gtest/gtest.h>

#include "engine/audio/audio_source.h"
#include "engine/cutscene/director.h"
#include "engine/scene/scene.h"
#include "framework/camera/camera_controller.h"
#include "framework/camera/viewchange.h"
#include "framework/msg_handle.h"
#include "support/frames.h"

namespace nayvo {
namespace {

using namespace test;

Object& MakeCamera() {
  return Make(
      R"({"name": "Eye", "rotation": [0, 10, 0], "Camera": {}, "CameraController": {}, "components": {"viewchange": {}}})");
}

TEST(CameraController, FliesThroughItsPointsTheShortWayAndCompletesOnce) {
  const Object& camera = MakeCamera();
  int completions = 0;
  CameraController::TweenCamera(std::vector<CameraPoint>{}, [&] { ++completions; });
  EXPECT_EQ(completions, 1);

  CameraController::TweenCamera({{{4, 0, 0}, {0, 350, 0}, 20, 1}, {{4, 4, 0}, {0, 350, 0}, 20, 1}},
                                [&] { ++completions; });
  RunSeconds(0.5f);
  EXPECT_NEAR(camera.Euler().y, 355, 0.1);
  RunSeconds(1);
  EXPECT_CLOSE(camera.Position(), Vec3(4, 3, 0), 0.01f);
  EXPECT_TRUE(CameraController::isPlayMoveTween);
  RunSeconds(1);
  EXPECT_EQ(completions, 2);
  EXPECT_FALSE(CameraController::isPlayMoveTween);
  EXPECT_EQ(camera.Require<Camera>().fieldOfView, 60);
}

TEST(ViewChange, MorphsOnceHoweverOftenItIsAsked) {
  const Object& object = MakeCamera();
  const auto& camera = object.Require<Camera>();
  object.Require<viewchange>().Change(1);
  RunSeconds(0.25f);
  EXPECT_NEAR(camera.ProjectionMatrix()[3][3], 0.5, 0.01) << "the square root of a quarter";
  object.Require<viewchange>().Change(0.5f);
  RunSeconds(0.3f);
  EXPECT_TRUE(camera.orthographic);
  RunSeconds(2);
  EXPECT_TRUE(camera.orthographic);
  EXPECT_EQ(camera.ProjectionMatrix()[3][3], 1);
}

TEST(CutsceneClips, BlendTheCameraAndWaitAtAPause) {
  const Object& camera = MakeCamera();
  Resources::AddFile("Plot.json", R"({"tracks": [
      {"kind": "CameraTrackTrack", "binding": "/Eye", "clips": [
          {"kind": "CameraClipAsset", "duration": 2, "pos": [2, 0, 0], "size": 2},
          {"kind": "CameraClipAsset", "start": 1, "duration": 2, "pos": [6, 0, 0], "size": 4}]},
      {"clips": [{"kind": "CutscenePauseClip", "start": 1.49, "directorReference": "/Stage"},
                 {"kind": "CutsceneOverClip", "start": 2}]}]})");
  auto& director = Make(R"({"name": "Stage", "Director": {"cutscene": "Plot"}})").Require<Director>();
  director.Play();
  RunSeconds(5);
  EXPECT_NEAR(camera.Position().x, 4, 0.01);
  EXPECT_NEAR(camera.Require<Camera>().orthographicSize, 3, 0.01);
  director.speed = 1;
  RunSeconds(2);
  EXPECT_FALSE(director.IsPlaying());
  EXPECT_NEAR(camera.Position().x, 6, 0.01);
}

TEST(CutsceneClips, APauseBoundToNoDirectorFreezesNothing) {
  Resources::AddFile("Plot.json", R"({"tracks": [{"clips": [
      {"kind": "CutscenePauseClip", "start": 0.5},
      {"kind": "CutscenePauseClip", "start": 1, "directorReference": "/Nobody"},
      {"kind": "CutsceneOverClip", "start": 2}]}]})");
  auto& director = Make(R"({"Director": {"cutscene": "Plot"}})").Require<Director>();
  director.Play();
  RunSeconds(3);
  EXPECT_FALSE(director.IsPlaying());
}

TEST(CutsceneClips, SpeakThroughTheGameButBringTheirOwnVoiceToAPreview) {
  Resources::AddFile("Plot.json", R"({"tracks": [{"clips": [
      {"kind": "TrackAssets", "type": "Voice", "param": "SFX:win", "duration": 1},
      {"kind": "TrackAssets", "type": "Talk", "param": "12:2", "start": 1, "duration": 1},
      {"kind": "TrackAssets", "type": "Talk", "param": "13", "start": 2, "duration": 1}]}]})");
  auto& director = Make(R"({"Director": {"cutscene": "Plot"}})").Require<Director>();
  std::string said;
  MsgHandle::Instance().Add(
      Define::Msg::TALK_By_TalkTemplete_WithTime, &director,
      [&](const std::string& key, Vec3, float seconds) { said += fmt::format("{}/{} ", key, seconds); });
  for (const bool preview : {false, true}) {
    director.preview = preview;
    director.Play();
    RunSeconds(0.1f);
    const Handle<AudioSource> voice = Scene::FindComponent<AudioSource>();
    EXPECT_EQ(voice && voice->IsPlaying(), preview);
    RunSeconds(3);
    EXPECT_FALSE(voice);
    EXPECT_EQ(said, "12/2 13/0 ");
  }
}

}  // namespace
}  // namespace nayvo
