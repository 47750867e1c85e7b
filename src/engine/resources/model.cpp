#include "engine/resources/model.h"
namespace nayvo {
std::shared_ptr<Model> Model::FromFile(const ResourceFile&) { throw Error("not a model"); }
}  // namespace nayvo
