/*
 * Turns the typed, strided bytes of a glTF accessor into a flat list of floats. ReadFloats finds
 * the buffer through the accessor and its view, checks the whole range once, and then has
 * ReadNumber convert each component. Bad indices, unknown number types and ranges outside the
 * buffer throw.
 */
#include "engine/resources/gltf_accessors.h"

#include <algorithm>
#include <cstring>
#include <limits>

#include "engine/core/error.h"

namespace nayvo::gltf {
namespace {

template <class Number>
float Read(const unsigned char* bytes, bool normalized) {
  Number number;
  // Copied rather than cast, since the bytes need not be aligned for the type.
  std::memcpy(&number, bytes, sizeof number);
  // A normalized 255 in an unsigned byte becomes 1, and 51 becomes 0.2.
  return normalized ? number / static_cast<float>(std::numeric_limits<Number>::max()) : number;
}

float ReadNumber(const unsigned char* bytes, int type, bool normalized) {
  switch (type) {
    case TINYGLTF_COMPONENT_TYPE_FLOAT: return Read<float>(bytes, false);
    case TINYGLTF_COMPONENT_TYPE_BYTE: return Read<int8_t>(bytes, normalized);
    case TINYGLTF_COMPONENT_TYPE_UNSIGNED_BYTE: return Read<uint8_t>(bytes, normalized);
    case TINYGLTF_COMPONENT_TYPE_SHORT: return Read<int16_t>(bytes, normalized);
    case TINYGLTF_COMPONENT_TYPE_UNSIGNED_SHORT: return Read<uint16_t>(bytes, normalized);
    case TINYGLTF_COMPONENT_TYPE_UNSIGNED_INT: return Read<uint32_t>(bytes, false);
    default: throw Error("numbers of type {} cannot be read", type);
  }
}

}  // namespace

std::vector<float> ReadFloats(const tinygltf::Model& file, int index, int width, float padding) {
  const tinygltf::Accessor& accessor = file.accessors.at(index);
  if (accessor.sparse.isSparse || accessor.bufferView < 0) throw Error("sparse accessors cannot be read");
  const tinygltf::BufferView& view = file.bufferViews.at(accessor.bufferView);
  const std::vector<unsigned char>& data = file.buffers.at(view.buffer).data;
  const int size = tinygltf::GetComponentSizeInBytes(accessor.componentType);
  const int stored = tinygltf::GetNumComponentsInType(accessor.type);
  const int stride = accessor.ByteStride(view);
  // Must come before the range check, where a count of 0 less 1 would wrap round.
  if (accessor.count == 0) return {};
  const size_t first = view.byteOffset + accessor.byteOffset;
  // The last element needs only its own bytes, not a full stride: 3 elements from byte 8, with a
  // stride of 16 and 12 bytes each, end at 8 + 32 + 12 = 52.
  if (size <= 0 || stored <= 0 || stride <= 0 || std::max({view.byteOffset, first, accessor.count}) > data.size() ||
      first + (accessor.count - 1) * stride + stored * size > data.size()) {
    throw Error("accessor {} lies outside its buffer", index);
  }
  // Filled with the padding first, so that three stored components read at a width of 4 leave it
  // in the fourth place.
  std::vector<float> floats(accessor.count * width, padding);
  for (size_t i = 0; i < accessor.count; ++i) {
    for (int k = 0; k < std::min(width, stored); ++k) {
      floats[i * width + k] =
          ReadNumber(&data[first + i * stride + k * size], accessor.componentType, accessor.normalized);
    }
  }
  return floats;
}

}  // namespace nayvo::gltf
