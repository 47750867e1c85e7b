#pragma once

#include <string>

namespace nayvo::bake {

/// Packs baked resources into asset bundles by a plan, and writes their manifest. `out` is laid out as a resource
/// folder, so it can be the one that they came from. Throws when the plan is malformed or a bundle would be empty.
///
///     { "game": "nayvo", "version": "1",
///       "bundles": [{ "name": "sounds", "files": ["Audio/"], "preload": true },
///                   { "name": "home", "files": ["Scenes/HomeScene", "Rooms/"], "dependencies": ["sounds"] }] }
///
/// A bundle takes every resource whose path begins with one of its "files".
void PackBundles(const std::string& plan, const std::string& resources, const std::string& out);

}  // namespace nayvo::bake
