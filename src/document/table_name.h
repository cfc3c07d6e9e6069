#pragma once
// What a table's name may hold: the file's table line marks out the name
// and the points with : { } ( ) , so a name holding one would not read back.
#include <optional>
#include <string>
#include <string_view>

namespace curvella {

inline constexpr std::string_view TableNameSeparators = ":{}(),";

// The first separator in name, if any.
std::optional<char> TableNameSeparatorIn(std::string_view name);

// The message for box (numbered from 0) whose table name would hold c.
std::string TableNameRefusedText(int box, char c);

}  // namespace curvella
