#pragma once
// The core keeps text in Windows-1252, the code page of equation files.
#include <QString>
#include <string>

namespace curvella {

QString FromCodePage(const std::string& text);
// Characters outside the code page become '?'.
std::string ToCodePage(const QString& text);

}  // namespace curvella
