#pragma once
// The colour and font dialogs behind small functions, so that tests can
// script the user's choice. Empty means the user cancelled.
#include <functional>
#include <optional>

#include "base/colour.h"
#include "base/surface.h"

class QWidget;

namespace curvella {

struct Choosers {
  std::function<std::optional<Colour>(Colour initial, QWidget* parent)> colour;
  std::function<std::optional<FontSpec>(const FontSpec& initial, QWidget* parent)> font;
};

// QColorDialog and QFontDialog.
Choosers QtChoosers();

}  // namespace curvella
