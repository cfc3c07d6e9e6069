/*
 * Turns the outcome of opening an equation file into a short phrase, chosen by the Failure code,
 * with the size limits and block names filled in from the shared constants.
 */
#include "document/open_failure_reason.h"

#include "document/equation_document.h"
#include "document/file_keywords.h"
#include "language/box_record.h"

namespace curvella {

std::string OpenFailureReason(const OpenResult& result) {
  switch (result.Failure) {
    case OpenFailure::None: return {};
    // The system's own message is used only when SystemError holds a nonzero code.
    case OpenFailure::Unreadable: return result.SystemError ? result.SystemError.message() : "cannot be read";
    case OpenFailure::Empty: return "the file is empty";
    // Shifting by 20 divides by 1048576 and drops the remainder, so the figure is in whole
    // megabytes.
    case OpenFailure::TooLarge: return "larger than " + std::to_string(MaxFileSize >> 20) + " MB";
    case OpenFailure::LineTooLong: return "a line longer than " + std::to_string(MaxLineLength) + " characters";
    case OpenFailure::BadCharacter: return "a control character inside a line: not an equation file";
    case OpenFailure::Truncated:
      return "the file ends inside a " + std::string(DrawAttStart) + " or " + std::string(AxisSetupStart) + " block";
    case OpenFailure::BadAttribute: return "an attribute value that does not fit its field";
    case OpenFailure::BadTable: return "a table of points with a size or coordinate that is not a usable number";
    case OpenFailure::TooManyBoxes: return "more than " + std::to_string(FormulaBoxCount) + " equations";
  }
  // A value outside the listed cases ends here with empty text, as None does.
  return {};
}

}  // namespace curvella
