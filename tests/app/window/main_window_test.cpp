/*
 * Drives a whole main window, built by the QuickWindow fixture with prompts that are answered and
 * recorded instead of shown. Most tests write into the window's Workspace, call a window method
 * and then read the result back from widgets, signals or the drawn image. Answers have to be
 * queued before the call that asks for them. The last test needs no main window and runs an
 * AnimForm against a plain dialog.
 */
#include "app/window/main_window.h"

#include <gtest/gtest.h>

#include "document/box_markup.h"
#include "editor/ui/formula_box.h"
#include "editor/ui/formula_list.h"
#include "support/quick_window.h"

#include <QCloseEvent>
#include <QLabel>

#include "app/window/anim_form.h"
#include "app/window/draw_box.h"
#include "app/window/panels/status_panel.h"
#include "support/recording_prompts.h"
#include "view/mapping.h"
#include "view/view_center.h"

namespace curvella {
namespace {

using testing::QuickWindow;

TEST(MainWindowStartup, LogRunsInOrderAndEndsSuccessfully) {
  QuickWindow q;
  const std::string& log = q.window.Bug().Text();
  const std::string last = "Initialization completed successfully!\r\n";
  ASSERT_GE(log.size(), last.size());
  EXPECT_EQ(log.substr(log.size() - last.size()), last);
  // Each search begins where the previous step was found, so the steps must appear in this order,
  // while other text may stand between them.
  std::size_t at = 0;
  for (const char* step :
       {"Initializing\r\n", "Validating resolution...done\r\n", "Declaring variables...done\r\n",
        "Rearranging form...\r\n", "Loading icons...\r\n", "Initializing axis...\r\n", "Updating speed...\r\n",
        "UpdateSpeed - START", "Caption updated\r\n", "UpdateSpeed - END\r\n"}) {
    const auto found = log.find(step, at);
    ASSERT_NE(found, std::string::npos) << step;
    at = found;
  }
  EXPECT_NE(q.window.statusPanel()->info(4)->text().indexOf("pix/s"), -1);
  EXPECT_TRUE(q.window.workspace().equations.boxes[0].ticked);
}

TEST(MainWindowStartup, ExitAnsweredNoKeepsTheWindow) {
  QuickWindow q;
  // The answer is queued first because close() asks its question before it returns; a No makes it
  // return false and leaves the window open.
  q.prompts.answers.push_back(PromptAnswer::No);
  EXPECT_FALSE(q.window.close());
  EXPECT_TRUE(q.window.isVisible());
  ASSERT_EQ(q.prompts.messages.size(), 1u);
  EXPECT_EQ(q.prompts.messages[0].text, "Exiting Curvella... Are you sure?");
  EXPECT_EQ(q.prompts.messages[0].title, "Exit");
  EXPECT_EQ(q.prompts.messages[0].buttons, PromptButtons::YesNo);
}

TEST(MainWindowDraw, DrawButtonDrawsOnTheAreaAndReturnsToDraw) {
  QuickWindow q;
  Workspace& ws = q.window.workspace();
  q.window.formulaList()->box(0)->setBoxChars(EquationFromMarkup("y=1"));
  ws.equations.boxes[0].ticked = true;
  QStringList captions;
  QObject::connect(&q.window, &MainWindow::drawCaptionChanged, [&](const QString& c) { captions << c; });
  q.window.DrawButtonClicked();
  // The caption changes twice within one click: to Cancel for the time of the drawing, then back
  // to Draw.
  EXPECT_EQ(captions, QStringList({"Cancel", "Draw"}));
  EXPECT_EQ(q.window.drawCaption(), "Draw");
  EXPECT_TRUE(q.prompts.messages.empty());
  EXPECT_EQ(ws.equations.boxes[0].sourceText, "y=1");
  EXPECT_EQ(ws.equations.boxes[0].equation.EqType, EqExplicit2D);

  const QImage image = q.window.drawBox(false)->surface().Composite();
  const QColor expected = QColor(0, 0, 255);  // slot 0 draws in 0xFF0000 (blue)
  for (double x : {-2.0, 0.5, 3.0}) {
    const PixelPos p = WorldToPixel2D(ws.view, ViewCenterOf(ws.axis), x, 1);
    bool found = false;
    // Rounding can place the line one pixel off, so the rows above and below count too, and the
    // search stops at the first hit.
    for (int dy = -1; dy <= 1 && !found; ++dy) found = image.pixelColor(qRound(p.x), qRound(p.y) + dy) == expected;
    EXPECT_TRUE(found) << "x=" << x << " at " << p.x << "," << p.y;
  }
  // A point two units above the line must not be blue, or an area filled with blue would pass the
  // checks above.
  const PixelPos off = WorldToPixel2D(ws.view, ViewCenterOf(ws.axis), 0.5, 3);
  EXPECT_NE(image.pixelColor(qRound(off.x), qRound(off.y)), expected);
}

TEST(MainWindowDraw, StatusLinesFollowTheZoom) {
  QuickWindow q;
  // A scale above 1 is zoomed out and is shown as a negative factor, so 4 reads as -4X.
  q.window.workspace().view.ZoomScale = 4;
  q.window.UpdateStatus();
  EXPECT_EQ(q.window.statusPanel()->info(1)->text(), "Zoom Factor:   -4X");
  q.window.workspace().axis.centerX = "2";
  q.window.workspace().axis.centerY = "3";
  q.window.UpdateStatus();
  EXPECT_EQ(q.window.statusPanel()->info(0)->text(), "Axis Center:      (2,3)");
}

TEST(MainWindowDraw, ThreeDTabShowsTheThreeDArea) {
  QuickWindow q;
  q.window.SelectDrawTab(true);
  EXPECT_TRUE(q.window.workspace().view.View3D);
  EXPECT_TRUE(q.window.drawBox(true)->isVisible());
  EXPECT_FALSE(q.window.drawBox(false)->isVisible());
}

TEST(AnimFormSteps, GrowsInTenStepsToTheDialog) {
  AnimForm form;
  QDialog target;
  target.setGeometry(200, 150, 300, 200);
  form.setInitLocation(QRect(10, 10, 20, 20));
  form.AnimateTo(target);
  EXPECT_EQ(form.stepsShown(), 10);
  // AnimateTo returns only after its last step, so the final geometry can be checked at once
  // without waiting for events.
  EXPECT_EQ(form.geometry(), target.frameGeometry());
  EXPECT_FALSE(form.isVisible());
}

}  // namespace
}  // namespace curvella
