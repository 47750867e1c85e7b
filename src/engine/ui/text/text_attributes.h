#pragma once

#include <pango/pango.h>

#include "engine/ui/text/rich_text.h"

namespace nayvo {

/// Gives the layout the text with its colours and styles.
void SetRichText(PangoLayout* layout, const RichText& text);
/// Lets the layout's lines break only after punctuation.
void KeepClausesWhole(PangoLayout* layout);

}  // namespace nayvo
