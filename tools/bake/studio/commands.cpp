/*
 * Turns command-line options, or a fixed list of the cast, into sheet plans and writes each drawn
 * plan as a PNG. Show checks one plan from the user, while DrawCastSheets makes many from the
 * resources that it finds in folders. Both end in Save, which draws the sheet, writes it and
 * prints its path.
 */
#include "bake/studio/commands.h"

#include <algorithm>
#include <filesystem>

#include "bake/frame/files.h"
#include "bake/studio/contact_sheet.h"
#include "engine/resources/resources.h"

namespace nayvo::bake {
namespace {

namespace fs = std::filesystem;

/// An upright line, `height` tall, for a shot to fill from any side.
Bounds Focus(Vec3 centre, float height) { return {centre - kUp * (height / 2), centre + kUp * (height / 2)}; }

void Save(const fs::path& file, const SheetPlan& plan) {
  WriteBytes(file, ContactSheet(plan).EncodePng());
  std::puts(file.c_str());
}

/// The resource paths of the JSON files in a folder.
std::vector<std::string> Listed(const std::string& folder) {
  std::vector<std::string> paths;
  for (const auto& entry : fs::directory_iterator(fs::path(Resources::Folder()) / folder)) {
    if (entry.path().extension() == ".json") paths.push_back(folder + "/" + entry.path().stem().string());
  }
  // A directory is iterated in no particular order, so sorting keeps the sheets alike from run to
  // run.
  std::ranges::sort(paths);
  return paths;
}

// The shot is filled by position, so the values must keep the order of Shot's fields. Its
// background is read from the plan's default before the whole shot is replaced.
SheetPlan PortraitPlan(std::vector<std::string> subjects, int width, int height, Bounds frame) {
  SheetPlan plan{.subjects = std::move(subjects), .yaws = {172}};
  plan.shot = {width, height, 0, 6, plan.shot.background, 0, frame};
  return plan;
}

}  // namespace

void Show(const Arguments& arguments) {
  arguments.Expect({"--png", "--size", "--yaws", "--pitch", "--focus", "--controller", "--states", "--frames",
                    "--seconds", "--columns"});
  // The first word is the command itself, so the subjects start at the second.
  SheetPlan plan{.subjects = {arguments.Words().begin() + 1, arguments.Words().end()},
                 .controller = arguments.Text("--controller"),
                 .states = arguments.List("--states"),
                 .yaws = arguments.Numbers("--yaws", SheetPlan().yaws),
                 .frames = static_cast<int>(arguments.Number("--frames", 1)),
                 .seconds = arguments.Number("--seconds", 0),
                 .columns = static_cast<int>(arguments.Number("--columns", 0))};
  const std::vector<float> size = arguments.Numbers("--size", {300});
  const std::vector<float> focus = arguments.Numbers("--focus", {});
  if (plan.subjects.empty() || !arguments.Has("--png")) throw UsageError("show needs a resource and --png FILE");
  if (plan.frames < 1 || std::ranges::min(size) < 1) throw UsageError("--frames and --size must be at least 1");
  if (!focus.empty() && focus.size() != 4) throw UsageError("--focus needs x,y,z,height");

  // One number serves as both first and last, so a lone 300 gives a square picture.
  plan.shot.width = static_cast<int>(size.front());
  plan.shot.height = static_cast<int>(size.back());
  plan.shot.pitch = arguments.Number("--pitch", 12);
  if (!focus.empty()) plan.shot.frame = Focus({focus[0], focus[1], focus[2]}, focus[3]);
  Save(arguments.Text("--png"), plan);
}

void DrawCastSheets(const Arguments& arguments) {
  arguments.Expect({"--folder"});
  const fs::path folder = arguments.Text("--folder", "build/sheets");
  // The frame runs from y = -.055 to 1.995.
  const Bounds wholeBody = Focus({0, .97f, 0}, 2.05f);

  SheetPlan outfits = PortraitPlan(Listed("Outfits"), 200, 440, wholeBody);
  outfits.yaws = {180, 95, 0};
  Save(folder / "outfits.png", outfits);

  for (const std::string who : {"Girl", "Boy", "Father"}) {
    // The boy's frame sits a tenth higher than the others, from 1.38 to 1.88.
    SheetPlan faces = PortraitPlan({"Characters/" + who}, 250, 270, Focus({0, who == "Boy" ? 1.63f : 1.53f, 0}, .5f));
    faces.controller = "Controllers/Expressions/" + who;
    faces.states = {"all"};
    Save(folder / ("expressions_" + FoldCase(who) + ".png"), faces);

    // A strip has 8 frames and one yaw, and ContactSheet makes a row as long as the strip, so each
    // row is one state.
    for (const std::string& controller : Listed("Controllers/" + who)) {
      SheetPlan strips = PortraitPlan(faces.subjects, 170, 280, wholeBody);
      strips.controller = controller;
      strips.states = {"all"};
      strips.frames = 8;
      // Only the file name is folded, so the user's folder keeps its case.
      Save(folder / FoldCase("clips_" + who + "_" + fs::path(controller).filename().string() + ".png"), strips);
    }
  }
}

}  // namespace nayvo::bake
