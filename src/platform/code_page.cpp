/*
 * Converts text between Windows-1252 bytes and Qt's UTF-16 strings, one unit at a time, with one
 * table serving both directions.
 */
#include "platform/code_page.h"

#include <array>

namespace curvella {

namespace {

// Windows-1252 bytes 0x80-0x9F; 0 marks the five unassigned ones.
constexpr std::array<char16_t, 32> kHighControls = {0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
                                                    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0,      0x017D, 0,
                                                    0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
                                                    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178};

char16_t DecodeByte(unsigned char b) {
  // Byte 0x80 takes entry 0 and gives U+20AC. The unassigned 0x81 finds 0 there and falls through
  // to U+0081, as bytes outside the table do to their own value.
  if (b >= 0x80 && b <= 0x9F && kHighControls[b - 0x80] != 0) return kHighControls[b - 0x80];
  return b;
}

}  // namespace

QString FromCodePage(const std::string& text) {
  QString out;
  out.reserve(static_cast<qsizetype>(text.size()));
  for (char c : text) out.append(QChar(DecodeByte(static_cast<unsigned char>(c))));
  return out;
}

std::string ToCodePage(const QString& text) {
  std::string out;
  out.reserve(static_cast<std::size_t>(text.size()));
  // This walks UTF-16 units, so a character stored as a surrogate pair gives two question marks.
  for (QChar q : text) {
    const char16_t u = q.unicode();
    char byte = '?';
    if (u < 0x80 || (u >= 0xA0 && u <= 0xFF)) {
      byte = static_cast<char>(u);
    } else {
      // The index is the byte's distance from 0x80: U+0192 is entry 3 and becomes 0x83.
      for (std::size_t i = 0; i < kHighControls.size(); ++i)
        if (kHighControls[i] == u && u != 0) byte = static_cast<char>(0x80 + i);
    }
    out.push_back(byte);
  }
  return out;
}

}  // namespace curvella
