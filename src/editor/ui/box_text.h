#pragma once
// Formula boxes show pi as U+03C0 and the root as U+221A; compile text and
// files hold them as p and the byte 0xD6 of the code page.
#include <QString>
#include <string>

namespace curvella {

char BoxCharToCodePage(QChar c);
QChar CodePageToBoxChar(char c);

}  // namespace curvella
