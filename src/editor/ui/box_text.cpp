#include "editor/ui/box_text.h"

#include "editor/formula_typing.h"
#include "platform/code_page.h"

namespace curvella {

namespace {

const QChar kPi(0x03C0);
const QChar kRoot(0x221A);

}  // namespace

std::string BoxTextToCodePage(const QString& shown) {
  std::string text = ToCodePage(shown);
  for (qsizetype i = 0; i < shown.size(); ++i) {
    if (shown[i] == kPi) text[static_cast<std::size_t>(i)] = PiChar;
    if (shown[i] == kRoot) text[static_cast<std::size_t>(i)] = RootChar;
  }
  return text;
}

QString CodePageToBoxText(const std::string& text) {
  QString shown = FromCodePage(text);
  for (std::size_t i = 0; i < text.size(); ++i) {
    // Either case of p is the constant pi in an equation.
    if (text[i] == PiChar || text[i] == 'P') shown[static_cast<qsizetype>(i)] = kPi;
    if (text[i] == RootChar) shown[static_cast<qsizetype>(i)] = kRoot;
  }
  return shown;
}

}  // namespace curvella
