#pragma once
// The pictures of the style lists: colour schemes, line widths and draw
// modes, drawn in code.
#include <QPixmap>

class QComboBox;

namespace curvella {

// The eight schemes in their order, each with a strip of its colours.
void FillSchemeCombo(QComboBox* combo);
// Widths 1 to 9, each with a line of that width.
void FillLineCombo(QComboBox* combo);
// A small mesh drawn the way the draw mode draws surfaces.
QPixmap DrawModePicture(int mode);

}  // namespace curvella
