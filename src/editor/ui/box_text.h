#pragma once
// Formula boxes show pi as U+03C0 and the root as U+221A; compile text and
// files hold them as p and the byte 0xD6 of the code page. Both directions
// keep one character per position.
#include <QString>
#include <string>

namespace curvella {

std::string BoxTextToCodePage(const QString& shown);
QString CodePageToBoxText(const std::string& text);

}  // namespace curvella
