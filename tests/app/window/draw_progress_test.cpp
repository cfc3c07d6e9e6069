// The progress display holds each plotter's last percentage while the pass
// goes on, and shows the latest progress once the hold is over.
#include <gtest/gtest.h>

#include <QLabel>
#include <QTest>

#include "app/window/gui_draw_hooks.h"
#include "app/window/panels/status_panel.h"
#include "document/box_markup.h"
#include "editor/ui/formula_box.h"
#include "editor/ui/formula_list.h"
#include "plot/progress.h"
#include "support/find_control.h"
#include "support/quick_window.h"

namespace curvella {
namespace {

using testing::Find;
using testing::QuickWindow;

TEST(DrawProgress, HoldShowsOnlyTheLatestProgressWhenItEnds) {
  StatusPanel status;
  GuiDrawHooks hooks(status, {});
  auto* digital = Find<QLabel>(status, "Digital");
  auto* perc = Find<ProgressBar>(status, "Perc");
  ASSERT_TRUE(digital && perc);
  hooks.ShowProgress(0.995, ProgressColour(0.995), "99%");
  hooks.HoldProgress(200);
  hooks.ClearProgress();
  hooks.ShowProgress(0, ProgressColour(0), "0%");
  hooks.ShowProgress(0.4, ProgressColour(0.4), "40%");
  EXPECT_EQ(digital->text(), "99%");
  EXPECT_DOUBLE_EQ(perc->fraction(), 0.995);
  ASSERT_TRUE(QTest::qWaitFor([&] { return digital->text() == "40%"; }, 10000));
  EXPECT_DOUBLE_EQ(perc->fraction(), 0.4);
  hooks.ClearProgress();
  EXPECT_DOUBLE_EQ(perc->fraction(), 0);
}

// The real window right after a pass, with its progress label and bar.
struct PassEnded : ::testing::Test, QuickWindow {
  QLabel* digital = Find<QLabel>(window, "Digital");
  ProgressBar* perc = Find<ProgressBar>(window, "Perc");
  void SetUp() override {
    ASSERT_TRUE(digital && perc);
    Draw("y=x");
  }
};

TEST_F(PassEnded, TheLastPercentageOfAPassStaysUntilTheHoldEnds) {
  EXPECT_EQ(ws.draw.progress.Digital, "0%");
  EXPECT_EQ(digital->text(), "99%");
  EXPECT_GT(perc->fraction(), 0.9);
  ASSERT_TRUE(QTest::qWaitFor([&] { return digital->text() == "0%"; }, 10000));
  EXPECT_DOUBLE_EQ(perc->fraction(), 0);
}

// A pass that has just ended holds its last percentage; what the next
// plotter reports meanwhile shows once the hold is over, not before.
TEST_F(PassEnded, TheNextPlotterShowsItsProgressAfterTheHold) {
  ASSERT_EQ(digital->text(), "99%");
  GuiDrawHooks& next = window.drawHooks();
  next.ShowProgress(0.25, ProgressColour(0.25), "25%");
  EXPECT_EQ(digital->text(), "99%");
  EXPECT_GT(perc->fraction(), 0.9);
  ASSERT_TRUE(QTest::qWaitFor([&] { return digital->text() == "25%"; }, 10000));
  EXPECT_DOUBLE_EQ(perc->fraction(), 0.25);
  // Out of the hold, progress shows at once.
  next.ShowProgress(0.5, ProgressColour(0.5), "50%");
  EXPECT_EQ(digital->text(), "50%");
}

}  // namespace
}  // namespace curvella
