/*
 * Finds the first character in a table name that would clash with the file's separators, and words
 * the refusal with boxes counted from 1.
 */
#include "document/table_name.h"

namespace curvella {

std::optional<char> TableNameSeparatorIn(std::string_view name) {
  const std::size_t at = name.find_first_of(TableNameSeparators);
  if (at == std::string_view::npos) return std::nullopt;
  return name[at];
}

std::string TableNameRefusedText(int box, char c) {
  return "The table name in box " + std::to_string(box + 1) + " cannot contain '" + c +
         "'. Equation files use the characters : { } ( ) , to store a table's points.";
}

}  // namespace curvella
