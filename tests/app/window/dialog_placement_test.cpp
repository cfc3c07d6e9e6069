#include <gtest/gtest.h>

#include "support/quick_window.h"
#include "support/when_open.h"

#include <QApplication>
#include <QDialog>
#include <QScreen>
#include <QTest>

#include "app/window/main_window.h"

namespace curvella {
namespace {

struct MenuDialog {
  const char* name;
  MenuCommand command;
};

void PrintTo(const MenuDialog& d, std::ostream* os) { *os << d.name; }

// Where the dialog stood while it was open, frame included.
QRect OpenedAt(testing::QuickWindow& t, const MenuDialog& d) {
  QRect shown;
  const testing::WhenOpen close(testing::ModalNamed(d.name), [&](QWidget& dialog) {
    shown = dialog.frameGeometry();
    static_cast<QDialog&>(dialog).reject();
  });
  t.window.RunMenuCommand(d.command);
  EXPECT_TRUE(close.acted()) << d.name;
  return shown;
}

class DialogPlacement : public ::testing::TestWithParam<MenuDialog> {};

// Dialogs that are made anew at every opening were placed by Qt's default
// size for a window never shown, and so were kept ones at their first
// opening: at every window size each lands fully on the screen, above the
// menu frame it grows from and reaching down over it, and at the same place
// every time.
TEST_P(DialogPlacement, OpensOnTheScreenAboveTheMenuFrame) {
  testing::QuickWindow t;
  t.ws.equations.boxes[0].ticked = true;
  // The area's options open only for a part of the graph dragged out.
  t.ws.zoom.ZoomBox.Width = 40;
  const QRect screen = t.window.screen()->availableGeometry();
  for (const QSize size : {screen.size(), QSize(640, 480), QSize(560, 420)}) {
    t.window.setGeometry(QRect(screen.topLeft(), size));
    ASSERT_TRUE(QTest::qWaitFor([&] { return t.window.geometry().size() == size; }, 10000));
    QApplication::processEvents();
    const QWidget* menuFrame = t.window.findChild<QWidget*>("MenuFrame");
    ASSERT_NE(menuFrame, nullptr);
    const int menuTop = menuFrame->mapToGlobal(QPoint(0, 0)).y();
    const QRect first = OpenedAt(t, GetParam());
    const QRect again = OpenedAt(t, GetParam());
    EXPECT_TRUE(screen.contains(first)) << size.width() << "x" << size.height() << ": " << first.x() << "," << first.y()
                                        << " " << first.width() << "x" << first.height();
    EXPECT_LT(first.top(), menuTop) << size.width() << "x" << size.height();
    EXPECT_GE(first.bottom(), menuTop) << size.width() << "x" << size.height();
    EXPECT_EQ(again, first) << size.width() << "x" << size.height();
  }
}

INSTANTIATE_TEST_SUITE_P(
    MenuButtons, DialogPlacement,
    ::testing::Values(
        MenuDialog{"Range", MenuCommand::RangeSetup}, MenuDialog{"Rotate", MenuCommand::RotateGraph},
        MenuDialog{"PrinterForm", MenuCommand::Print}, MenuDialog{"ValueTable", MenuCommand::ValueTable},
        MenuDialog{"Matrix2D", MenuCommand::MatrixTransform}, MenuDialog{"SearchValue", MenuCommand::FindValue},
        MenuDialog{"CalculationSetup", MenuCommand::CalculationSetup}, MenuDialog{"DrawSetup", MenuCommand::DrawSetup},
        MenuDialog{"AxisSet", MenuCommand::AxisSetup}, MenuDialog{"frmAbout", MenuCommand::ShowAbout},
        MenuDialog{"AreaForm", MenuCommand::AreaUnderCurve}, MenuDialog{"PointsList", MenuCommand::PointsAll}),
    [](const ::testing::TestParamInfo<MenuDialog>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace curvella
