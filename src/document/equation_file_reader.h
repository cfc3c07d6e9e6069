#pragma once
// Reads an equation file's bytes (Windows-1252, CR LF or bare LF line ends)
// into a document. The whole file is checked first, so a caller that applies
// the document only on success never leaves a half-loaded list behind.
#include <string_view>
#include <system_error>

#include "document/equation_document.h"

namespace curvella {

enum class OpenFailure {
  None,
  Unreadable,  // the file cannot be opened or read
  Empty,
  TooLarge,      // file larger than MaxFileSize
  LineTooLong,   // a line longer than MaxLineLength
  BadCharacter,  // a control character inside a line (binary data)
  Truncated,     // the file ends inside a DRAW_ATT or AXIS_SETUP block
  BadAttribute,  // an attribute value that does not fit its field
  BadTable,      // a table size or coordinate that is not a usable number
  TooManyBoxes,  // more box lines than formula boxes
};

struct OpenResult {
  EquationDocument Document;
  OpenFailure Failure = OpenFailure::None;
  std::error_code SystemError;  // why an Unreadable file could not be read
  bool Ok() const { return Failure == OpenFailure::None; }
};

OpenResult ReadEquationFile(std::string_view bytes);

}  // namespace curvella
