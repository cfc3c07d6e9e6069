#pragma once
// The text forms of a formula box: the compile text, the one-line markup of
// the equation file, and the way back from markup to a box.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "document/equation_document.h"

namespace curvella {

struct CollectedText {
  std::string SourceText;  // compile form: raised runs in ^( … )
  std::string StoredLine;  // file form: raised runs between ^ and |
};

// Equation: y=x² + 1 gives SourceText y=x^(2)+1 and StoredLine y=x^2|+1.
// Table: empty SourceText, StoredLine #Table 1:1{(0,0)(1,2.5)}.
CollectedText CollectFormulaText(const BoxContent& box);

// Markup without the compile text.
std::string BoxMarkup(const BoxContent& box);
std::string EquationMarkup(const BoxText& chars);
std::string EquationCompileText(const BoxText& chars);
std::string TableMarkup(const TableBox& table);

// ^ outside a raised run starts one, | ends it, every other character
// (a ^ inside a run included) is inserted with the current raise.
BoxText EquationFromMarkup(std::string_view line);

// The compile form read back, as the clipboard carries it: "^(" opens a
// raised run that its matching ")" closes (brackets inside the run nest,
// a run left open reaches the end). The markers are dropped; every other
// character of text, by its position, is kept with its raise.
struct CompileFormChar {
  std::size_t At = 0;
  bool Raised = false;
  bool operator==(const CompileFormChar&) const = default;
};
std::vector<CompileFormChar> ReadCompileForm(std::string_view text);
BoxText EquationFromCompileText(std::string_view text);

// Reads a line starting with #; empty when a size or coordinate is not a
// number, the size is outside 1 … MaxTablePoints or a point lies past it.
std::optional<TableBox> TableFromMarkup(std::string_view line);

// A box line of a file: a table when it starts with #, otherwise an equation.
std::optional<BoxContent> FillFormulaBox(std::string_view loadLine);

}  // namespace curvella
