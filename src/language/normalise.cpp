/*
 * Brings equation text to one form, in capitals, without spaces and with a left side, and leaves
 * the source text untouched.
 */
#include "language/compiler.h"

namespace curvella {

std::string UpperCaseText(const std::string& text) {
  std::string out = text;
  for (char& ch : out) {
    const auto c = static_cast<unsigned char>(ch);
    // Bytes are taken as Windows-1252: 0xE9 becomes 0xC9, while 0xF7 is the division sign and
    // stays.
    if ((c >= 'a' && c <= 'z') || (c >= 0xE0 && c <= 0xFE && c != 0xF7))
      ch = static_cast<char>(c - 0x20);
    else if (c == 0x9A || c == 0x9C || c == 0x9E)
      ch = static_cast<char>(c - 0x10);
    else if (c == 0xFF)
      ch = static_cast<char>(0x9F);
  }
  return out;
}

void NormaliseEquation(EquationTable& table, int slot, bool view3D) {
  std::string text = UpperCaseText(table.boxes[slot].sourceText);
  std::erase(text, ' ');
  // "x + 1" becomes "Y=X+1" in 2D; empty text stays empty.
  if (!text.empty() && text.find('=') == std::string::npos) text.insert(0, view3D ? "Z=" : "Y=");
  table.boxes[slot].equation.Text = std::move(text);
}

}  // namespace curvella
