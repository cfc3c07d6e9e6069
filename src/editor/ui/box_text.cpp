#include "editor/ui/box_text.h"

#include "editor/formula_typing.h"
#include "platform/code_page.h"

namespace curvella {

namespace {

const QChar kPi(0x03C0);
const QChar kRoot(0x221A);

}  // namespace

char BoxCharToCodePage(QChar c) {
  if (c == kPi) return PiChar;
  if (c == kRoot) return RootChar;
  return ToCodePage(QString(c)).front();
}

QChar CodePageToBoxChar(char c) {
  // Either case of p is the constant pi in an equation.
  if (c == PiChar || c == 'P') return kPi;
  if (c == RootChar) return kRoot;
  return FromCodePage(std::string(1, c)).front();
}

}  // namespace curvella
