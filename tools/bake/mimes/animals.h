#pragma once

#include "bake/animation/motion.h"

/// Her charades of animals: loops that are played on the spot, facing +z.
namespace nayvo::bake::mime {

Motion Worm();
Motion Duck();
Motion Gorilla();
Motion Kangaroo();

}  // namespace nayvo::bake::mime
