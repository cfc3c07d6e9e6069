#pragma once
// "Printer Setup": printer, quality, orientation and border; prints one
// picture centred on the paper at its screen size.
#include <QDialog>
#include <functional>
#include <optional>

#include "base/prompts.h"
#include "print/print_rules.h"
#include "print/ui/print_picture.h"

class QCheckBox;
class QComboBox;
class QPaintDevice;
class QRadioButton;

namespace curvella {

// The entry after the installed printers that prints into a PDF file.
inline constexpr const char* PdfPrinterEntry = "Print to PDF file";
inline constexpr const char* PrintingErrorTitle = "Printing Error";
inline constexpr const char* NoPrinterText = "No printer is selected.";
inline constexpr const char* PrinterFailedText = "The printer could not be started.";
inline constexpr const char* NoPictureText = "There is no picture to print.";

// The picture drawn at its screen size (15 twips a pixel) at the place on
// the paper, with a frame of pen width 2 exactly around it when asked.
// False when the device would not paint.
bool PaintOnPaper(QPaintDevice& paper, const PrintPicture& picture, Placement at, double devicePerTwip, bool border);

class PrinterForm : public QDialog {
  Q_OBJECT
 public:
  PrinterForm(Prompts& prompts, QWidget* parent = nullptr);

  // True while the preview's page is the picture to print.
  bool isPreview = false;
  // The picture to print, asked for at every "Print".
  void setSource(std::function<PrintPicture()> source) { source_ = std::move(source); }
  // The folder the PDF file dialog starts in.
  void setPdfFolder(const QString& folder) { pdfFolder_ = folder; }

  void setPortrait(bool portrait);
  bool portrait() const;
  // The paper of the selected printer; nothing without a selection.
  std::optional<PaperSize> SelectedPaper() const;

  // "Print": prints and hides; a failure is shown and the dialog stays.
  // False also when the PDF file dialog was cancelled.
  bool Print();
  // Where the last printed picture went on the paper.
  std::optional<Placement> lastPlacement() const { return lastPlacement_; }

 private:
  bool Fail(const char* text);

  Prompts& prompts_;
  std::function<PrintPicture()> source_;
  QString pdfFolder_;
  QComboBox* printers_ = nullptr;
  QComboBox* quality_ = nullptr;
  QCheckBox* border_ = nullptr;
  QRadioButton* portrait_ = nullptr;
  QRadioButton* landscape_ = nullptr;
  std::optional<Placement> lastPlacement_;
};

}  // namespace curvella
