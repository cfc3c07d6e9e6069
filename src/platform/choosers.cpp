/*
 * Shows Qt's colour and font dialogs and turns the answers into the program's own types, bundled
 * as two functions by QtChoosers.
 */
#include "platform/choosers.h"

#include <QColorDialog>
#include <QFontDialog>

#include "platform/qpainter_surface.h"

namespace curvella {

namespace {

std::optional<Colour> ChooseColour(Colour initial, QWidget* parent) {
  const QColor c = QColorDialog::getColor(QColorOf(initial), parent);
  if (!c.isValid()) return std::nullopt;
  return MakeColour(c.red(), c.green(), c.blue());
}

std::optional<FontSpec> ChooseFont(const FontSpec& initial, QWidget* parent) {
  bool ok = false;
  const QFont f = QFontDialog::getFont(&ok, QFontOf(initial), parent);
  if (!ok) return std::nullopt;
  FontSpec spec;
  spec.name = f.family().toStdString();
  // Qt gives -1 for a font sized in pixels; the size the dialog started with is kept then.
  spec.size = f.pointSizeF() > 0 ? f.pointSizeF() : initial.size;
  spec.bold = f.bold();
  spec.italic = f.italic();
  spec.strikethrough = f.strikeOut();
  spec.underline = f.underline();
  return spec;
}

}  // namespace

Choosers QtChoosers() { return {ChooseColour, ChooseFont}; }

}  // namespace curvella
