/*
 * Throws the Error for following an empty handle, naming the pointer's type.
 */
#include "engine/core/handle.h"

#include "engine/core/error.h"
#include "engine/core/text.h"

namespace nayvo {

void ThrowEmptyHandle(const std::type_info& pointerType) {
  throw Error("followed an empty handle ({})", TypeName(pointerType));
}

}  // namespace nayvo
