#pragma once
// Writes a document as an equation file: per box its markup line and a
// DRAW_ATT block, then the AXIS_SETUP block, every line ended by CR LF.
#include <cstdint>
#include <optional>
#include <string>

#include "document/equation_document.h"

namespace curvella {

// Integer text of attribute and numeric axis values: " 5 ", "-3 ".
std::string FileNumberText(std::int64_t value);

// The file's bytes; empty when the document holds something that would not
// read back as written: nothing at all, more than FormulaBoxCount boxes, a line break or
// control character, a line over MaxLineLength, a box line that reads as a
// block keyword, an equation starting with #, a table without points, over
// MaxTablePoints points, with a non-finite coordinate or with one of :{}(),
// in its name, an attribute outside its field, more than AxisAttCount axis
// values, an axis value "}", or sliders without an axis setup.
// The writer takes the boxes given (the visible ones) and writes a DRAW_ATT
// block only for a box that has one, and the sliders' block after the axis
// setup only when there are sliders.
std::optional<std::string> WriteEquationFile(const EquationDocument& doc);

}  // namespace curvella
