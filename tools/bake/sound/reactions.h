#pragma once

#include "bake/sound/speech.h"

namespace nayvo::bake {

// What both of the couple do at the table, each in their own voice.

/// A bite, three chews and a gulp.
Wave Munch(const Speaker& speaker);

/// "Bleh!", tongue out.
Wave Bleh(const Speaker& speaker);

/// "Ugh. Eww!"
Wave Eww(const Speaker& speaker);

/// A yelp, some panting and a hiss of steam.
Wave TooSpicy(const Speaker& speaker);

}  // namespace nayvo::bake
