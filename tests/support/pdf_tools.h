#pragma once
// What poppler-utils read from a PDF: its words, and its raster images.
#include <gtest/gtest.h>

#include <QProcess>
#include <QString>
#include <QStringList>

namespace curvella::testing {

// The standard output of a poppler tool; a failure when it cannot run.
inline QString PopplerOutput(const QString& tool, const QStringList& args) {
  QProcess process;
  process.start(tool, args);
  if (!process.waitForFinished(30000) || process.exitCode() != 0) {
    ADD_FAILURE() << tool.toStdString() << " (poppler-utils) is needed to read the PDF";
    return {};
  }
  return QString::fromUtf8(process.readAllStandardOutput());
}

inline QString PdfWords(const QString& file) { return PopplerOutput("pdftotext", {file, "-"}); }

// The rows of `pdfimages -list` after its two header lines.
inline int PdfImageCount(const QString& file) {
  const QStringList lines = PopplerOutput("pdfimages", {"-list", file}).split('\n', Qt::SkipEmptyParts);
  return lines.size() < 2 ? -1 : static_cast<int>(lines.size()) - 2;
}

}  // namespace curvella::testing
