#pragma once

// The modelling kit, for a file of recipes to include. docs/content.md has a worked example.

#include "bake/frame/recipe.h"
#include "bake/kit/export.h"
#include "bake/kit/extrude.h"
#include "bake/kit/icon.h"
#include "bake/kit/occlusion.h"
#include "bake/kit/patterns.h"
#include "bake/kit/primitives.h"
#include "bake/kit/sculpt.h"
#include "bake/kit/sweep.h"
