/*
 * Checks camera flights, the change of projection, and cutscene clips that move the camera, pause,
 * speak or set animator triggers. The cutscene tests register a "Plot" as JSON, create a Director
 * that refers to it, play it and let simulated time run to chosen moments. Clips find their
 * targets by object name or path, so the names in the JSON must match those of the objects made.
 * Messages go through the shared MsgHandle, where each listener is tied to an owner.
 */
#include <gmock/gmock.h>

#include "engine/animation/animator.h"
#include "engine/audio/audio_source.h"
#include "engine/cutscene/director.h"
#include "engine/scene/scene.h"
#include "framework/camera/camera_controller.h"
#include "framework/camera/viewchange.h"
#include "framework/common.h"
#include "framework/msg_handle.h"
#include "host/sound/vk_sound_2d.h"
#include "support/frames.h"

namespace nayvo {
namespace {

using namespace test;
using testing::ElementsAre;

// The name matters: the camera tracks below are bound to "/Eye". The starting yaw of 10 gives the
// flight test an angle from which the short way crosses zero.
Object& MakeCamera() {
  return Make(
      R"({"name": "Eye", "rotation": [0, 10, 0], "Camera": {}, "CameraController": {}, "components": {"viewchange": {}}})");
}

TEST(CameraController, FliesThroughItsPointsTheShortWayAndCompletesOnce) {
  const Object& camera = MakeCamera();
  int completions = 0;
  // With no points there is nothing to wait for, so the callback must run at once, before any
  // frame.
  CameraController::TweenCamera(std::vector<CameraPoint>{}, [&] { ++completions; });
  EXPECT_EQ(completions, 1);

  CameraController::TweenCamera({{{4, 0, 0}, {0, 350, 0}, 20, 1}, {{4, 4, 0}, {0, 350, 0}, 20, 1}},
                                [&] { ++completions; });
  RunSeconds(0.5f);
  // From 10 to 350 the short way is 20 degrees backwards. Half a second into a one-second leg, the
  // easing has covered three quarters of it: 10 - 15 = -5, read as 355. The second leg shows the
  // same curve, with y at 3 of 4 after its first half.
  EXPECT_NEAR(camera.Euler().y, 355, 0.1);
  RunSeconds(1);
  EXPECT_CLOSE(camera.Position(), Vec3(4, 3, 0), 0.01f);
  EXPECT_TRUE(CameraController::isPlayMoveTween);
  RunSeconds(1);
  // One completion comes from the empty list and one from the whole flight, not one for each
  // point.
  EXPECT_EQ(completions, 2);
  EXPECT_FALSE(CameraController::isPlayMoveTween);
  // The 20 given with each point must not end up as the field of view.
  EXPECT_EQ(camera.Require<Camera>().fieldOfView, 60);
}

TEST(ViewChange, MorphsOnceHoweverOftenItIsAsked) {
  const Object& object = MakeCamera();
  const auto& camera = object.Require<Camera>();
  object.Require<viewchange>().Change(1);
  RunSeconds(0.25f);
  // This matrix element is 0 for a perspective projection and 1 for an orthographic one, so it
  // shows how far the morph has got.
  EXPECT_NEAR(camera.ProjectionMatrix()[3][3], 0.5, 0.01) << "the square root of a quarter";
  // Asked again in the middle of the morph. Were this taken as a new change, the camera could turn
  // back to perspective; it has to end, and stay, orthographic.
  object.Require<viewchange>().Change(0.5f);
  RunSeconds(0.3f);
  EXPECT_TRUE(camera.orthographic);
  RunSeconds(2);
  EXPECT_TRUE(camera.orthographic);
  EXPECT_EQ(camera.ProjectionMatrix()[3][3], 1);
}

TEST(CutsceneClips, BlendTheCameraAndWaitAtAPause) {
  const Object& camera = MakeCamera();
  // The two camera clips overlap from second 1 to 2. The pause at 1.49 takes hold on the frame
  // near 1.5, where both weigh the same: x is (2 + 6) / 2 = 4 and the size (2 + 4) / 2 = 3.
  Resources::AddFile("Plot.json", R"({"tracks": [
      {"kind": "CameraTrackTrack", "binding": "/Eye", "clips": [
          {"kind": "CameraClipAsset", "duration": 2, "pos": [2, 0, 0], "size": 2},
          {"kind": "CameraClipAsset", "start": 1, "duration": 2, "pos": [6, 0, 0], "size": 4}]},
      {"clips": [{"kind": "CutscenePauseClip", "start": 1.49, "directorReference": "/Stage"},
                 {"kind": "CutsceneOverClip", "start": 2}]}]})");
  auto& director = Make(R"({"name": "Stage", "Director": {"cutscene": "Plot"}})").Require<Director>();
  director.Play();
  // Much longer than the cutscene, so the halfway values below can only be seen if the pause
  // holds.
  RunSeconds(5);
  EXPECT_NEAR(camera.Position().x, 4, 0.01);
  EXPECT_NEAR(camera.Require<Camera>().orthographicSize, 3, 0.01);
  // Restoring the speed is enough to resume. About 1.5 seconds are left, and the second clip is
  // then alone and puts x at 6.
  director.speed = 1;
  RunSeconds(2);
  EXPECT_FALSE(director.IsPlaying());
  EXPECT_NEAR(camera.Position().x, 6, 0.01);
}

TEST(CutsceneClips, APauseBoundToNoDirectorFreezesNothing) {
  // The first pause names no director and the second names an object that does not exist. Neither
  // may stop the director that plays them, so three seconds are enough to finish.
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
  // A Talk parameter is a key with optional seconds after a colon: "12:2" is sent as 12 and 2,
  // while "13" is sent with 0 seconds.
  Resources::AddFile("Plot.json", R"({"tracks": [{"clips": [
      {"kind": "TrackAssets", "type": "Voice", "param": "SFX:win", "duration": 1},
      {"kind": "TrackAssets", "type": "Talk", "param": "12:2", "start": 1, "duration": 1},
      {"kind": "TrackAssets", "type": "Talk", "param": "13", "start": 2, "duration": 1}]}]})");
  auto& director = Make(R"({"Director": {"cutscene": "Plot"}})").Require<Director>();
  std::string said;
  MsgHandle::Instance().Add(
      Define::Msg::TALK_By_TalkTemplete_WithTime, &director,
      [&](const std::string& key, Vec3, float seconds) { said += fmt::format("{}/{} ", key, seconds); });
  Object::Create("Host").Add<VkSound2D>();
  for (const bool preview : {false, true}) {
    director.preview = preview;
    director.Play();
    RunSeconds(0.1f);
    // In normal play no such object exists and the handle is empty. In a preview it must be gone
    // once the clip is over, which the same handle shows by turning false.
    const Handle<Object> voice = Scene::Find("voice");
    EXPECT_EQ(voice && voice->Require<AudioSource>().IsPlaying(), preview);
    EXPECT_EQ(Common::IsPlaySoundEffect("SFX:win"), !preview) << "a preview plays it by itself";
    RunSeconds(3);
    EXPECT_FALSE(voice);
    // The text is not cleared between the two runs, so finding it unchanged after the preview
    // proves that a preview sends no talk messages.
    EXPECT_EQ(said, "12/2 13/0 ");
  }
}

// A director with a puppet below it, whose controller fades to a state of a trigger's name, and a prop without an
// animator.
Director& MakeStage(const std::string& tracks) {
  // The wave state reuses the looping stand clip, so only the state's name tells the two apart.
  // Bow plays once, carries the events that AniEvent turns into messages, and returns to stand.
  Resources::AddFile("stand.json", R"({"loops": true, "duration": 1})");
  Resources::AddFile("bow.json", R"({"duration": 1, "events": [{"time": 0.1, "method": "FlyOver"},
      {"time": 0.2, "method": "GetEnti"}, {"time": 0.3, "method": "AIStartAdditionScore"},
      {"time": 0.4, "method": "AIPutTheBottleOnTheGround"}]})");
  Resources::AddFile("puppet.json", R"({"default": "stand",
      "states": {"stand": "stand", "wave": "stand", "bow": {"clip": "bow", "next": "stand"}}})");
  Resources::AddFile("Plot.json", R"({"tracks": )" + tracks + "}");
  return Make(R"({"Director": {"cutscene": "Plot"}, "children": [
      {"name": "Puppet", "Animator": {"controller": "puppet"}, "AniEvent": {}}, {"name": "Prop"}]})")
      .Require<Director>();
}

TEST(CutsceneClips, SetTriggersOnTheAnimatorTheirTrackIsBoundTo) {
  Director& director = MakeStage(R"([
      {"kind": "AnimatorTriggerTrack", "binding": "Puppet", "clips": [
          {"kind": "AnimatorTriggerClip", "TriggerName": "wave", "start": 0.5, "duration": 0.5},
          {"kind": "AnimatorTriggerClip", "TriggerName": "bow", "start": 1.5, "duration": 0.5}]},
      {"kind": "AnimatorTriggerTrack", "binding": "Prop", "clips": [
          {"kind": "AnimatorTriggerClip", "TriggerName": "bow", "duration": 1}]},
      {"kind": "AnimatorTriggerTrack", "clips": [{"kind": "AnimatorTriggerClip", "TriggerName": "bow", "duration": 1}]}])");
  const auto& puppet = director.GetObject().Require<Animator>("Puppet");
  director.Play();
  std::string states;
  // The samples fall at 0.25, 1 and 1.75 seconds, either side of the triggers at 0.5 and 1.5. Bow
  // lasts a second, so the last sample still finds it. The other two tracks would fire at 0 and
  // spoil the first sample.
  for (const float wait : {0.25f, 0.75f, 0.75f}) {
    RunSeconds(wait);
    states += puppet.StateName() + " ";
  }
  EXPECT_EQ(states, "stand wave bow ") << "the tracks without an animator fire nothing";
}

TEST(AniEvent, TurnsTheEventsOfAClipThatACutsceneStartsIntoMessages) {
  Director& director = MakeStage(R"([{"kind": "AnimatorTriggerTrack", "binding": "Puppet", "clips": [
      {"kind": "AnimatorTriggerClip", "TriggerName": "bow", "start": 0.5, "duration": 1}]}])");
  std::vector<int> heard;
  // Declared after the list that the callbacks write to, so the listeners' owner is destroyed
  // before the list.
  const Tracked listening;
  for (const Define::Msg id : {Define::Msg::Show_Evil_Eff, Define::Msg::GetEnti, Define::Msg::AIShakeAndAddScore,
                               Define::Msg::AIPutBottleDown}) {
    MsgHandle::Instance().Add(id, &listening, [&heard, id] { heard.push_back(static_cast<int>(id)); });
  }
  director.Play();
  // Stops as the trigger is due. The clip's first event comes 0.1 seconds into it, so nothing may
  // have been heard yet.
  RunSeconds(0.5f);
  EXPECT_THAT(heard, ElementsAre());
  RunSeconds(1.5f);
  // The messages arrive in the order of the clip's events, at 0.1 to 0.4 seconds. The numbers also
  // pin the values of the message ids.
  EXPECT_THAT(heard, ElementsAre(14, 23, 36, 37));
}

}  // namespace
}  // namespace nayvo
