#pragma once

#include <string_view>

#include "bake/sound/wave.h"

namespace nayvo::bake {

/// The frequency of a note name such as "A4" or "G#5". Throws on anything else.
double Hertz(std::string_view note);

// Each instrument plays one note at about full scale.

Wave Marimba(double hertz);
Wave Glockenspiel(double hertz);
Wave Ukulele(double hertz, double seconds);
Wave Bass(double hertz, double seconds);
Wave Whistle(double hertz, double seconds);

/// A muted horn that opens and closes ("wah"), sagging by `droop` semitones on the way.
Wave Horn(double hertz, double seconds, double droop = 0);

Wave Kick();

/// A burst of noise around `hertz` that dies within a few `decay`s: shakers, snaps, crunches and clicks.
Wave Burst(double hertz, double decay, unsigned seed = 1);

/// A sine that leaps from one pitch to another as it dies: bloops, pops and gulps.
Wave Bloop(double fromHertz, double toHertz, double seconds);

}  // namespace nayvo::bake
