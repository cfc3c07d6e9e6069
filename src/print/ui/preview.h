#pragma once
// The print preview window ("Preview"): a white page the size of the
// selected printer's paper with the axes and ticked equations redrawn onto
// it, free text labels over it, saving as a picture and printing.
#include <QMainWindow>
#include <array>
#include <functional>
#include <memory>
#include <optional>

#include "base/prompts.h"
#include "platform/qpainter_surface.h"
#include "plot/plot_slice.h"
#include "print/preview_labels.h"
#include "print/print_rules.h"
#include "print/ui/print_picture.h"
#include "view/view_slice.h"

class QAction;
class QActionGroup;
class QLabel;
class QMenu;
class QScrollBar;

namespace curvella {

class PreviewPage;

struct PreviewContext {
  // The selected printer's paper; nothing keeps the page as it is.
  std::function<std::optional<PaperSize>()> paper;
  // The pen width of the main drawing area of the current dimension.
  std::function<int()> mainPenWidth;
  // The text dialog: nothing when cancelled.
  std::function<std::optional<LabelText>(const LabelText& initial)> askText;
  // Opens the print options for the page's picture in this orientation.
  std::function<void(bool portrait)> print;
  // The folder the picture's save dialog starts in.
  QString pictureFolder;
};

class Preview : public QMainWindow {
  Q_OBJECT
 public:
  Preview(ViewSlice view, PlotSlice plot, Prompts& prompts, PreviewContext context, QWidget* parent = nullptr);
  ~Preview() override;
  // The page's own pass: stopping it leaves the main window's alone.
  const DrawPassState& pass() const { return pass_; }

  void Refresh();
  // Index into SizeFactors.
  void SelectSize(int index);
  void SetPortrait(bool portrait);
  void SetBorder(bool shown);

  // "Text..." with no insertion point, "Insert Text..." with the page's.
  void InsertText();
  void ClickLabel(int index);
  void EditLabel();
  void MoveLabel();
  void DeleteLabel();
  // Pointer on the page, in page pixels.
  void PagePointerMove(double x, double y);
  void PageClick();
  void PageRightRelease(int x, int y);
  // Burns the labels in and writes the page; false when nothing was written.
  bool SaveAsPicture();
  void Print();
  // The page with its labels, for the printer to draw at its resolution.
  PrintPicture PrintedPage();

  QPainterSurface& page() { return *page_; }
  const PreviewLabels& labels() const { return labels_; }
  QLabel* labelWidget(int index) const { return labelWidgets_[index]; }
  bool moving() const { return moving_; }
  bool refreshing() const { return refreshing_; }

 signals:
  // The window is about to go: whoever opened it can keep its place.
  void closing();

 protected:
  void closeEvent(QCloseEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void BuildMenus();
  QMenu* SizeMenu(QMenu* parent);
  void SizePage();
  // Centres the page in the window, or shows the part the scroll bars pick.
  void PlacePage();
  void DrawPage();
  int PenWidth() const;
  void ShowLabel(int index);
  void BurnLabelsIn();

  // The main window's state, read at every pass and never written.
  ViewSlice view_;
  PlotSlice plot_;
  Prompts& prompts_;
  DrawPassState pass_;
  PreviewContext context_;
  std::unique_ptr<QPainterSurface> page_;
  QWidget* viewport_ = nullptr;
  PreviewPage* pageWidget_ = nullptr;
  std::array<QScrollBar*, 2> scrollBars_{};       // horizontal, vertical
  std::array<QAction*, 2> orientationActions_{};  // portrait, landscape
  PagePixels pageSize_{800, 600};
  int sizeIndex_ = 0;
  bool portrait_ = false;
  bool border_ = true;
  PreviewLabels labels_;
  std::array<QLabel*, PreviewLabelCount> labelWidgets_{};
  int selected_ = -1;
  bool moving_ = false;
  std::optional<PixelPoint> insertionPoint_;
  LabelText dialogLook_{"", FontSpec{"Arial", 18}, 0};
  bool firstShow_ = true;
  bool refreshing_ = false;
  bool refreshAgain_ = false;
  bool closing_ = false;
  std::array<QActionGroup*, 2> sizeGroups_{};
  QMenu* labelMenu_ = nullptr;
  QMenu* pageMenu_ = nullptr;
};

}  // namespace curvella
