#include "support/probe.h"

namespace nayvo::test {

NAYVO_COMPONENT(Probe);

}  // namespace nayvo::test
