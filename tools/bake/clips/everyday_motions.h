#pragma once

#include "bake/animation/motion.h"
#include "bake/animation/poses.h"

/// Motions that suit anyone, anywhere.
namespace nayvo::bake::motion {

/// Stands easy, shifting weight and glancing about.
Motion Idle();
/// On the spot, at the pace of 1.1 metres a second.
Motion Walk();
/// Chats with the hands, starting from any stance.
Motion Speak(const Pose& rest = stance::Easy());
Motion Wave(const Pose& rest = stance::Easy());
/// Twirls once and strikes a pose.
Motion ShowOff();
/// Jumps for joy.
Motion Cheer();
/// Laughs behind a hand.
Motion Giggle(const Pose& rest = stance::Easy());
/// Sags with a sigh.
Motion Slump(const Pose& rest = stance::Easy());
/// Sobs into both fists.
Motion Cry(const Pose& rest = stance::Easy());
/// Stamps, then folds the arms and looks away.
Motion Sulk();

}  // namespace nayvo::bake::motion
