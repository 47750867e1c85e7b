#pragma once

#include "bake/frame/arguments.h"

/// The commands that draw baked resources for an artist to judge. docs/content.md lists their options.
namespace nayvo::bake {

/// `bake show SUBJECT...`: one sheet of any templates or models.
void Show(const Arguments& arguments);

/// `bake sheets`: every outfit from three sides, the expressions, and a strip of every clip of the cast.
void DrawCastSheets(const Arguments& arguments);

}  // namespace nayvo::bake
