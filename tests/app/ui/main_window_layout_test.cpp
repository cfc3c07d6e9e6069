// The formula panel at the window sizes people use: the settings frame
// shows whole or not at all, the list keeps its rows, and the wheel moves
// the list a row at a time wherever the pointer is over it.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>
#include <QWheelEvent>
#include <QtTest/qtestspontaneevent.h>

#include "document/ui/formula_row.h"
#include "plot/ui/settings_panel.h"
#include "support/quick_window.h"

namespace curvella {
namespace {

using testing::QuickWindow;

void ResizeTo(QuickWindow& q, QSize size) {
  q.window.resize(size);
  ASSERT_TRUE(QTest::qWaitFor([&] { return q.window.size() == size; }, 10000));
  QApplication::processEvents();
}

QWidget* ListArea(QuickWindow& q) { return q.window.formulaList()->findChild<QWidget*>("EqContainerFrame"); }

int RowHeight(QuickWindow& q) {
  return qobject_cast<FormulaRow*>(q.window.formulaList()->box(0)->parentWidget())->rowHeight();
}

// Geometry of a widget in the formula panel's coordinates.
QRect InPanel(QuickWindow& q, const QWidget* w) {
  return QRect(w->mapTo(q.window.formulaList(), QPoint(0, 0)), w->size());
}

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
    // The list takes the room: the message line sits right on the Draw button.
    const QRect message = InPanel(q, q.window.findChild<QWidget*>("Shape3"));
    const QRect draw = InPanel(q, q.window.formulaList()->drawButton());
    EXPECT_LE(draw.top() - message.bottom(), 12);
  }
  // Whatever the size, the list keeps two rows.
  EXPECT_GE(ListArea(q)->height(), 2 * RowHeight(q));
}

INSTANTIATE_TEST_SUITE_P(Layout, PanelAtSize,
                         ::testing::Values(SizeCase{"Default1024x691", {1024, 691}, true},
                                           SizeCase{"Large1280x900", {1280, 900}, true},
                                           SizeCase{"Recommended800x600", {800, 600}, true},
                                           SizeCase{"Small640x480", {640, 480}, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(PanelLayout, DefaultWindowShowsFiveRows) {
  QuickWindow q;
  ResizeTo(q, {1024, 691});
  for (int k = 0; k < 5; ++k) q.window.formulaList()->AddEquation();
  q.window.formulaList()->scrollBar()->setValue(0);
  QWidget* fifth = q.window.formulaList()->box(4)->parentWidget();
  EXPECT_LE(fifth->mapTo(ListArea(q), QPoint(0, fifth->height())).y(), ListArea(q)->height());
}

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
  testing::RecordingPrompts prompts;
  MainWindow window(StartupOptions{.quick = true, .screenWidth = 600, .prompts = &prompts, .sampleAtOnce = true});
  window.show();
  ASSERT_LT(window.width() * TwipsPerPixel, MinLayoutWidth);
  const QWidget* panel = window.formulaList();
  const QWidget* drawFrame = window.findChild<QWidget*>("DrawFrame");
  const QWidget* menuFrame = window.findChild<QWidget*>("MenuFrame");
  EXPECT_GT(panel->width(), 0);
  EXPECT_GE(drawFrame->x(), panel->geometry().right());
  EXPECT_GE(menuFrame->y(), panel->geometry().bottom());
  EXPECT_GT(drawFrame->width(), 0);
}

void TurnWheel(QWidget* target, int notches) {
  const QPoint at(target->width() / 2, target->height() / 2);
  QWheelEvent wheel(at, target->mapToGlobal(at), QPoint(), QPoint(0, 120 * notches), Qt::NoButton, Qt::NoModifier,
                    Qt::NoScrollPhase, false);
  // As from the mouse: what a widget leaves unused goes on to its parents.
  QSpontaneKeyEvent::setSpontaneous(&wheel);
  qApp->notify(target, &wheel);
}

struct WheelTarget {
  const char* name;
  QWidget* (*find)(QuickWindow& q);
};

void PrintTo(const WheelTarget& c, std::ostream* os) { *os << c.name; }

class WheelOverList : public ::testing::TestWithParam<WheelTarget> {};

TEST_P(WheelOverList, ScrollsByWholeRows) {
  QuickWindow q;
  ResizeTo(q, {1024, 691});
  for (int k = 0; k < 11; ++k) q.window.formulaList()->AddEquation();
  QScrollBar* bar = q.window.formulaList()->scrollBar();
  bar->setValue(0);
  const int row = RowHeight(q);
  ASSERT_GT(bar->maximum(), 3 * row);
  QWidget* target = GetParam().find(q);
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
        WheelTarget{"OverATickBox",
                    [](QuickWindow& q) -> QWidget* {
                      return q.window.formulaList()->findChild<QWidget*>("EqCheck(2)");
                    }},
        WheelTarget{"OverTheScrollBar", [](QuickWindow& q) -> QWidget* { return q.window.formulaList()->scrollBar(); }},
        WheelTarget{"OverTheEmptyList", [](QuickWindow& q) -> QWidget* { return ListArea(q); }}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace curvella
