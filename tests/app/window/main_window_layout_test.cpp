// The formula panel at the window sizes people use: the settings frame
// shows whole or not at all, the list keeps its rows, and the wheel moves
// the list a row at a time wherever the pointer is over it.
#include <gtest/gtest.h>

#include <QtTest/qtestspontaneevent.h>
#include <QApplication>
#include <QCheckBox>
#include <QPushButton>
#include <QScrollBar>
#include <QStringList>
#include <QTest>
#include <QTimer>
#include <QWheelEvent>

#include "app/window/draw_box.h"
#include "editor/ui/equation_toolbar.h"
#include "editor/ui/formula_row.h"
#include "plot/ui/settings_panel.h"
#include "support/quick_window.h"
#include "view/mapping.h"
#include "view/view_center.h"

namespace curvella {
namespace {

using testing::QuickWindow;

// Waits until the window reports the new size, then runs the pending events so that the layout has
// followed before anything is measured. A failed wait ends this helper but not the test that
// called it.
void ResizeTo(QuickWindow& q, QSize size) {
  q.window.resize(size);
  ASSERT_TRUE(QTest::qWaitFor([&] { return q.window.size() == size; }, 10000));
  QApplication::processEvents();
}

QWidget* ListArea(QuickWindow& q) { return q.window.formulaList()->findChild<QWidget*>("EqContainerFrame"); }

// Relies on the box being a direct child of its FormulaRow; with another widget in between, the
// cast would give null.
int RowHeight(QuickWindow& q) {
  return qobject_cast<FormulaRow*>(q.window.formulaList()->box(0)->parentWidget())->rowHeight();
}

// Geometry of a widget in the formula panel's coordinates.
QRect InPanel(QuickWindow& q, const QWidget* w) {
  return QRect(w->mapTo(q.window.formulaList(), QPoint(0, 0)), w->size());
}

// A window size in pixels and whether the settings frame has room at that size.
struct SizeCase {
  const char* name;
  QSize size;
  bool settingsShown;
};

void PrintTo(const SizeCase& c, std::ostream* os) { *os << c.name; }

class PanelAtSize : public ::testing::TestWithParam<SizeCase> {};

TEST_P(PanelAtSize, SettingsFrameShowsWholeOrLeavesNoGap) {
  const SizeCase& c = GetParam();
  QuickWindow q;
  ResizeTo(q, c.size);
  QWidget* frame = q.window.settingsPanel();
  ASSERT_EQ(frame->isVisible(), c.settingsShown);
  if (frame->isVisible()) {
    EXPECT_GE(frame->height(), frame->sizeHint().height());
    for (QWidget* control : frame->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
      const std::string name = control->objectName().toStdString();
      // Not cut by the frame or by its neighbours.
      EXPECT_TRUE(frame->rect().contains(control->geometry())) << name;
      EXPECT_GE(control->height(), control->sizeHint().height()) << name;
      if (qobject_cast<QCheckBox*>(control)) {
        EXPECT_GE(control->width(), control->sizeHint().width()) << name;
      }
    }
  } else {
    // The list takes the room: it reaches the message line, which sits
    // right on the Draw button.
    const QRect list = InPanel(q, ListArea(q));
    const QRect message = InPanel(q, q.window.findChild<QWidget*>("Shape3"));
    const QRect draw = InPanel(q, q.window.formulaList()->drawButton());
    EXPECT_LE(message.top() - list.bottom(), 12);
    EXPECT_LE(draw.top() - message.bottom(), 12);
  }
  // Whatever the size, the list keeps two rows.
  EXPECT_GE(ListArea(q)->height(), 2 * RowHeight(q));
}

INSTANTIATE_TEST_SUITE_P(Layout, PanelAtSize,
                         ::testing::Values(SizeCase{"Default1024x691", {1024, 691}, true},
                                           SizeCase{"Large1280x900", {1280, 900}, true},
                                           SizeCase{"Recommended800x600", {800, 600}, true},
                                           SizeCase{"Small640x480", {640, 480}, false},
                                           SizeCase{"Low640x432", {640, 432}, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(PanelLayout, DefaultWindowShowsFiveRows) {
  QuickWindow q;
  ResizeTo(q, {1024, 691});
  for (int k = 0; k < 5; ++k) q.window.formulaList()->AddEquation();
  // Adding rows may have scrolled the list, so it goes back to the top before positions are
  // measured.
  q.window.formulaList()->scrollBar()->setValue(0);
  QWidget* fifth = q.window.formulaList()->box(4)->parentWidget();
  // Maps the bottom edge of the fifth row into the list area. It must not lie below the area's
  // height, or the row would be cut.
  EXPECT_LE(fifth->mapTo(ListArea(q), QPoint(0, fifth->height())).y(), ListArea(q)->height());
}

// Rows lying wholly inside the list area; fails the test on a row cut at
// the top.
int WholeRowsInView(QuickWindow& q) {
  const QRect area = ListArea(q)->rect();
  int whole = 0;
  for (int k = 0; k < FormulaBoxCount; ++k) {
    QWidget* row = q.window.formulaList()->box(k)->parentWidget();
    if (!row->isVisible()) continue;
    const QRect r(row->mapTo(ListArea(q), QPoint(0, 0)), row->size());
    EXPECT_FALSE(r.top() < 0 && r.bottom() >= 0) << "row " << k << " cut at the top";
    whole += area.contains(r);
  }
  return whole;
}

struct RowsCase {
  const char* name;
  QSize size;  // the window's client size
  int rows;    // whole rows at least
};

void PrintTo(const RowsCase& c, std::ostream* os) { *os << c.name; }

class RowsAtSize : public ::testing::TestWithParam<RowsCase> {};

// Adding rows scrolls the list so that the new row shows whole and no row
// is cut at the top; a drag of the slider comes to rest on a row.
TEST_P(RowsAtSize, ShowsWholeRowsWhileRowsAreAdded) {
  const RowsCase& c = GetParam();
  QuickWindow q;
  ResizeTo(q, c.size);
  FormulaList* list = q.window.formulaList();
  auto* add = list->findChild<QWidget*>("EqToolbarButton(1)");
  ASSERT_NE(add, nullptr);
  for (int k = 1; k < FormulaBoxCount; ++k) {
    QTest::mouseClick(add, Qt::LeftButton, {}, QPoint(4, add->height() / 2));
    ASSERT_EQ(q.ws.equations.CurrentEq, k);
    WholeRowsInView(q);
    QWidget* row = list->box(k)->parentWidget();
    EXPECT_TRUE(ListArea(q)->rect().contains(QRect(row->mapTo(ListArea(q), QPoint(0, 0)), row->size())))
        << "row " << k << " not whole";
  }
  QScrollBar* bar = list->scrollBar();
  bar->setValue(0);
  EXPECT_GE(WholeRowsInView(q), c.rows);
  bar->setSliderDown(true);
  bar->setSliderPosition(RowHeight(q) * 7 / 5);
  bar->setSliderDown(false);
  EXPECT_EQ(bar->value(), RowHeight(q));
  WholeRowsInView(q);
}

INSTANTIATE_TEST_SUITE_P(Layout, RowsAtSize,
                         ::testing::Values(RowsCase{"Maximised1024x691", {1024, 661}, 6},
                                           RowsCase{"Maximised800x600", {800, 570}, 4},
                                           RowsCase{"Window640x432", {640, 432}, 3}),
                         [](const auto& info) { return std::string(info.param.name); });

class ToolbarAtWidth : public ::testing::TestWithParam<int> {};

// A narrow panel hides buttons behind the toolbar's extension; adding and
// deleting rows and inserting a function stay in view.
TEST_P(ToolbarAtWidth, KeepsTheRowAndFunctionButtonsInView) {
  QuickWindow q;
  ResizeTo(q, {GetParam(), 600});
  const QWidget* bar = q.window.formulaList()->toolbar();
  for (int n : {1, 2, 10}) {
    const auto* button = bar->findChild<QWidget*>(QStringLiteral("EqToolbarButton(%1)").arg(n));
    ASSERT_NE(button, nullptr) << n;
    EXPECT_TRUE(button->isVisible()) << n;
    EXPECT_TRUE(bar->rect().contains(button->geometry())) << n;
  }
}

INSTANTIATE_TEST_SUITE_P(Layout, ToolbarAtWidth, ::testing::Values(1024, 800, 640, 560),
                         [](const auto& info) { return "Width" + std::to_string(info.param); });

// Goes from tall to low and back. The frame must return, and the list must give back exactly the
// room it had gained.
TEST(PanelLayout, TooLowWindowGivesTheSettingsRoomToTheList) {
  QuickWindow q;
  ResizeTo(q, {1024, 691});
  const int tall = ListArea(q)->height();
  ResizeTo(q, {640, 480});
  ASSERT_FALSE(q.window.settingsPanel()->isVisible());
  ResizeTo(q, {1024, 691});
  EXPECT_TRUE(q.window.settingsPanel()->isVisible());
  EXPECT_EQ(ListArea(q)->height(), tall);
}

// Too small to lay out from the start (a small screen, or a large scale
// factor): the controls still get the smallest arrangement, not none.
TEST(PanelLayout, WindowTooSmallFromTheStartGetsTheSmallestArrangement) {
  // The window is built by hand because the narrow screen has to be known at start-up. The prompts
  // are declared first so that they outlive the window that points to them.
  testing::RecordingPrompts prompts;
  MainWindow window(StartupOptions{.quick = true, .screenWidth = 600, .prompts = &prompts, .sampleAtOnce = true});
  window.show();
  // The layout limit is in twips, so the pixel width is converted first. If the window were not
  // below the limit, the test would prove nothing.
  ASSERT_LT(window.width() * TwipsPerPixel, MinLayoutWidth);
  const QWidget* panel = window.formulaList();
  const QWidget* drawFrame = window.findChild<QWidget*>("DrawFrame");
  const QWidget* menuFrame = window.findChild<QWidget*>("MenuFrame");
  EXPECT_GT(panel->width(), 0);
  // QRect::right() is x + width - 1: a panel at 0 with width 200 gives 199, and a frame directly
  // beside it starts at 200. The check on bottom() below works the same way.
  EXPECT_GE(drawFrame->x(), panel->geometry().right());
  EXPECT_GE(menuFrame->y(), panel->geometry().bottom());
  EXPECT_GT(drawFrame->width(), 0);
}

// Sends one wheel event to the middle of the target. Qt counts 120 units a notch, so -2 notches
// give -240, and negative values scroll down.
void TurnWheel(QWidget* target, int notches) {
  const QPoint at(target->width() / 2, target->height() / 2);
  QWheelEvent wheel(at, target->mapToGlobal(at), QPoint(), QPoint(0, 120 * notches), Qt::NoButton, Qt::NoModifier,
                    Qt::NoScrollPhase, false);
  // As from the mouse: what a widget leaves unused goes on to its parents.
  QSpontaneKeyEvent::setSpontaneous(&wheel);
  // notify() is called directly because sendEvent() would clear the spontaneous flag that was just
  // set.
  qApp->notify(target, &wheel);
}

// A place for the pointer. It is a function, not a widget, because the widget exists only once the
// test has made its window.
struct WheelTarget {
  const char* name;
  QWidget* (*find)(QuickWindow& q);
};

void PrintTo(const WheelTarget& c, std::ostream* os) { *os << c.name; }

class WheelOverList : public ::testing::TestWithParam<WheelTarget> {};

TEST_P(WheelOverList, ScrollsByWholeRows) {
  QuickWindow q;
  ResizeTo(q, {1024, 691});
  // With the row that is there from the start this makes 12 rows, more than the list can show.
  for (int k = 0; k < 11; ++k) q.window.formulaList()->AddEquation();
  QScrollBar* bar = q.window.formulaList()->scrollBar();
  bar->setValue(0);
  const int row = RowHeight(q);
  // The steps below go down to three rows. With less range the bar would stop at its end, and the
  // row arithmetic would not hold.
  ASSERT_GT(bar->maximum(), 3 * row);
  QWidget* target = GetParam().find(q);
  // The bar goes from 0 to 1 row, then 3 rows, then back to 2. The last turn of 20 notches
  // overshoots and must stop at the maximum.
  TurnWheel(target, -1);
  EXPECT_EQ(bar->value(), row);
  TurnWheel(target, -2);
  EXPECT_EQ(bar->value(), 3 * row);
  TurnWheel(target, 1);
  EXPECT_EQ(bar->value(), 2 * row);
  TurnWheel(target, -20);
  EXPECT_EQ(bar->value(), bar->maximum());
}

INSTANTIATE_TEST_SUITE_P(
    Layout, WheelOverList,
    ::testing::Values(
        WheelTarget{"OverAFormulaBox",
                    [](QuickWindow& q) -> QWidget* { return q.window.formulaList()->box(1)->viewport(); }},
        WheelTarget{
            "OverATickBox",
            [](QuickWindow& q) -> QWidget* { return q.window.formulaList()->findChild<QWidget*>("EqCheck(2)"); }},
        WheelTarget{"OverTheScrollBar", [](QuickWindow& q) -> QWidget* { return q.window.formulaList()->scrollBar(); }},
        WheelTarget{"OverTheEmptyList", [](QuickWindow& q) -> QWidget* { return ListArea(q); }}),
    [](const auto& info) { return std::string(info.param.name); });

// Whether the 2D area shows slot 0's colour (blue) within reach of each
// world point, mapped with the view of the last pass.
bool ShowsPoints(QuickWindow& q, std::initializer_list<std::pair<double, double>> points, int reach) {
  const QImage image = q.window.drawBox(false)->surface().Composite();
  for (const auto& [x, y] : points) {
    const PixelPos p = WorldToPixel2D(q.ws.view, ViewCenterOf(q.ws.axis), x, y);
    // Looks at the square of pixels around the point and stops at the first blue one. A reach of 1
    // covers 3x3 pixels, a reach of 2 covers 5x5, which absorbs rounding of the position.
    bool found = false;
    for (int dx = -reach; dx <= reach && !found; ++dx)
      for (int dy = -reach; dy <= reach && !found; ++dy)
        found = image.pixelColor(qRound(p.x) + dx, qRound(p.y) + dy) == QColor(0, 0, 255);
    if (!found) return false;
  }
  // Reached when no point was missed, so an empty list of points also gives true.
  return true;
}

// This timer delays the redraw until the size has settled. While it is active, a redraw is still
// to come.
QTimer* ResizeTimer(QuickWindow& q) { return q.window.findChild<QTimer*>("ResizeRedrawTimer"); }

// Records the captions of the draw button. A pass shows as "Cancel" when it starts and "Draw" when
// it ends, so two captions make one pass. The connection keeps this object's address, so it must
// not be copied or moved.
struct Passes {
  QStringList captions;
  explicit Passes(MainWindow& window) {
    QObject::connect(&window, &MainWindow::drawCaptionChanged, [this](const QString& c) { captions << c; });
  }
};

TEST(ResizeRedraw, GraphsComeBackOnceForTheSettledSize) {
  QuickWindow q;
  q.Draw("y=1");
  ASSERT_TRUE(ShowsPoints(q, {{-2, 1}, {0.5, 1}, {3, 1}}, 1));
  // Connected after the first drawing, so that its two captions are not counted.
  Passes passes(q.window);
  // Dragging a window edge: several sizes in a row, one redraw at the end.
  for (QSize size : {QSize(950, 680), QSize(870, 640)}) q.window.resize(size);
  ResizeTo(q, {800, 600});
  // Waits for the captions before looking at the timer, since the redraw must have run. Once the
  // timer is idle as well, a second redraw would have left four captions instead of two.
  ASSERT_TRUE(QTest::qWaitFor([&] { return passes.captions.size() >= 2; }, 10000));
  QTimer* timer = ResizeTimer(q);
  ASSERT_NE(timer, nullptr);
  ASSERT_TRUE(QTest::qWaitFor([&] { return !timer->isActive(); }, 10000));
  EXPECT_EQ(passes.captions, QStringList({"Cancel", "Draw"}));
  // The surface must have taken the new width; the old picture merely stretched or cut would not
  // pass.
  EXPECT_EQ(q.window.drawBox(false)->surface().Width(), q.window.drawBox(false)->width());
  EXPECT_TRUE(ShowsPoints(q, {{-2, 1}, {0.5, 1}, {3, 1}}, 1));
}

// A way to reach a window that has no graphs to bring back.
struct NoRedrawCase {
  const char* name;
  void (*before)(QuickWindow& q);
};

void PrintTo(const NoRedrawCase& c, std::ostream* os) { *os << c.name; }

class ResizeWithoutGraphs : public ::testing::TestWithParam<NoRedrawCase> {};

TEST_P(ResizeWithoutGraphs, DrawsNothing) {
  QuickWindow q;
  GetParam().before(q);
  // The refused equation has already left a message, so the count before the resize is the one to
  // compare with.
  const std::size_t messages = q.prompts.messages.size();
  Passes passes(q.window);
  ResizeTo(q, {800, 600});
  QTimer* timer = ResizeTimer(q);
  ASSERT_NE(timer, nullptr);
  ASSERT_TRUE(QTest::qWaitFor([&] { return !timer->isActive(); }, 10000));
  // Gives a pass that the timer may have started the chance to report itself before the captions
  // are checked.
  QApplication::processEvents();
  EXPECT_TRUE(passes.captions.isEmpty());
  EXPECT_EQ(q.prompts.messages.size(), messages);  // no message shown again
}

INSTANTIATE_TEST_SUITE_P(Layout, ResizeWithoutGraphs,
                         ::testing::Values(NoRedrawCase{"NothingDrawnYet", [](QuickWindow&) {}},
                                           NoRedrawCase{"Cleared",
                                                        [](QuickWindow& q) {
                                                          q.Draw("y=1");
                                                          q.window.ClearDrawing();
                                                        }},
                                           // The pass refused the box with a message: a resize does not repeat it.
                                           NoRedrawCase{"RefusedEquation", [](QuickWindow& q) { q.Draw("y=(x"); }}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(ResizeRedraw, ResizeDuringAPassCancelsItAndDrawsAgain) {
  QuickWindow q;
  q.window.formulaList()->box(0)->setBoxChars(EquationFromMarkup("x^2|+y^2|=25"));
  q.ws.equations.boxes[0].ticked = true;
  QTimer* timer = ResizeTimer(q);
  ASSERT_NE(timer, nullptr);
  // Connected before the lambda below. Qt calls slots in the order of their connection, so the
  // list already holds the current caption when the lambda reads its size.
  Passes passes(q.window);
  bool firstStopped = false;
  QObject::connect(&q.window, &MainWindow::drawCaptionChanged, [&](const QString& c) {
    // Two captions mean that the first pass has just ended. StopDrawing is read at this moment
    // because the second pass ends with it false.
    if (c == "Draw" && passes.captions.size() == 2) firstStopped = q.ws.draw.StopDrawing;
    // Lets through only the first "Cancel", when the list holds one caption. Otherwise the second
    // pass would restart the timer too, and the redraws would not come to an end.
    if (c != "Cancel" || passes.captions.size() > 1) return;
    q.window.resize(800, 600);
    // The size settles at once, while the pass for the old size runs.
    timer->start(0);
  });
  q.window.DrawButtonClicked();
  // Four captions alone are not enough: an active timer would mean another redraw, and the pass
  // must be back to idle before its results are read.
  ASSERT_TRUE(QTest::qWaitFor(
      [&] { return passes.captions.size() >= 4 && !timer->isActive() && q.ws.draw.pass == PassState::Idle; }, 30000));
  EXPECT_EQ(passes.captions, QStringList({"Cancel", "Draw", "Cancel", "Draw"}));
  EXPECT_TRUE(firstStopped);
  EXPECT_EQ(q.window.size(), QSize(800, 600));
  EXPECT_FALSE(q.ws.draw.StopDrawing);  // the last pass ran to its end
  EXPECT_TRUE(q.prompts.messages.empty());
  // The four points lie on the circle where it crosses the axes, for example 5^2 + 0^2 = 25.
  // Finding them with the view for the new size shows that the second pass drew the whole curve.
  EXPECT_TRUE(ShowsPoints(q, {{5, 0}, {0, 5}, {-5, 0}, {0, -5}}, 2));
}

}  // namespace
}  // namespace curvella
