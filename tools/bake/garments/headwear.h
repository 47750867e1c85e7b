#pragma once

#include "bake/garments/fabric.h"

/// Hats sit on hair that lies close to the crown: the long hair, the bob, the pigtails and the tucked hair.
namespace nayvo::bake {

/// Seats any shape as a hat. It is given standing on y = 0, and needs an inside radius of about .18 there.
void AddHat(Garment& garment, Shape hat, Vec3 tiltDegrees = {-14, 0, 0});

/// A plain round crown for `AddHat`, and a brim to join to it, whose edge hangs by `droop`.
Shape Crown(float height);
Shape Brim(float radius, float droop);
/// A ribbon around such a crown.
Shape HatBand(Tint tint);

void AddBeret(Garment& garment, Tint tint);
void AddSunHat(Garment& garment, Tint straw, Tint ribbon);
void AddPeakedCap(Garment& garment, Tint crown, Tint peak);
void AddBobbleHat(Garment& garment, Tint wool, Tint trim);
/// A round hood with an opening for the face, over `AddTuckedHair`. Its surface is about .2 from the head's centre.
void AddHood(Garment& garment, Tint cloth, Tint rim);

void AddHeadband(Garment& garment, Tint tint);
/// A flower in the hair, placed as by `Scalp`.
void AddHairFlower(Garment& garment, float around, float up, Tint petals, Tint heart = kGold);
void AddHoopEarrings(Garment& garment, Tint tint = kGold);
void AddGlasses(Garment& garment, Tint frame);

}  // namespace nayvo::bake
