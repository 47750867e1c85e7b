#pragma once

#include "engine/render/drawable.h"
#include "engine/render/fitted_pose.h"
#include "engine/render/skinning.h"

namespace nayvo {

struct Model;

/// Draws a mesh, skinned and with blend shapes if it has them. A model's nodes get one each.
///
/// In a template, "material" holds fields laid over all the materials, and "materials" a list laid over each in turn.
class MeshRenderer : public Drawable {
 public:
  /// One for each section of the mesh; the last also serves any further sections.
  std::vector<Material> materials{1};

  const std::shared_ptr<const Mesh>& GetMesh() const { return mesh_; }
  /// Takes off the skin and the blend weights of the mesh before.
  void SetMesh(std::shared_ptr<const Mesh> mesh);

  /// -1 when the mesh has no such blend shape.
  int BlendShapeIndex(std::string_view name) const;
  /// Weights run from 0 to 1. An index that the mesh lacks is an Error.
  float BlendWeight(int index) const;
  void SetBlendWeight(int index, float weight);

  /// The vertices as they are now posed, in the object's own space.
  const std::vector<Vertex>& PosedVertices();
  Bounds WorldBounds();

  /// Poses the mesh in runs of vertices.
  void Prepare(std::vector<Chore>& chores) override;
  /// Fits the pose to the view.
  void PrepareFor(const View& view, std::vector<Chore>& chores) override;
  void Submit(const View& view, std::vector<DrawItem>& items) override;

 private:
  void Load(const Fields& fields) override;
  void TakeFromModel(const Model& model, int node);
  std::vector<Mat4> JointMatrices() const;
  bool IsDeformed() const { return !joints_.empty() || !weights_.empty(); }
  /// Readies a new pose, to be applied to `posed_`, if the joints or the weights have moved.
  bool BeginPose();

  /// What a view draws of each section.
  struct Forms {
    Bounds bounds;
    float unseen = 0;
    std::vector<Mesh::Section> drawn;
    std::vector<std::optional<Mesh::Section>> casters;
    /// Of a posed mesh, for fitting it to the view: the same forms, and the eye in the mesh's own space.
    std::vector<FittedPose::Need> needs;
    Vec4 eye{0};
  };
  Forms FormsFor(const View& view);
  bool IsOutOfView(const View& view, const Forms& forms) const;
  /// What PrepareFor found, for Submit to the same view.
  std::optional<std::pair<View, Forms>> prepared_;

  std::shared_ptr<const Mesh> mesh_;
  Bounds bounds_;
  /// For each section, once it has been drawn.
  std::vector<bool> glossy_;
  std::vector<Handle<Object>> joints_;
  std::vector<Mat4> inverseBinds_;
  std::vector<float> weights_;

  /// The last pose, and what it was made from.
  std::vector<Vertex> posed_;
  std::vector<Mat4> posedJoints_;
  std::vector<float> posedWeights_;
  std::optional<Posing> posing_;
  /// Counts the poses.
  uint64_t pose_ = 0;
  FittedPose fitted_;
  /// What is fitted differs from what the buffers hold.
  bool fitChanged_ = false;
  std::unique_ptr<MeshBuffers> posedBuffers_;
  bool boundsDue_ = false;
  /// Around each run of a pose that was made in chores, until the whole is.
  std::vector<Bounds> runBounds_;
};

/// The box around every mesh that shows at or below an object.
Bounds VisibleBounds(Object& object);

}  // namespace nayvo
