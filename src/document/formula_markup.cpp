/*
 * Converts formula boxes and point tables to and from their one-line text forms. An equation's
 * characters yield two texts in one pass, one for compiling and one for storing, and the stored
 * one parses back into characters with raised flags. Table lines are written and read with the
 * same separators, and the reader sizes the table from the declared index before it fills in
 * points.
 */
#include "document/formula_markup.h"

#include "base/numbers.h"

namespace curvella {

// Text is added only where the raised state changes. An x followed by a raised 2 gives x^(2) to
// compile and x^2| as markup.
FormulaTexts CollectFormulaTexts(const std::vector<FormulaChar>& box) {
  FormulaTexts out;
  bool inRun = false;
  // One step past the last character closes a run that reaches the end.
  for (std::size_t pos = 0; pos <= box.size(); ++pos) {
    const bool raised = pos < box.size() && box[pos].raised;
    if (raised && !inRun) {
      out.compile += "^(";
      out.markup += '^';
    } else if (!raised && inRun) {
      out.compile += ')';
      out.markup += '|';
    }
    inRun = raised;
    if (pos < box.size()) {
      out.compile += box[pos].ch;
      out.markup += box[pos].ch;
    }
  }
  return out;
}

std::vector<FormulaChar> ParseEquationMarkup(const std::string& markup) {
  std::vector<FormulaChar> out;
  bool raised = false;
  for (char c : markup) {
    if (c == '^' && !raised) {
      raised = true;
    } else if (c == '|') {
      // A bar is consumed even outside a raised run, so it never becomes a character of the box.
      raised = false;
    } else {
      out.push_back({c, raised});
    }
  }
  return out;
}

std::string TableMarkup(const std::string& name, const std::vector<TablePoint>& points) {
  // The size is cast to a signed type before subtracting, so an empty table writes -1 instead of
  // wrapping round.
  std::string out = "#" + name + ":" + std::to_string(static_cast<long>(points.size()) - 1) + "{";
  for (const TablePoint& p : points)
    out += "(" + GeneralNumberText(p.x) + "," + GeneralNumberText(p.y) + ")";
  return out + "}";
}

namespace {

// A larger declared size is a damaged line, not a table anyone typed.
constexpr int kMaxTableIndex = 32767;

}  // namespace

// Collects text until a separator gives it a meaning. In #A:1{(0,0)(1,2)} the colon makes A the
// name, the brace turns 1 into two points, each comma stores an x and each closing parenthesis
// stores a y and moves on.
std::optional<TableBox> ParseTableMarkup(const std::string& line) {
  TableBox table;
  std::string acc;
  std::size_t point = 0;
  for (std::size_t i = 1; i < line.size(); ++i) {
    const char c = line[i];
    if (c == ':') {
      table.name = acc;
    } else if (c == '{') {
      const std::optional<double> v = ReadStrict(acc);
      const std::optional<std::int32_t> last = v ? ToInt32(*v) : std::nullopt;
      // An index of -1 is accepted because that is how an empty table is written.
      if (!last || *last < -1 || *last > kMaxTableIndex) return std::nullopt;
      table.points.assign(static_cast<std::size_t>(*last + 1), TablePoint{});
    } else if (c == ',' || c == ')') {
      const std::optional<double> v = ReadStrict(acc);
      if (!v || point >= table.points.size()) return std::nullopt;
      if (c == ',') {
        table.points[point].x = *v;
      } else {
        table.points[point++].y = *v;
      }
    } else if (c != '(' && c != '}') {
      acc += c;
      continue;
    }
    acc.clear();
  }
  return table;
}

}  // namespace curvella
