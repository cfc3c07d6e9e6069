/*
 * Converts formula boxes between characters with a raise flag, or table points, and their one-line
 * text forms. AppendEquationForms is the single writer of equation text, so the compile form and
 * the file form cannot disagree about where a raised run starts or ends. On the way back
 * FillFormulaBox picks the table or the equation reader by the first character.
 */
#include "document/box_markup.h"

#include "base/numbers.h"

namespace curvella {

namespace {

// Walks the positions 0 … size, one past the end included, so a raised run
// that reaches the end is closed too.
void AppendEquationForms(const BoxText& chars, std::string* compile, std::string* markup) {
  // Markers are written only where the raise changes: x, a raised 2, then y gives x^(2)y to
  // compile and x^2|y for the file. A null target skips that form.
  bool inRun = false;
  for (std::size_t i = 0; i <= chars.size(); ++i) {
    const bool raised = i < chars.size() && chars[i].Raised;
    if (raised && !inRun) {
      if (compile) *compile += "^(";
      if (markup) *markup += '^';
    } else if (!raised && inRun) {
      if (compile) *compile += ')';
      if (markup) *markup += '|';
    }
    inRun = raised;
    if (i < chars.size()) {
      if (compile) *compile += chars[i].Char;
      if (markup) *markup += chars[i].Char;
    }
  }
}

// The line holds the highest index, not the count, so 4 means 5 points and 9999 is the largest
// accepted. A fraction is rounded first: 2.5 becomes 2 and gives 3 points.
std::optional<std::size_t> TableSize(std::string_view highestIndex) {
  const auto v = ReadStrict(highestIndex);
  if (!v) return std::nullopt;
  const double index = RoundHalfEven(*v);
  if (!(index >= 0 && index < static_cast<double>(MaxTablePoints))) return std::nullopt;
  return static_cast<std::size_t>(index) + 1;
}

// The member pointer selects x or y. Before the size is read the table has no points, so a
// coordinate ahead of it is refused by the index test.
bool StoreCoordinate(std::string_view text, std::size_t index, TableBox& table, double TablePoint::*axis) {
  const auto v = ReadStrict(text);
  if (!v || index >= table.Points.size()) return false;
  table.Points[index].*axis = *v;
  return true;
}

}  // namespace

std::string BoxMarkup(const BoxContent& box) {
  if (const auto* table = std::get_if<TableBox>(&box)) return TableMarkup(*table);
  return EquationMarkup(std::get<EquationBox>(box).Chars);
}

std::string EquationMarkup(const BoxText& chars) {
  std::string markup;
  AppendEquationForms(chars, nullptr, &markup);
  return markup;
}

std::string EquationCompileText(const BoxText& chars) {
  std::string compile;
  AppendEquationForms(chars, &compile, nullptr);
  return compile;
}

std::string TableMarkup(const TableBox& table) {
  // The signed cast matters for an empty table: it writes -1, which TableSize refuses, instead of
  // a wrapped huge count.
  std::string line = "#" + table.Name + ":" + std::to_string(static_cast<long long>(table.Points.size()) - 1) + "{";
  for (const TablePoint& p : table.Points) line += "(" + GeneralNumberText(p.x) + "," + GeneralNumberText(p.y) + ")";
  return line + "}";
}

CollectedText CollectFormulaText(const BoxContent& box) {
  CollectedText text;
  if (const auto* table = std::get_if<TableBox>(&box)) {
    text.StoredLine = TableMarkup(*table);
  } else {
    AppendEquationForms(std::get<EquationBox>(box).Chars, &text.SourceText, &text.StoredLine);
  }
  return text;
}

BoxText EquationFromMarkup(std::string_view line) {
  BoxText chars;
  chars.reserve(line.size());
  bool raised = false;
  for (char c : line) {
    if (c == '^' && !raised) {
      raised = true;
    } else if (c == '|') {
      raised = false;
    } else {
      chars.push_back({c, raised});
    }
  }
  return chars;
}

// For x^((a+b)c)d the outer pair is dropped, (a+b)c is kept raised, and x and d are kept flat.
// Each kept entry is a position in text, so the caller can look up other data for the same
// character.
std::vector<CompileFormChar> ReadCompileForm(std::string_view text) {
  std::vector<CompileFormChar> kept;
  kept.reserve(text.size());
  int depth = 0;  // open brackets of the current raised run, its own included
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (depth == 0 && c == '^' && i + 1 < text.size() && text[i + 1] == '(') {
      depth = 1;
      // Steps over the opening bracket, which depth already counts; otherwise it would be kept and
      // counted twice.
      ++i;
      continue;
    }
    if (depth > 0 && c == '(') ++depth;
    // Only the bracket that brings depth to 0 is dropped; an inner one lowers depth and is kept.
    if (depth > 0 && c == ')' && --depth == 0) continue;
    kept.push_back({i, depth > 0});
  }
  return kept;
}

BoxText EquationFromCompileText(std::string_view text) {
  BoxText chars;
  for (const CompileFormChar& c : ReadCompileForm(text)) chars.push_back({text[c.At], c.Raised});
  return chars;
}

std::optional<TableBox> TableFromMarkup(std::string_view line) {
  TableBox table;
  std::string acc;
  std::size_t index = 0;
  // In #T:1{(0,0)(1,2.5)} the colon names the table T, the { makes two points, each comma stores
  // an x, and each ) stores a y and moves to the next point.
  for (char c : line.substr(line.empty() ? 0 : 1)) {
    switch (c) {
      case ':': table.Name = acc; break;
      case '{': {
        // The size comes once: each one would allocate a whole table again.
        const auto size = TableSize(acc);
        // Empty points also mean that no size was read yet, because an accepted size makes at
        // least one point.
        if (!size || !table.Points.empty()) return std::nullopt;
        table.Points.assign(*size, TablePoint{});
        break;
      }
      case ',':
        if (!StoreCoordinate(acc, index, table, &TablePoint::x)) return std::nullopt;
        break;
      case ')':
        if (!StoreCoordinate(acc, index, table, &TablePoint::y)) return std::nullopt;
        ++index;
        break;
      case '(':
      case '}': break;
      // Ordinary characters skip the clear below; every separator reaches it, so acc holds just
      // the text since the last separator.
      default: acc += c; continue;
    }
    acc.clear();
  }
  return table;
}

std::optional<BoxContent> FillFormulaBox(std::string_view loadLine) {
  // An empty line is valid and gives an equation without characters.
  if (!loadLine.empty() && loadLine.front() == '#') {
    auto table = TableFromMarkup(loadLine);
    if (!table) return std::nullopt;
    return BoxContent{std::move(*table)};
  }
  return BoxContent{EquationBox{EquationFromMarkup(loadLine)}};
}

}  // namespace curvella
