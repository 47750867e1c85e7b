#include <map>

#include "fuzz/fuzz.h"
#include "util/archives/simple_binary_serializer.h"

namespace nayvo {

/// A serialised object is read, or gives the default value.
void fuzz::Try(const std::string& bytes) {
  SimpleBinarySerializer::FromBytes<std::map<std::string, std::vector<std::string>>>(bytes, false);
}

}  // namespace nayvo
