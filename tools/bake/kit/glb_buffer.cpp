/*
 * Packs arrays one after another into the document's single buffer and describes each with a view
 * and, for typed data, an accessor. Every typed array passes through `AddAccessor` to `AddBytes`,
 * and the indices returned are what the rest of the document refers to.
 */
#include "bake/kit/glb_buffer.h"

namespace nayvo::bake {

int GlbBuffer::AddBytes(std::string_view bytes) {
  constexpr size_t kAlignment = 4;
  std::vector<unsigned char>& data = document_.buffers[0].data;
  tinygltf::BufferView& view = document_.bufferViews.emplace_back();
  view.buffer = 0;
  view.byteOffset = data.size();
  view.byteLength = bytes.size();
  data.insert(data.end(), bytes.begin(), bytes.end());
  // Padding lets the next view start at a multiple of 4, as glTF asks for floats. Five bytes take
  // up eight, while the view's length stays 5.
  data.resize((data.size() + kAlignment - 1) / kAlignment * kAlignment);
  return static_cast<int>(document_.bufferViews.size()) - 1;
}

int GlbBuffer::AddAccessor(std::string_view bytes, size_t count, int type, int component) {
  tinygltf::Accessor& accessor = document_.accessors.emplace_back();
  accessor.bufferView = AddBytes(bytes);
  accessor.count = count;
  accessor.type = type;
  accessor.componentType = component;
  return static_cast<int>(document_.accessors.size()) - 1;
}

int GlbBuffer::AddPositions(const std::vector<Vec3>& positions) {
  Bounds bounds;
  // Taken from the values as stored, so positions must be mirrored before they come here.
  for (const Vec3 position : positions) bounds.Add(position);
  const int index = Add(positions, TINYGLTF_TYPE_VEC3);
  document_.accessors[index].minValues = {bounds.min.x, bounds.min.y, bounds.min.z};
  document_.accessors[index].maxValues = {bounds.max.x, bounds.max.y, bounds.max.z};
  return index;
}

int GlbBuffer::AddTimes(const std::vector<float>& times) {
  const int index = Add(times, TINYGLTF_TYPE_SCALAR);
  // The first and last stand for the least and greatest, so the times must be in rising order and
  // not empty.
  document_.accessors[index].minValues = {times.front()};
  document_.accessors[index].maxValues = {times.back()};
  return index;
}

}  // namespace nayvo::bake
