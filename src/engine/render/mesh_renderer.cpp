#include "engine/render/mesh_renderer.h"

#include <glm/matrix.hpp>

#include "engine/render/skinning.h"
#include "engine/resources/model.h"
#include "engine/scene/fields.h"

namespace nayvo {

namespace {

/// Where an error of this length goes unseen, highlights are too small to be worth lighting by the pixel.
constexpr float kHighlightLength = 0.012f;

bool IsMostlyGlossy(const Mesh& mesh, Mesh::Section section) {
  constexpr float kGlossy = 0.25f;
  constexpr float kShare = 0.25f;
  float area = 0;
  float glossyArea = 0;
  for (uint32_t i = section.first; i + 2 < section.first + section.count; i += 3) {
    const auto corner = [&](int k) -> const Vertex& { return mesh.vertices[mesh.indices[i + k]]; };
    const float triangle =
        glm::length(glm::cross(corner(1).position - corner(0).position, corner(2).position - corner(0).position));
    area += triangle;
    if (corner(0).finish.x >= kGlossy) glossyArea += triangle;
  }
  return glossyArea > area * kShare;
}

float LargestScale(const Mat4& world) {
  return std::max({glm::length(world[0]), glm::length(world[1]), glm::length(world[2])});
}

/// The length, in a mesh's own units, that stays within the view's tolerance even at the mesh's near side.
float UnseenError(const View& view, const Mat4& world, const Bounds& bounds) {
  const Mat4 rows = glm::transpose(view.viewProjection);
  const float nearest =
      glm::dot(rows[3], Vec4(bounds.Center(), 1)) - glm::dot(glm::abs(Vec3(rows[3])), bounds.Size() * 0.5f);
  const float scale = LargestScale(world);
  const float pixelsAtDepthOne = scale * glm::length(Vec3(rows[1])) * static_cast<float>(view.height) * 0.5f;
  return pixelsAtDepthOne > 0 ? view.tolerance * nearest / pixelsAtDepthOne : 0;
}

/// Where the coarsest form of a section that stays within `error` lies in the mesh's buffers.
std::optional<Mesh::Section> Coarsest(const Mesh& mesh, size_t section, float error, bool forShadow = false) {
  std::optional<Mesh::Section> found;
  auto first = static_cast<uint32_t>(mesh.indices.size());
  for (const Mesh::Coarse& coarse : mesh.coarse) {
    const auto count = static_cast<uint32_t>(coarse.indices.size());
    const bool fits = coarse.section == section && coarse.error <= error && (forShadow || !coarse.shadowOnly);
    if (fits) found = {first, count};
    first += count;
  }
  return found;
}

}  // namespace

NAYVO_COMPONENT(MeshRenderer);

void MeshRenderer::Load(const Fields& fields) {
  if (const auto model = fields.Get<std::shared_ptr<Model>>("model")) TakeFromModel(*model, fields.Get<int>("node"));
  for (Material& material : materials) fields.Read("material", material);
  if (const auto each = fields.Member("materials")) {
    size_t index = 0;
    for (const Fields& item : each->Items()) item.Into(materials.at(index++));
  }
}

void MeshRenderer::TakeFromModel(const Model& model, int index) {
  const Model::Node& node = model.nodes.at(index);
  SetMesh(node.mesh);
  if (!node.materials.empty()) materials = node.materials;
  if (node.joints.empty()) return;
  Object* root = &GetObject();
  for (int above = node.parent; above >= 0; above = model.nodes[above].parent) root = &root->Child("..");
  for (const int joint : node.joints) joints_.emplace_back(root->Child(model.PathOf(joint)));
  inverseBinds_ = node.inverseBinds;
}

void MeshRenderer::SetMesh(std::shared_ptr<const Mesh> mesh) {
  mesh_ = std::move(mesh);
  bounds_ = mesh_ ? mesh_->ComputeBounds() : Bounds();
  weights_.assign(mesh_ ? mesh_->blendShapes.size() : 0, 0);
  joints_.clear();
  glossy_.clear();
  posed_.clear();
  posing_.reset();
  posedBuffers_.reset();
}

int MeshRenderer::BlendShapeIndex(std::string_view name) const {
  for (size_t i = 0; i < weights_.size(); ++i) {
    if (mesh_->blendShapes[i].name == name) return static_cast<int>(i);
  }
  return -1;
}

float MeshRenderer::BlendWeight(int index) const {
  if (index < 0 || index >= std::ssize(weights_))
    throw Error("\"{}\" has no blend shape {}", GetObject().Path(), index);
  return weights_[index];
}

void MeshRenderer::SetBlendWeight(int index, float weight) {
  if (BlendWeight(index) != weight) weights_[index] = weight;
}

std::vector<Mat4> MeshRenderer::JointMatrices() const {
  std::vector<Mat4> matrices;
  if (joints_.empty()) return matrices;
  const Mat4& world = GetObject().WorldMatrix();
  const Mat4 toLocal = glm::determinant(world) != 0 ? glm::inverse(world) : Mat4(1);
  for (size_t i = 0; i < joints_.size(); ++i) {
    matrices.push_back(joints_[i] ? toLocal * joints_[i]->WorldMatrix() * inverseBinds_[i] : Mat4(1));
  }
  return matrices;
}

bool MeshRenderer::BeginPose() {
  std::vector<Mat4> joints = JointMatrices();
  if (!posed_.empty() && joints == posedJoints_ && weights_ == posedWeights_) return false;
  posed_ = mesh_->vertices;
  posedJoints_ = std::move(joints);
  posedWeights_ = weights_;
  posing_.emplace(*mesh_, posedWeights_, posedJoints_);
  boundsDue_ = true;
  poseSent_ = false;
  return true;
}

void MeshRenderer::Prepare(std::vector<Chore>& chores) {
  constexpr size_t kRun = 2048;
  if (!mesh_ || !IsDeformed() || !BeginPose()) return;
  for (size_t first = 0; first < posed_.size(); first += kRun)
    chores.emplace_back([this, first] { posing_->Apply(posed_, first, std::min(first + kRun, posed_.size())); });
}

const std::vector<Vertex>& MeshRenderer::PosedVertices() {
  if (!mesh_) return posed_;
  if (!IsDeformed()) return mesh_->vertices;
  if (BeginPose()) posing_->Apply(posed_, 0, posed_.size());
  if (std::exchange(boundsDue_, false)) {
    bounds_ = {};
    for (const Vertex& vertex : posed_) bounds_.Add(vertex.position);
  }
  return posed_;
}

Bounds MeshRenderer::WorldBounds() {
  PosedVertices();
  return bounds_.Transformed(GetObject().WorldMatrix());
}

void MeshRenderer::Submit(const View& view, std::vector<DrawItem>& items) {
  if (!mesh_ || materials.empty()) return;
  const Bounds bounds = WorldBounds();
  if (IsDeformed() && !std::exchange(poseSent_, true)) {
    if (!posedBuffers_) (posedBuffers_ = std::make_unique<MeshBuffers>())->SetIndices(*mesh_);
    posedBuffers_->SetVertices(posed_);
  }
  const MeshBuffers* buffers = IsDeformed() ? posedBuffers_.get() : &MeshBuffers::Of(*mesh_);
  const Mat4& world = GetObject().WorldMatrix();
  const float unseen = UnseenError(view, world, bounds);
  const float casterError = std::max(unseen, view.casterError / LargestScale(world));
  for (size_t i = 0; i < std::max<size_t>(mesh_->sections.size(), 1); ++i) {
    const Mesh::Section whole{0, static_cast<uint32_t>(mesh_->indices.size())};
    const Mesh::Section section = mesh_->sections.empty() ? whole : mesh_->sections[i];
    if (i == glossy_.size()) glossy_.push_back(IsMostlyGlossy(*mesh_, section));
    const Material& material = materials[std::min(i, materials.size() - 1)];
    const bool glossy = glossy_[i] && unseen < kHighlightLength;
    items.push_back({buffers, Coarsest(*mesh_, i, unseen).value_or(section), &material, world, bounds, glossy,
                     Coarsest(*mesh_, i, casterError, true), IsDeformed()});
  }
}

Bounds VisibleBounds(Object& object) {
  Bounds bounds;
  for (MeshRenderer* renderer : object.GetAllInChildren<MeshRenderer>()) {
    if (renderer->IsRunning()) bounds.Add(renderer->WorldBounds());
  }
  return bounds;
}

}  // namespace nayvo
