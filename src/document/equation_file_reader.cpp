/*
 * Splits the bytes into lines and sorts each top-level line into a style block, the axis setup or
 * a formula box. The helpers share one LineReader, whose position only moves forward, so the style
 * and axis readers consume their closing line before the main loop goes on. The first failure is
 * passed straight up and discards the document. The axis setup ends the loop, once the sliders
 * after it are read.
 */
#include "document/equation_file_reader.h"

#include <cstring>

#include "base/numbers.h"
#include "document/box_markup.h"
#include "document/file_keywords.h"
#include "document/slider_trailer.h"

namespace curvella {

namespace {

// Without the cast, bytes from 0x80 up would be negative where char is signed and count as control
// characters.
bool IsControl(char c) {
  const auto b = static_cast<unsigned char>(c);
  return (b < 0x20 && b != '\t') || b == 0x7F;
}

// Hands out views into bytes_, so the caller's bytes must outlive the lines.
class LineReader {
 public:
  explicit LineReader(std::string_view bytes) : bytes_(bytes) {}

  bool AtEnd() const { return pos_ >= bytes_.size(); }

  // The next line without its line end.
  OpenFailure Next(std::string_view& line) {
    if (AtEnd()) return OpenFailure::Truncated;
    const std::string_view rest = bytes_.substr(pos_);
    // A line end may follow the longest line, after an optional CR.
    const std::size_t window = std::min(rest.size(), MaxLineLength + 2);
    // The window bounds the scan. When it holds no LF, length is all that remains, so an overlong
    // line fails the check below while a last line without a line end still passes.
    const void* lf = std::memchr(rest.data(), '\n', window);
    std::size_t length = lf ? static_cast<std::size_t>(static_cast<const char*>(lf) - rest.data()) : rest.size();
    // Skips the LF too, so a line end at the end of the file adds no blank box.
    pos_ += lf ? length + 1 : length;
    if (length > 0 && rest[length - 1] == '\r') --length;
    if (length > MaxLineLength) return OpenFailure::LineTooLong;
    line = rest.substr(0, length);
    for (char c : line)
      if (IsControl(c)) return OpenFailure::BadCharacter;
    return OpenFailure::None;
  }

 private:
  std::string_view bytes_;
  std::size_t pos_ = 0;
};

// Leading number, rounded half to even, then checked against the field width.
bool ReadAttributeValue(std::string_view line, std::size_t field, std::int32_t& value) {
  const auto v = ReadLeadingNumber(line);
  if (!v) return false;
  const double r = RoundHalfEven(*v);
  const DrawAttFieldRange& range = DrawAttFieldRanges[field];
  // For ColorMode (0 to 255) 255.4 rounds to 255 and passes, while 255.5 goes to the even 256 and
  // fails. The negated test also turns away NaN, and it must come before the cast, which is
  // undefined for values out of range.
  if (!(r >= static_cast<double>(range.Min) && r <= static_cast<double>(range.Max))) return false;
  value = static_cast<std::int32_t>(r);
  return true;
}

OpenFailure ReadRecord(LineReader& reader, StoredDrawAtt& record) {
  for (std::size_t field = 0; field < DrawAttFileFieldCount; ++field) {
    std::string_view line;
    if (const OpenFailure f = reader.Next(line); f != OpenFailure::None) return f;
    if (!ReadAttributeValue(line, field, record.Values[field])) return OpenFailure::BadAttribute;
  }
  return OpenFailure::None;
}

OpenFailure ReadDrawAttBlock(LineReader& reader, DrawAttBlock& block) {
  if (const OpenFailure f = ReadRecord(reader, block.DrawAtt2D); f != OpenFailure::None) return f;
  if (const OpenFailure f = ReadRecord(reader, block.DrawAtt3D); f != OpenFailure::None) return f;
  std::string_view closingBrace;
  // The closing line is consumed without comparing its text; only a line that cannot be read
  // fails.
  return reader.Next(closingBrace);
}

OpenFailure ReadAxisSetup(LineReader& reader, std::vector<std::string>& values) {
  values.clear();
  while (values.size() < static_cast<std::size_t>(AxisAttCount)) {
    std::string_view line;
    if (const OpenFailure f = reader.Next(line); f != OpenFailure::None) return f;
    // A short list ends here with its closing line consumed; a full one leaves that line to the
    // read after the loop.
    if (line == BlockEnd) return OpenFailure::None;
    values.emplace_back(line);
  }
  std::string_view closingBrace;
  return reader.Next(closingBrace);
}

// What follows the axis setup is read as a reader that knows no sliders
// ignores it: nothing there makes the file fail. Lines that are no slider
// are passed over.
SliderEntries ReadSliders(LineReader& reader) {
  SliderEntries sliders;
  std::string_view line;
  // This uses up a line even when it is not SlidersStart, which costs nothing because the caller
  // reads no further.
  if (reader.Next(line) != OpenFailure::None || line != SlidersStart) return sliders;
  while (reader.Next(line) == OpenFailure::None && line != BlockEnd)
    if (const auto slider = ReadSliderLine(line)) sliders.push_back(*slider);
  return sliders;
}

}  // namespace

OpenResult ReadEquationFile(std::string_view bytes) {
  OpenResult result;
  // Resets the document so that a failure does not hand over the boxes read before it.
  auto fail = [&result](OpenFailure f) {
    result.Document = {};
    result.Failure = f;
    return result;
  };
  if (bytes.empty()) return fail(OpenFailure::Empty);
  if (bytes.size() > MaxFileSize) return fail(OpenFailure::TooLarge);

  EquationDocument& doc = result.Document;
  // A block before the first box belongs to box 0, the current box then.
  std::optional<DrawAttBlock> beforeFirstBox;
  LineReader reader(bytes);
  while (!reader.AtEnd()) {
    std::string_view line;
    if (const OpenFailure f = reader.Next(line); f != OpenFailure::None) return fail(f);
    if (line == DrawAttStart) {
      // A later block for the same box replaces the earlier one.
      DrawAttBlock block;
      if (const OpenFailure f = ReadDrawAttBlock(reader, block); f != OpenFailure::None) return fail(f);
      (doc.Boxes.empty() ? beforeFirstBox : doc.Boxes.back().DrawAtt) = block;
    } else if (line == AxisSetupStart) {
      doc.AxisSetup.emplace();
      if (const OpenFailure f = ReadAxisSetup(reader, *doc.AxisSetup); f != OpenFailure::None) return fail(f);
      doc.Sliders = ReadSliders(reader);
      break;
    } else {
      // A blank line counts as a box too.
      if (doc.Boxes.size() >= FormulaBoxCount) return fail(OpenFailure::TooManyBoxes);
      auto content = FillFormulaBox(line);
      if (!content) return fail(OpenFailure::BadTable);
      doc.Boxes.push_back({std::move(*content), doc.Boxes.empty() ? beforeFirstBox : std::nullopt});
    }
  }
  return result;
}

}  // namespace curvella
