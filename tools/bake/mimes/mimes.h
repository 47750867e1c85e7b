#pragma once

#include "bake/animation/motion.h"
#include "bake/animation/poses.h"

/// Her charades, as loops that are played on the spot, facing +z.
namespace nayvo::bake::mime {

Motion Worm();
Motion Duck();
Motion Gorilla();
Motion Kangaroo();

Motion HorseDance();
Motion Thief();
Motion Yoga();
Motion Zombie();

}  // namespace nayvo::bake::mime
