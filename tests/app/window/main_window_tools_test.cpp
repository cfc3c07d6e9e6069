/*
 * Drives a real main window: draws equations, runs menu and top button commands, sends mouse
 * events to the 2D drawing area, then checks the workspace state, the shown texts and the drawn
 * pixels. Every test builds a fresh ToolWindow, so no state passes between them. A command that
 * opens a modal dialog returns once the dialog is closed, so its checks sit in a WhenOpen handler
 * created before the command runs. Results that arrive later are awaited for up to ten seconds.
 */
#include <gtest/gtest.h>

#include "support/quick_window.h"
#include "support/when_open.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QTableView>
#include <QTest>
#include <QTextEdit>

#include "app/window/draw_box.h"
#include "app/window/main_window.h"
#include "app/window/panels/image_button.h"
#include "app/window/panels/menu_panel.h"
#include "document/box_markup.h"
#include "editor/ui/formula_box.h"
#include "editor/ui/formula_list.h"
#include "support/recording_prompts.h"
#include "tools/find_value.h"
#include "view/mapping.h"
#include "view/view_center.h"

namespace curvella {
namespace {

constexpr char SampleEquation[] = "y=x/3+sin(x)";

struct ToolWindow : testing::QuickWindow {
  // Maps through the view as it is at the time of the call, so a point kept from before a zoom no
  // longer marks the same world position.
  QPointF PixelOf(double x, double y) const {
    const PixelPos p = WorldToPixel2D(ws.view, ViewCenterOf(ws.axis), x, y);
    return {p.x, p.y};
  }

  // Follows Qt's convention: button is the one that changed and held is the state after the event.
  // A press passes the left button twice, a move passes no button, and a release passes nothing as
  // held. sendEvent delivers at once, so the handlers have run on return.
  void Mouse(QEvent::Type type, QPointF at, Qt::MouseButton button, Qt::MouseButtons held) {
    DrawBox* box = window.drawBox(false);
    QMouseEvent e(type, at, box->mapToGlobal(at), button, held, Qt::NoModifier);
    QApplication::sendEvent(box, &e);
  }

  void Drag(QPointF from, QPointF to) {
    Mouse(QEvent::MouseButtonPress, from, Qt::LeftButton, Qt::LeftButton);
    Mouse(QEvent::MouseMove, (from + to) / 2, Qt::NoButton, Qt::LeftButton);
    Mouse(QEvent::MouseMove, to, Qt::NoButton, Qt::LeftButton);
    Mouse(QEvent::MouseButtonRelease, to, Qt::LeftButton, Qt::NoButton);
  }

  // Samples three columns and, in each, the pixel row of y and its two neighbours, so the result
  // runs from 0 to 9. The neighbours allow for rounding. It suits horizontal graphs, since the
  // same y is looked up in every column, and a blended shade of blue does not count.
  int BluePixelsAlong(double y) const {
    const QImage image = window.drawBox(false)->surface().Composite();
    int found = 0;
    for (double x : {-2.0, 0.5, 3.0}) {
      const QPointF p = PixelOf(x, y);
      for (int dy = -1; dy <= 1; ++dy)
        if (image.valid(qRound(p.x()), qRound(p.y()) + dy) &&
            image.pixelColor(qRound(p.x()), qRound(p.y()) + dy) == QColor(0, 0, 255))
          ++found;
    }
    return found;
  }
};

TEST(MainWindowView, ZoomInTwiceQuartersTheScaleAndClearWipesTheGraphs) {
  ToolWindow t;
  t.Draw("y=1");
  ASSERT_GT(t.BluePixelsAlong(1), 0);
  t.window.TopButtonCommand(0);
  t.window.TopButtonCommand(0);
  // Each command halves the scale, 1 to 0.5 to 0.25, and the new value is there before the
  // animation is waited for.
  EXPECT_DOUBLE_EQ(t.ws.view.ZoomScale, 0.25);
  // The animation ends with a redraw at the new scale.
  ASSERT_TRUE(QTest::qWaitFor([&] { return !t.ws.zoom.animation.Timer1 && !t.ws.zoom.animation.Timer2; }, 10000));
  // Blue must be back before the clear, or the zero below would prove nothing.
  ASSERT_GT(t.BluePixelsAlong(1), 0);

  t.window.TopButtonCommand(4);
  EXPECT_EQ(t.BluePixelsAlong(1), 0);
  EXPECT_TRUE(t.prompts.messages.empty());
}

TEST(MainWindowView, DragThenWindowZoomZoomsOntoTheBox) {
  ToolWindow t;
  t.Draw("y=1");
  // Without a selection the button only explains itself.
  t.window.TopButtonCommand(2);
  // This one message is the explanation; the same count at the end shows that the zoom itself
  // raised none.
  ASSERT_EQ(t.prompts.messages.size(), 1u);
  EXPECT_EQ(t.ws.view.ZoomScale, 1);

  const QPointF from = t.PixelOf(0, 2), to = t.PixelOf(2, 0);
  t.Drag(from, to);
  ASSERT_TRUE(t.ws.zoom.ZoomBox.Visible);
  t.window.TopButtonCommand(2);
  EXPECT_LT(t.ws.view.ZoomScale, 0.5);
  EXPECT_FALSE(t.ws.zoom.ZoomBox.Visible);
  EXPECT_EQ(t.prompts.messages.size(), 1u);
}

TEST(MainWindowTools, TraceFollowsThePointerUntilSwitchedOff) {
  ToolWindow t;
  t.Draw("y=2*x");
  auto* answer = t.window.drawBox(false)->findChild<QLabel*>("Answer");
  ASSERT_NE(answer, nullptr);

  t.window.RunMenuCommand(MenuCommand::TraceGraph);
  ASSERT_TRUE(t.ws.tools.TraceOn);
  EXPECT_EQ(t.window.menuPanel()->state().Look[14], ButtonLook::Normal);
  // The pointer is off the graph; the trace puts the readout on it.
  t.Mouse(QEvent::MouseMove, t.PixelOf(1, -3), Qt::NoButton, Qt::NoButton);
  // At x = 1 the graph y=2*x is at 2, so the readout gives (1,2) and not the pointer's own -3.
  EXPECT_EQ(answer->text(), "(1,2)");
  EXPECT_TRUE(t.ws.readout.marker.Shape8.Visible);

  t.window.RunMenuCommand(MenuCommand::TraceGraph);
  EXPECT_FALSE(t.ws.tools.TraceOn);
  EXPECT_FALSE(t.ws.readout.marker.Shape8.Visible);
  t.Mouse(QEvent::MouseMove, t.PixelOf(1, -3), Qt::NoButton, Qt::NoButton);
  EXPECT_EQ(answer->text(), "(1,-3)");
  EXPECT_TRUE(t.prompts.messages.empty());
}

TEST(MainWindowTools, TraceWithoutATickedEquationIsRefused) {
  ToolWindow t;
  t.ws.equations.boxes[0].ticked = false;
  t.window.RunMenuCommand(MenuCommand::TraceGraph);
  EXPECT_FALSE(t.ws.tools.TraceOn);
  EXPECT_EQ(t.prompts.messages.size(), 1u);
}

TEST(MainWindowTools, SlopeClickTypesTheSlopeIntoTheMessageLine) {
  ToolWindow t;
  t.Draw("y=3*x");
  t.window.RunMenuCommand(MenuCommand::DrawSlope);
  ASSERT_TRUE(t.ws.tools.SlopeOn);
  // (1,3) lies on y=3*x; press and release at one spot make a click and not a drag.
  const QPointF at = t.PixelOf(1, 3);
  t.Mouse(QEvent::MouseButtonPress, at, Qt::LeftButton, Qt::LeftButton);
  t.Mouse(QEvent::MouseButtonRelease, at, Qt::LeftButton, Qt::NoButton);
  auto* text2 = t.window.findChild<QTextEdit*>("Text2");
  ASSERT_NE(text2, nullptr);
  EXPECT_TRUE(QTest::qWaitFor([&] { return text2->toPlainText().contains("Slope = 3"); }, 10000))
      << text2->toPlainText().toStdString();
  EXPECT_TRUE(t.prompts.messages.empty());
}

// A result belongs to the document and view it was found in: a redraw of
// the same keeps it, a zoom or New clears it.
TEST(MainWindowTools, ResultsLeaveTheMessageLineWithTheirDocumentOrView) {
  ToolWindow t;
  t.Draw("y=3*x");
  auto* text2 = t.window.findChild<QTextEdit*>("Text2");
  t.window.RunMenuCommand(MenuCommand::DrawSlope);
  // Maps the point anew on each call, because the scale changes between the two uses.
  const auto showSlope = [&] {
    const QPointF at = t.PixelOf(1, 3);
    t.Mouse(QEvent::MouseButtonPress, at, Qt::LeftButton, Qt::LeftButton);
    t.Mouse(QEvent::MouseButtonRelease, at, Qt::LeftButton, Qt::NoButton);
    return QTest::qWaitFor([&] { return text2->toPlainText().contains("Slope = 3"); }, 10000);
  };
  ASSERT_TRUE(showSlope());
  t.window.DrawButtonClicked();
  EXPECT_TRUE(text2->toPlainText().contains("Slope = 3")) << "the same view and equations";
  t.ws.view.ZoomScale = 0.5;
  t.window.DrawButtonClicked();
  EXPECT_FALSE(text2->toPlainText().contains("Slope")) << "after a zoom";

  // The slope tool is still on after the redraws. The result has to be back first, or its absence
  // after New would prove nothing.
  ASSERT_TRUE(showSlope());
  t.prompts.answers = {PromptAnswer::No};
  t.window.RunMenuCommand(MenuCommand::NewFile);
  EXPECT_FALSE(text2->toPlainText().contains("Slope")) << "after New";
}

TEST(MainWindowTools, ValueTableOpensOnTheTickedEquation) {
  ToolWindow t;
  t.window.formulaList()->box(0)->setBoxChars(EquationFromMarkup("y=2x"));
  t.ws.equations.boxes[0].ticked = true;
  QString firstRow;
  const testing::WhenOpen open(testing::ModalNamed("ValueTable"), [&](QWidget& dialog) {
    auto* table = dialog.findChild<QTableView*>("Table");
    const QAbstractItemModel* m = table->model();
    // The cells are filled while the dialog is open, so the read waits for a value. If none comes,
    // firstRow stays empty, the dialog is still closed below and the assertion after the command
    // fails.
    if (QTest::qWaitFor([&] { return !m->data(m->index(1, 1)).toString().isEmpty(); }, 10000))
      firstRow = m->data(m->index(1, 0)).toString() + "|" + m->data(m->index(1, 1)).toString();
    dialog.findChild<QPushButton*>("Command1")->click();
  });
  t.window.RunMenuCommand(MenuCommand::ValueTable);
  EXPECT_TRUE(t.prompts.messages.empty());
  ASSERT_FALSE(firstRow.isEmpty());
  const QStringList cells = firstRow.split('|');
  EXPECT_DOUBLE_EQ(cells[1].toDouble(), 2 * cells[0].toDouble()) << firstRow.toStdString();
}

// Whether the field shows the whole of its text: moving the caret from the
// start to the end moved it the width of the text, so nothing scrolled.
bool ShowsWhole(QLineEdit& field) {
  const auto caretX = [&field](int position) {
    field.setCursorPosition(position);
    field.repaint();  // the field scrolls to its caret as it paints
    return field.inputMethodQuery(Qt::ImCursorRectangle).toRect().x();
  };
  // Measured first, with the field scrolled to its start. A text of 120 pixels in a field of 100
  // would scroll on the second call, so the caret would move less than 120 and the comparison
  // fail.
  const int start = caretX(0);
  return caretX(field.text().size()) - start == field.fontMetrics().horizontalAdvance(field.text());
}

struct SearchCase {
  const char* name;
  const char* markup;
  bool tab3D;
  std::array<const char*, 3> given;  // X, Y, Z
  int resultBox;
  const char* result;
};

void PrintTo(const SearchCase& c, std::ostream* os) { *os << c.name; }

class SearchValueFields : public ::testing::TestWithParam<SearchCase> {};

// Each box is as wide as the widest result, and a result shows from its
// first digit.
TEST_P(SearchValueFields, ShowResultsWhole) {
  const SearchCase& c = GetParam();
  ToolWindow t;
  t.Draw(c.markup);
  t.window.SelectDrawTab(c.tab3D);
  const testing::WhenOpen open(testing::ModalNamed("SearchValue"), [&](QWidget& dialog) {
    std::array<QLineEdit*, 3> boxes{};
    for (int i = 0; i < 3; ++i) {
      boxes[i] = dialog.findChild<QLineEdit*>(QStringLiteral("Text%1").arg(i + 1));
      ASSERT_NE(boxes[i], nullptr);
      boxes[i]->setText(QString::fromLatin1(c.given[i]));
    }
    dialog.findChild<QPushButton*>("Command1")->click();
    QLineEdit& result = *boxes[c.resultBox];
    EXPECT_EQ(result.text(), QString::fromLatin1(c.result));
    EXPECT_EQ(result.cursorPosition(), 0);
    EXPECT_TRUE(ShowsWhole(result));
    for (QLineEdit* box : boxes) {
      if (!box->isVisible()) continue;
      // Overwrites the result, so this loop has to follow the checks on it.
      box->setText(QString::fromLatin1(WidestResultText));
      EXPECT_TRUE(ShowsWhole(*box)) << box->objectName().toStdString() << " " << box->width();
    }
    dialog.findChild<QPushButton*>("Command3")->click();
  });
  t.window.RunMenuCommand(MenuCommand::FindValue);
  // Without this, a dialog that did not open would let the test pass with none of its checks run.
  EXPECT_TRUE(open.acted());
  EXPECT_TRUE(t.prompts.messages.empty());
}

// The second result is -0.0001/3 + sin(-0.0001), the longest text of the three with 21 characters;
// the third is 1/3 + sin(1).
INSTANTIATE_TEST_SUITE_P(
    Tools, SearchValueFields,
    ::testing::Values(
        // x/3 + sin x = 1 at 0.81559641204554125990...
        SearchCase{"CurveRootInX", "y=x/3+sin(x)", false, {"", "1", ""}, 0, "0.815596412045541"},
        SearchCase{"CurveValueInY", "y=x/3+sin(x)", false, {"-0.0001", "", ""}, 1, "-0.000133333333166667"},
        SearchCase{"SurfaceValueInZ", "z=x/3+sin(y)", true, {"1", "1", ""}, 2, "1.17480431814123"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace curvella
