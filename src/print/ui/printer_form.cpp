/*
 * Lets the user choose a printer or a PDF file, quality, orientation and border, and prints a
 * picture with them. Print asks source_ for the picture, sets up a QPrinter, works out the
 * picture's place on the paper in twips and hands it to PaintOnPaper, which converts to device
 * dots. Closing and printing only hide the form, so its choices last until the next time it is
 * shown.
 */
#include "print/ui/printer_form.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPixmap>
#include <QPrinter>
#include <QPrinterInfo>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>
#include <memory>

#include "platform/qpainter_surface.h"

namespace curvella {

namespace {

// The order is tied to PrintQualityCode and ResolutionOfQuality: index 0 gives code -1 and 150
// dpi, index 2 gives code -3 and 600 dpi.
constexpr const char* QualityTexts[] = {"Draft resolution", "Low resolution", "Medium resolution", "High resolution"};
constexpr int MediumQuality = 2;
// 1440 twips to the inch over 72 points to the inch.
constexpr double TwipsPerPoint = 20.0;

// A sheet with a few lines of print on it, upright or lying.
QPixmap SheetPicture(bool portrait) {
  const QSize size = portrait ? QSize(24, 32) : QSize(32, 24);
  QPixmap picture(size);
  picture.fill(Qt::transparent);
  QPainter p(&picture);
  p.fillRect(picture.rect().adjusted(0, 0, -1, -1), Qt::white);
  p.drawRect(picture.rect().adjusted(0, 0, -1, -1));
  // The lines start at 5 and stop short of the lower edge, which gives six on the upright sheet
  // and four on the lying one.
  for (int y = 5; y < size.height() - 4; y += 4) p.drawLine(4, y, size.width() - 5, y);
  return picture;
}

// The result has no orientation applied; Print turns it with Oriented. A page of 612 x 792 points
// becomes 12240 x 15840 twips.
PaperSize PaperOf(const QPageSize& size) {
  const QSizeF points = size.size(QPageSize::Point);
  return {points.width() * TwipsPerPoint, points.height() * TwipsPerPoint};
}

}  // namespace

// Draws the picture into its rectangle on the device. The surface is given both the rectangle in
// device dots and the picture's size in screen pixels, so the drawing code keeps using screen
// coordinates. At 600 dpi devicePerTwip is 600 / 1440, which puts an offset of 1440 twips at dot
// 600. Returns false, with nothing drawn, when painting can't start on the device.
bool PaintOnPaper(QPaintDevice& paper, const PrintPicture& picture, Placement at, double devicePerTwip, bool border) {
  const double w = picture.size.width() * TwipsPerPixel, h = picture.size.height() * TwipsPerPixel;
  const QRectF target(at.x * devicePerTwip, at.y * devicePerTwip, w * devicePerTwip, h * devicePerTwip);
  QPainterSurface page(paper, target, picture.size);
  if (!page.IsActive()) return false;
  picture.draw(page);
  if (border) {
    // The border runs along the picture's very edge, so half its pen width falls outside the
    // picture's area.
    page.Unclip();
    page.SetPenWidth(2);
    const int right = picture.size.width(), bottom = picture.size.height();
    page.Polygon({{0, 0}, {right, 0}, {right, bottom}, {0, bottom}}, false, 0, 0);
  }
  page.Finish();
  return true;
}

PrinterForm::PrinterForm(Prompts& prompts, QWidget* parent) : QDialog(parent), prompts_(prompts) {
  setObjectName("PrinterForm");
  setWindowTitle("Printer Setup");
  auto* form = new QFormLayout;
  printers_ = new QComboBox(this);
  printers_->setObjectName("Combo1");
  const QString current = QPrinterInfo::defaultPrinterName();
  for (const QPrinterInfo& info : QPrinterInfo::availablePrinters()) printers_->addItem(info.printerName());
  // Added after the printers, so it is the last entry and the list is never empty.
  printers_->addItem(PdfPrinterEntry);
  const int currentIndex = printers_->findText(current);
  // Without a default printer, or with one that isn't in the list, the choice falls on the PDF
  // entry at the end.
  printers_->setCurrentIndex(current.isEmpty() || currentIndex < 0 ? printers_->count() - 1 : currentIndex);
  form->addRow("Printers:", printers_);

  auto* options = new QGroupBox("Options", this);
  auto* optionsForm = new QFormLayout(options);
  quality_ = new QComboBox(options);
  quality_->setObjectName("Combo2");
  for (const char* text : QualityTexts) quality_->addItem(text);
  quality_->setCurrentIndex(MediumQuality);
  optionsForm->addRow("Quality:", quality_);
  border_ = new QCheckBox("Draw border", options);
  border_->setObjectName("Border");
  optionsForm->addRow(border_);

  auto* orientation = new QGroupBox("Orientation", this);
  auto* orientationBox = new QVBoxLayout(orientation);
  portrait_ = new QRadioButton("Portrait", orientation);
  portrait_->setObjectName("Portrait");
  landscape_ = new QRadioButton("Landscape", orientation);
  landscape_->setObjectName("Landscape");
  auto* pictures = new QHBoxLayout;
  for (const bool upright : {true, false}) {
    auto* picture = new QLabel(orientation);
    picture->setObjectName(upright ? "Picture1" : "Picture2");
    picture->setPixmap(SheetPicture(upright));
    pictures->addWidget(picture);
    // Each button shows its own sheet when checked and hides it when unchecked, so the picture
    // follows the choice.
    connect(upright ? portrait_ : landscape_, &QRadioButton::toggled, picture, &QLabel::setVisible);
  }
  portrait_->setChecked(true);
  // The landscape button has not changed state yet and so has emitted nothing; its picture has to
  // be hidden by hand.
  findChild<QLabel*>("Picture2")->setVisible(false);
  orientationBox->addWidget(portrait_);
  orientationBox->addWidget(landscape_);
  orientationBox->addLayout(pictures);

  auto* print = new QPushButton("Print", this);
  print->setObjectName("Command1");
  print->setDefault(true);
  auto* close = new QPushButton("Close", this);
  close->setObjectName("Command2");
  connect(print, &QPushButton::clicked, this, [this] { Print(); });
  connect(close, &QPushButton::clicked, this, [this, print] {
    // Puts the focus back on Print, as the same form is shown again later.
    print->setFocus();
    hide();
  });

  auto* layout = new QVBoxLayout(this);
  layout->addLayout(form);
  auto* middle = new QHBoxLayout;
  middle->addWidget(options);
  middle->addWidget(orientation);
  layout->addLayout(middle);
  auto* buttons = new QHBoxLayout;
  buttons->addStretch();
  buttons->addWidget(print);
  buttons->addWidget(close);
  layout->addLayout(buttons);
}

// Checks the wanted button rather than unchecking the other: radio buttons with the same parent
// are exclusive, so the other one clears itself.
void PrinterForm::setPortrait(bool portrait) { (portrait ? portrait_ : landscape_)->setChecked(true); }

bool PrinterForm::portrait() const { return portrait_->isChecked(); }

std::optional<PaperSize> PrinterForm::SelectedPaper() const {
  const int index = printers_->currentIndex();
  if (index < 0) return std::nullopt;
  if (printers_->itemText(index) == PdfPrinterEntry) return PaperOf(QPrinter().pageLayout().pageSize());
  const QPrinterInfo info = QPrinterInfo::printerInfo(printers_->itemText(index));
  // The list is filled once, in the constructor, so a printer may have disappeared since.
  if (info.isNull()) return std::nullopt;
  return PaperOf(info.defaultPageSize());
}

// Returns false so that Print can show the message and leave in one statement.
bool PrinterForm::Fail(const char* text) {
  prompts_.Message(text, PrintingErrorTitle, PromptIcon::Error);
  return false;
}

// Prints the picture and hides the form; on failure or a cancelled file dialog the form stays
// open. The picture is asked for at each call, so it reflects the state at that moment.
bool PrinterForm::Print() {
  const int index = printers_->currentIndex();
  if (index < 0) return Fail(NoPrinterText);
  const PrintPicture picture = source_ ? source_() : PrintPicture{};
  if (picture.size.isEmpty() || !picture.draw) return Fail(NoPictureText);

  std::unique_ptr<QPrinter> printer;
  if (printers_->itemText(index) == PdfPrinterEntry) {
    const auto file = prompts_.SaveFileName("PDF Files (*.pdf)|*.pdf", pdfFolder_.toStdString(), "pdf");
    // Cancelling the dialog is not an error, so no message appears.
    if (!file || file->empty()) return false;
    printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
    printer->setOutputFormat(QPrinter::PdfFormat);
    printer->setOutputFileName(QString::fromStdString(*file));
  } else {
    printer =
        std::make_unique<QPrinter>(QPrinterInfo::printerInfo(printers_->itemText(index)), QPrinter::HighResolution);
  }
  if (!printer->isValid()) return Fail(PrinterFailedText);
  printer->setResolution(ResolutionOfQuality(PrintQualityCode(quality_->currentIndex())));
  const bool upright = portrait();
  printer->setPageOrientation(upright ? QPageLayout::Portrait : QPageLayout::Landscape);
  // Puts the origin at the paper's corner instead of the printable area's, which is where
  // PlacePicture measures from.
  printer->setFullPage(true);

  const PaperSize paper = Oriented(PaperOf(printer->pageLayout().pageSize()), upright);
  const double w = picture.size.width() * TwipsPerPixel, h = picture.size.height() * TwipsPerPixel;
  const Placement at = PlacePicture(paper, w, h, upright);
  // The resolution is read back from the printer, since the device may not use exactly the one
  // requested, and the scale has to match the real one.
  if (!PaintOnPaper(*printer, picture, at, printer->resolution() / TwipsPerInch, border_->isChecked()))
    return Fail(PrinterFailedText);
  lastPlacement_ = at;
  hide();
  return true;
}

}  // namespace curvella
