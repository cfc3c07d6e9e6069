#pragma once
// A text document as its runs: each fragment's text and whole character
// format, block after block, to compare two documents run for run.
#include <QTextBlock>
#include <QTextCharFormat>
#include <QTextDocument>
#include <ostream>
#include <vector>

namespace curvella::testing {

struct TextRun {
  QString text;
  QTextCharFormat format;
  bool operator==(const TextRun&) const = default;
};

inline void PrintTo(const TextRun& run, std::ostream* os) {
  *os << '"' << run.text.toStdString() << "\" " << run.format.fontPointSize() << "pt, offset "
      << run.format.baselineOffset() << "%, " << run.format.foreground().color().name().toStdString();
}

inline std::vector<TextRun> RunsOf(const QTextDocument& document) {
  std::vector<TextRun> runs;
  for (QTextBlock block = document.begin(); block.isValid(); block = block.next())
    for (auto it = block.begin(); !it.atEnd(); ++it) runs.push_back({it.fragment().text(), it.fragment().charFormat()});
  return runs;
}

}  // namespace curvella::testing
