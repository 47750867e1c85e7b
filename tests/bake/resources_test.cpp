#include "engine/resources/resources.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <filesystem>

#include "data/tables/sound_template.h"
#include "data/tables/talk_template.h"
#include "engine/animation/animator_controller.h"
#include "engine/audio/audio_clip.h"
#include "engine/core/registry.h"
#include "engine/cutscene/cutscene.h"
#include "engine/resources/model.h"
#include "engine/scene/template.h"

namespace nayvo {
namespace {

namespace fs = std::filesystem;

bool IsTemplate(const Json& json) {
  for (const auto& [key, value] : json.items()) {
    if (key == "children" || key == "model" || key == "overrides" || Registry<Component>::Has(key)) return true;
  }
  return false;
}

/// A tree or a cut-scene that names an unknown sound or line would only be silent.
void ExpectKnownCues(const Json& json, const std::string& path) {
  if (!json.is_structured()) return;
  for (const Json& part : json) ExpectKnownCues(part, path);
  const auto is = [&](const char* field, const char* value) { return json.contains(field) && json[field] == value; };
  if (is("kind", "SoundTask") || is("type", "Voice")) {
    const std::string key = json.value("key", json.value("param", ""));
    EXPECT_TRUE(SoundTemplate::Tem(key)) << path << " plays " << key;
  } else if (is("type", "Talk")) {
    const std::string cue = json.value("param", "");
    EXPECT_TRUE(TalkTemplate::Tem(cue.substr(0, cue.find(':')))) << path << " says " << cue;
  }
}

void LoadJson(const std::string& path) {
  const Json json = Resources::Read(path, ".json").value().ParseJson();
  ExpectKnownCues(json, path);
  if (json.contains("states")) {
    const auto controller = Resources::Require<AnimatorController>(path);
    for (const auto& [name, state] : controller->states) state.Clip();
  } else if (json.contains("channels")) {
    Resources::Require<AnimationClip>(path);
  } else if (json.contains("tracks")) {
    Resources::Require<Cutscene>(path);
  } else if (IsTemplate(json)) {
    Resources::Require<Template>(path);
  }
}

void Load(const std::string& path, const fs::path& extension) {
  if (extension == ".glb") Resources::Require<Model>(path);
  if (extension == ".png") Resources::Require<Texture>(path)->Pixels();
  if (extension == ".ogg") Resources::Require<AudioClip>(path);
  if (extension == ".json") LoadJson(path);
}

TEST(BakedResources, CoarseFormsHaveFarFewerTrianglesAndNearlyTheSameOutline) {
  const auto sofa = Resources::Require<Model>("Props/CoupleSofa");
  const Mesh& mesh = *std::ranges::find_if(sofa->nodes, [](const Model::Node& node) { return !!node.mesh; })->mesh;
  ASSERT_FALSE(mesh.coarse.empty());
  const Mesh::Coarse& coarsest = mesh.coarse.back();
  const auto [first, count] = mesh.sections.at(coarsest.section);
  EXPECT_LT(coarsest.indices.size(), count * 0.7);
  Bounds full, coarse;
  for (uint32_t i = first; i < first + count; ++i) full.Add(mesh.vertices[mesh.indices[i]].position);
  for (const uint32_t index : coarsest.indices) coarse.Add(mesh.vertices.at(index).position);
  EXPECT_LT(glm::distance(coarse.Size(), full.Size()), 3 * coarsest.error);
}

TEST(BakedResources, EveryFileLoadsThroughTheEngine) {
  int files = 0;
  for (const fs::directory_entry& entry : fs::recursive_directory_iterator(Resources::Folder())) {
    if (!entry.is_regular_file()) continue;
    const std::string path = entry.path().lexically_relative(Resources::Folder()).replace_extension().string();
    EXPECT_NO_THROW(Load(path, entry.path().extension())) << entry.path();
    ++files;
  }
  EXPECT_GT(files, 0) << "nothing was baked";
}

}  // namespace
}  // namespace nayvo
