#pragma once

#include "engine/scene/object.h"

/// Works the pointer through Input, running the frames that it takes.
namespace nayvo::test {

/// An empty canvas.
Object& MakeCanvas();
/// The middle of a UI object's rectangle, on the screen.
Vec2 CenterOf(const Object& object);

void Tap(Vec2 screenPoint);
inline void Tap(const Object& object) { Tap(CenterOf(object)); }
/// Presses and moves in even steps, one a frame, and keeps holding.
void PressAndMove(Vec2 from, Vec2 to, int frames = 6);
void Release();

}  // namespace nayvo::test
