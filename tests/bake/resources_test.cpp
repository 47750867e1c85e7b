/*
 * Loads every baked resource through the engine's own loaders and compares some reduced meshes
 * with the full ones. The walk over the resource folder hands each file to Load, which picks a
 * loader by extension; a JSON file goes on to LoadJson, which tells its kind from its keys. The
 * mesh tests work on index lists: a section is a range of the mesh's indices, a coarse form has a
 * list of its own, and both point into the same vertices.
 */
#include "engine/resources/resources.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <array>
#include <filesystem>
#include <map>
#include <set>
#include <span>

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
  // Iterating a JSON number or string yields the value itself, so without this return the
  // recursion would never end.
  if (!json.is_structured()) return;
  for (const Json& part : json) ExpectKnownCues(part, path);
  const auto is = [&](const char* field, const char* value) { return json.contains(field) && json[field] == value; };
  if (is("kind", "SoundTask") || is("type", "Voice")) {
    const std::string key = json.value("key", json.value("param", ""));
    EXPECT_TRUE(SoundTemplate::Tem(key)) << path << " plays " << key;
  } else if (is("type", "Talk")) {
    const std::string cue = json.value("param", "");
    // A cue of "7:2" is looked up as "7"; without a colon find gives npos and substr keeps the
    // whole cue.
    EXPECT_TRUE(TalkTemplate::Tem(cue.substr(0, cue.find(':')))) << path << " says " << cue;
  }
}

void LoadJson(const std::string& path) {
  const Json json = Resources::Read(path, ".json").value().ParseJson();
  ExpectKnownCues(json, path);
  // The first matching key decides, so a file with both "states" and "channels" is loaded as a
  // controller only. A file that matches nothing has still been parsed and had its cues checked.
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
  // A section of 3000 indices must come down to fewer than 2100.
  EXPECT_LT(coarsest.indices.size(), count * 0.7);
  Bounds full, coarse;
  for (uint32_t i = first; i < first + count; ++i) full.Add(mesh.vertices[mesh.indices[i]].position);
  for (const uint32_t index : coarsest.indices) coarse.Add(mesh.vertices.at(index).position);
  EXPECT_LT(glm::distance(coarse.Size(), full.Size()), 3 * coarsest.error);
}

using Place = std::array<float, 3>;

// Seams repeat a vertex with the same position, so comparing exact coordinates joins the copies.
// The array also brings the ordering that sets and maps need.
Place PlaceOf(const Mesh& mesh, uint32_t vertex) {
  const Vec3 p = mesh.vertices[vertex].position;
  return {p.x, p.y, p.z};
}

/// The corners of the edges that only one triangle of `indices` has, by place, so that a seam is not a border.
std::set<Place> BorderOf(const Mesh& mesh, std::span<const uint32_t> indices) {
  std::map<std::pair<Place, Place>, int> uses;
  for (size_t i = 0; i < indices.size(); ++i) {
    // The second index is the next corner of the same triangle: for i = 5 it is 5 - 2 + 0 = 3.
    // Sorting the two ends lets neighbours that run along an edge in opposite directions count it
    // together.
    ++uses[std::minmax(PlaceOf(mesh, indices[i]), PlaceOf(mesh, indices[i - i % 3 + (i + 1) % 3]))];
  }
  std::set<Place> border;
  for (const auto& [ends, count] : uses) {
    if (count == 1) border.insert({ends.first, ends.second});
  }
  return border;
}

TEST(BakedResources, TheCoarseFormsOfAFigureKeepTheBordersOfItsOpeningsAndLocks) {
  // Where the simplifier may move them, a form of his loses about half of them.
  constexpr double kMostLost = 0.02;
  for (const std::string path : {"Characters/BoyModel", "Characters/FatherModel", "Skin/hair/Role01_hair_05"}) {
    for (const Model::Node& node : Resources::Require<Model>(path)->nodes) {
      if (!node.mesh || node.mesh->skin.empty()) continue;
      const Mesh& mesh = *node.mesh;
      for (const Mesh::Coarse& coarse : mesh.coarse) {
        const auto [first, count] = mesh.sections.at(coarse.section);
        const std::set<Place> border = BorderOf(mesh, std::span(mesh.indices).subspan(first, count));
        std::set<Place> kept;
        for (const uint32_t vertex : coarse.indices) kept.insert(PlaceOf(mesh, vertex));
        // Being used by the coarse form at exactly the same place is enough; whether the corner
        // still lies on a border is not asked.
        const auto lost = std::ranges::count_if(border, [&](const Place& corner) { return !kept.contains(corner); });
        // Of 200 border corners 4 may go, of 40 none.
        EXPECT_LE(lost, border.size() * kMostLost) << path << " " << node.name << " at " << coarse.error;
      }
    }
  }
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
