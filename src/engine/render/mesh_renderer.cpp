/*
 * Turns a mesh, posed by joints and blend weights if it has them, into draw items for a view.
 * Prepare poses the vertices in chores, PrepareFor chooses a form of each section for one view and
 * fits the pose to it in a chore, and Submit hands out the items, first doing what those two left
 * undone. The chores of Prepare must end before anything asks for vertices or bounds, which
 * FormsFor does, and the chore of PrepareFor before Submit, since they share posed_, fitted_ and
 * prepared_.
 */
#include "engine/render/mesh_renderer.h"

#include <glm/matrix.hpp>

#include "engine/render/fitted_pose.h"
#include "engine/render/skinning.h"
#include "engine/render/surface_pass.h"
#include "engine/resources/model.h"
#include "engine/scene/fields.h"

namespace nayvo {

namespace {

/// Where an error of this length goes unseen, highlights are too small to be worth lighting by the pixel.
constexpr float kHighlightLength = 0.012f;

// Adds up cross products, each twice its triangle's area, which cancels out in the comparison. The
// first corner speaks for its whole triangle. A section with no area gives false, as 0 is not
// above 0.
bool IsMostlyGlossy(const Mesh& mesh, Mesh::Section section) {
  constexpr float kGlossy = 0.25f;
  constexpr float kShare = 0.25f;
  float area = 0;
  float glossyArea = 0;
  // Leaves out trailing indices that make no whole triangle: with 7 it takes those at 0 and 3 and
  // stops at 6.
  for (uint32_t i = section.first; i + 2 < section.first + section.count; i += 3) {
    const auto corner = [&](int k) -> const Vertex& { return mesh.vertices[mesh.indices[i + k]]; };
    const float triangle =
        glm::length(glm::cross(corner(1).position - corner(0).position, corner(2).position - corner(0).position));
    area += triangle;
    if (corner(0).finish.x >= kGlossy) glossyArea += triangle;
  }
  return glossyArea > area * kShare;
}

// The columns of a world matrix are its scaled axes. The largest is taken so that an error is
// never judged smaller than it shows.
float LargestScale(const Mat4& world) {
  return std::max({glm::length(world[0]), glm::length(world[1]), glm::length(world[2])});
}

/// The length, in a mesh's own units, that stays within the view's tolerance even at the mesh's near side.
float UnseenError(const View& view, const Mat4& world, const Bounds& bounds) {
  // GLM stores columns, so the matrix is transposed to reach its rows: row 3 gives clip w, the
  // depth that perspective divides by, and row 1 gives clip y.
  const Mat4 rows = glm::transpose(view.viewProjection);
  const float nearest =
      glm::dot(rows[3], Vec4(bounds.Center(), 1)) - glm::dot(glm::abs(Vec3(rows[3])), bounds.Size() * 0.5f);
  const float scale = LargestScale(world);
  // Pixels that one mesh unit covers at depth 1. With scale 2, a row of length 1.5 and a height of
  // 1000 that is 1500, so a tolerance of 0.5 at depth 30 allows an error of 0.01. A box that
  // reaches behind the eye gives an error of 0 or less, which no form with a positive error meets.
  const float pixelsAtDepthOne = scale * glm::length(Vec3(rows[1])) * static_cast<float>(view.height) * 0.5f;
  return pixelsAtDepthOne > 0 ? view.tolerance * nearest / pixelsAtDepthOne : 0;
}

/// Where the coarsest form of a section that stays within `error` lies in the mesh's buffers.
std::optional<Mesh::Section> Coarsest(const Mesh& mesh, size_t section, float error, bool forShadow = false) {
  std::optional<Mesh::Section> found;
  // Coarse forms are numbered as if their indices followed the mesh's own: after 300 of those,
  // forms of 120 and 60 start at 300 and 420. IndicesOf counts the same way, so the two must
  // change together.
  auto first = static_cast<uint32_t>(mesh.indices.size());
  for (const Mesh::Coarse& coarse : mesh.coarse) {
    const auto count = static_cast<uint32_t>(coarse.indices.size());
    const bool fits = coarse.section == section && coarse.error <= error && (forShadow || !coarse.shadowOnly);
    // The last form that fits wins, so a section's forms must be listed from fine to coarse.
    if (fits) found = {first, count};
    first += count;
  }
  return found;
}

/// A mesh without sections is one.
Mesh::Section SectionOf(const Mesh& mesh, size_t section) {
  return mesh.sections.empty() ? Mesh::Section{0, static_cast<uint32_t>(mesh.indices.size())} : mesh.sections[section];
}

/// The indices of a section, or of a form that Coarsest found.
std::span<const uint32_t> IndicesOf(const Mesh& mesh, Mesh::Section section) {
  auto first = static_cast<uint32_t>(mesh.indices.size());
  if (section.first < first) return std::span(mesh.indices).subspan(section.first, section.count);
  for (const Mesh::Coarse& coarse : mesh.coarse) {
    if (first == section.first) return coarse.indices;
    first += static_cast<uint32_t>(coarse.indices.size());
  }
  throw Error("no section of the mesh starts at index {}", section.first);
}

}  // namespace

NAYVO_COMPONENT(MeshRenderer);

// Later steps overwrite earlier ones: the model's materials, then "material" over all, then
// "materials" one by one. A list longer than the materials throws from at().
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
  // Must come before the joints are filled in, because SetMesh clears them.
  SetMesh(node.mesh);
  if (!node.materials.empty()) materials = node.materials;
  if (node.joints.empty()) return;
  Object* root = &GetObject();
  // Climbs one object for each ancestor of the node, as joint paths start from the top. With
  // parent 2, whose parent is 0 at the top, it climbs twice. The objects must be nested as the
  // nodes are.
  for (int above = node.parent; above >= 0; above = model.nodes[above].parent) root = &root->Child("..");
  for (const int joint : node.joints) joints_.emplace_back(root->Child(model.PathOf(joint)));
  inverseBinds_ = node.inverseBinds;
}

void MeshRenderer::SetMesh(std::shared_ptr<const Mesh> mesh) {
  mesh_ = std::move(mesh);
  bounds_ = mesh_ ? mesh_->ComputeBounds() : Bounds();
  weights_.assign(mesh_ ? mesh_->blendShapes.size() : 0, 0);
  // inverseBinds_ may stay, as it is read only alongside an entry of joints_.
  joints_.clear();
  glossy_.clear();
  // An empty posed_ makes BeginPose start afresh, even if the joints and weights equal the last
  // ones.
  posed_.clear();
  posing_.reset();
  posedBuffers_.reset();
  fitted_ = {};
}

int MeshRenderer::BlendShapeIndex(std::string_view name) const {
  // weights_ is as long as the mesh's blend shapes, and empty without a mesh, so mesh_ is not
  // touched when null. The first of equal names wins.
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
  // BlendWeight checks the index. Nothing needs marking as changed, since BeginPose compares the
  // weights themselves.
  if (BlendWeight(index) != weight) weights_[index] = weight;
}

std::vector<Mat4> MeshRenderer::JointMatrices() const {
  std::vector<Mat4> matrices;
  if (joints_.empty()) return matrices;
  const Mat4& world = GetObject().WorldMatrix();
  // A world matrix flattened to zero scale has no inverse, and the identity keeps infinities out
  // of the pose.
  const Mat4 toLocal = glm::determinant(world) != 0 ? glm::inverse(world) : Mat4(1);
  for (size_t i = 0; i < joints_.size(); ++i) {
    // Read from the right: from the mesh into the joint's space at binding, out to the world by
    // the joint as it is now, and back into this object's space. A lost joint still adds a matrix,
    // so that the indices stay in step.
    matrices.push_back(joints_[i] ? toLocal * joints_[i]->WorldMatrix() * inverseBinds_[i] : Mat4(1));
  }
  return matrices;
}

bool MeshRenderer::BeginPose() {
  std::vector<Mat4> joints = JointMatrices();
  if (!posed_.empty() && joints == posedJoints_ && weights_ == posedWeights_) return false;
  ++pose_;
  // Each run is copied as it is posed, on whichever thread poses it.
  posed_.resize(mesh_->vertices.size());
  posedJoints_ = std::move(joints);
  posedWeights_ = weights_;
  // Must follow the two assignments above: it takes the members, and the local `joints` has been
  // moved from.
  posing_.emplace(*mesh_, posedWeights_, posedJoints_);
  boundsDue_ = true;
  return true;
}

void MeshRenderer::Prepare(std::vector<Chore>& chores) {
  constexpr size_t kRun = 2048;
  if (!mesh_ || !IsDeformed() || !BeginPose()) return;
  // Rounds up: 5000 vertices make 3 runs, the last from 4096 to 5000. Each chore writes only its
  // own run and its own bounds, so they need no lock, but neither vector may be resized until they
  // are done.
  runBounds_.assign((posed_.size() + kRun - 1) / kRun, {});
  for (size_t first = 0; first < posed_.size(); first += kRun) {
    chores.emplace_back([this, first] {
      const size_t last = std::min(first + kRun, posed_.size());
      posing_->Apply(posed_, first, last);
      Bounds& bounds = runBounds_[first / kRun];
      for (size_t i = first; i < last; ++i) bounds.Add(posed_[i].position);
    });
  }
}

const std::vector<Vertex>& MeshRenderer::PosedVertices() {
  if (!mesh_) return posed_;
  if (!IsDeformed()) return mesh_->vertices;
  // After Prepare this is false unless something has moved since, and the vertices from the chores
  // stand. Otherwise the whole mesh is posed here, and the bounds of runs from an older pose are
  // dropped.
  if (BeginPose()) {
    posing_->Apply(posed_, 0, posed_.size());
    runBounds_.clear();
  }
  if (std::exchange(boundsDue_, false)) {
    bounds_ = {};
    for (const Bounds& run : runBounds_) bounds_.Add(run);
    if (runBounds_.empty()) {
      for (const Vertex& vertex : posed_) bounds_.Add(vertex.position);
    }
    runBounds_.clear();
  }
  return posed_;
}

Bounds MeshRenderer::WorldBounds() {
  // Called for its effect on bounds_, which a new pose leaves out of date.
  PosedVertices();
  return bounds_.Transformed(GetObject().WorldMatrix());
}

MeshRenderer::Forms MeshRenderer::FormsFor(const View& view) {
  Forms forms;
  forms.bounds = WorldBounds();
  const Mat4& world = GetObject().WorldMatrix();
  forms.unseen = UnseenError(view, world, forms.bounds);
  // The view's caster error is a world length, so the scale turns it into mesh units: 0.1 at scale
  // 2 is 0.05. A shadow may be coarser than what is drawn, but is never held to a stricter error.
  const float casterError = std::max(forms.unseen, view.casterError / LargestScale(world));
  for (size_t i = 0; i < std::max<size_t>(mesh_->sections.size(), 1); ++i) {
    const Mesh::Section section = SectionOf(*mesh_, i);
    forms.drawn.push_back(Coarsest(*mesh_, i, forms.unseen).value_or(section));
    forms.casters.push_back(Coarsest(*mesh_, i, casterError, true));
    if (!IsDeformed()) continue;
    // With 2 materials, section 4 takes index 1. The materials must not be empty, or the
    // subtraction wraps around; PrepareFor and Submit check that first.
    FittedPose::Need need{IndicesOf(*mesh_, forms.drawn.back()), materials[std::min(i, materials.size() - 1)].twoSided};
    // Only a view that has a shadow drawn needs the triangles that face away.
    if (view.casterError > 0) need.caster = IndicesOf(*mesh_, forms.casters.back().value_or(section));
    forms.needs.push_back(need);
  }
  // An orthographic eye is a direction, and its w of 0 keeps the object's position out of it.
  const Vec4 eye = view.orthographic ? Vec4(view.rotation * -kForward, 0) : Vec4(view.position, 1);
  forms.eye = glm::inverse(world) * eye;
  return forms;
}

/// Out of view, a posed mesh is neither fitted nor drawn, unless it may cast a shadow into view.
bool MeshRenderer::IsOutOfView(const View& view, const Forms& forms) const {
  return IsDeformed() && view.casterError == 0 && !IsVisible(forms.bounds, view.viewProjection);
}

void MeshRenderer::PrepareFor(const View& view, std::vector<Chore>& chores) {
  if (!mesh_ || materials.empty() || !IsDeformed()) return;
  // The forms are found here and only the fitting is left to the chore, which reads prepared_. It
  // must run before another PrepareFor or a Submit replaces that.
  prepared_ = {view, FormsFor(view)};
  if (IsOutOfView(view, prepared_->second)) return;
  chores.emplace_back([this] {
    const Forms& forms = prepared_->second;
    fitChanged_ |= fitted_.Fit(posed_, pose_, forms.needs, forms.eye);
  });
}

void MeshRenderer::Submit(const View& view, std::vector<DrawItem>& items) {
  if (!mesh_ || materials.empty()) return;
  const bool prepared = prepared_ && prepared_->first == view;
  const Forms forms = prepared ? std::move(prepared_->second) : FormsFor(view);
  // Forms serve one Submit, so a later one cannot draw with forms from an older pose.
  prepared_.reset();
  if (IsOutOfView(view, forms)) return;
  // A posed mesh never needs the buffers of the mesh as it was made.
  const MeshBuffers* buffers = IsDeformed() ? nullptr : &MeshBuffers::Of(*mesh_);
  if (IsDeformed()) {
    // Unless PrepareFor fitted the pose to this view already.
    fitChanged_ |= fitted_.Fit(posed_, pose_, forms.needs, forms.eye);
    if (!posedBuffers_) posedBuffers_ = std::make_unique<MeshBuffers>();
    // Uploads only when a fit has changed. The flag gathers changes with |=, so one that was not
    // uploaded, as when Submit returned early, is still pending here.
    if (std::exchange(fitChanged_, false)) {
      posedBuffers_->SetVertices(fitted_.Vertices());
      posedBuffers_->SetIndices(fitted_.Indices());
    }
    buffers = posedBuffers_.get();
  }
  const Mat4& world = GetObject().WorldMatrix();
  for (size_t i = 0; i < forms.drawn.size(); ++i) {
    // Works because i rises from 0 and SetMesh empties the list, so an entry is worked out once
    // for a mesh.
    if (i == glossy_.size()) glossy_.push_back(IsMostlyGlossy(*mesh_, SectionOf(*mesh_, i)));
    const Material& material = materials[std::min(i, materials.size() - 1)];
    const bool glossy = glossy_[i] && forms.unseen < kHighlightLength;
    // A posed mesh is drawn from its own buffers, where the ranges are those that the fit gave
    // out.
    const Mesh::Section drawn = IsDeformed() ? fitted_.Drawn(i) : forms.drawn[i];
    const std::optional<Mesh::Section> caster = IsDeformed() ? fitted_.Caster(i) : forms.casters[i];
    if (drawn.count == 0 && !caster) continue;
    // The item points at the buffers and at an element of `materials`, so neither may go or move
    // until it is drawn.
    items.push_back({buffers, drawn, &material, world, forms.bounds, glossy, caster, IsDeformed()});
  }
}

Bounds VisibleBounds(Object& object) {
  Bounds bounds;
  for (MeshRenderer* renderer : object.GetAllInChildren<MeshRenderer>()) {
    // With no renderer running, the result is an empty Bounds.
    if (renderer->IsRunning()) bounds.Add(renderer->WorldBounds());
  }
  return bounds;
}

}  // namespace nayvo
