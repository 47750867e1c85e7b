#pragma once

// OpenAL Soft exports its extensions directly, so they need no look-up.
#define AL_ALEXT_PROTOTYPES
#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>
#include <AL/efx.h>
