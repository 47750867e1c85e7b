#pragma once

#include "bake/animation/motion.h"

/// Her charades of people: loops that are played on the spot, facing +z.
namespace nayvo::bake::mime {

Motion HorseDance();
Motion Thief();
Motion Yoga();
Motion Zombie();

}  // namespace nayvo::bake::mime
