#pragma once
// The menu and view button pictures, drawn in code: one symbol per
// command, on a face that differs for normal, hover and pressed.
#include <QImage>
#include <string_view>

namespace curvella {

enum class IconState { Normal, Hover, Pressed };

inline constexpr int MenuIconSize = 40;
inline constexpr int TopIconSize = 20;

QImage IconPicture(std::string_view name, IconState state, int size);

}  // namespace curvella
