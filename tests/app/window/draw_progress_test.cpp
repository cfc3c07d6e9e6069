// The progress display holds each plotter's last percentage while the pass
// goes on, and shows the latest progress once the hold is over.
#include <gtest/gtest.h>

#include <QLabel>
#include <QTest>
#include <QTimer>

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

TEST(DrawProgress, TheLastPercentageOfAPassStaysUntilTheHoldEnds) {
  QuickWindow q;
  auto* digital = Find<QLabel>(q.window, "Digital");
  auto* perc = Find<ProgressBar>(q.window, "Perc");
  ASSERT_TRUE(digital && perc);
  q.Draw("y=x");
  EXPECT_EQ(q.ws.draw.progress.Digital, "0%");
  EXPECT_EQ(digital->text(), "99%");
  EXPECT_GT(perc->fraction(), 0.9);
  ASSERT_TRUE(QTest::qWaitFor([&] { return digital->text() == "0%"; }, 10000));
  EXPECT_DOUBLE_EQ(perc->fraction(), 0);
}

// The hold of the first plotter ends while the second one draws: its
// progress shows then, with the pass stopped at the first percentage seen.
TEST(DrawProgress, TheNextPlotterShowsItsProgressAfterTheHold) {
  QuickWindow q;
  FormulaList& list = *q.window.formulaList();
  list.box(0)->setBoxChars(EquationFromMarkup("y=x"));
  ASSERT_EQ(list.AddEquation(), 1);
  list.box(1)->setBoxChars(EquationFromMarkup("z=x*y"));
  // A root search per sample: a plotter that yields while it reports even
  // where the others run too slowly to reach the yield budget in a row.
  ASSERT_EQ(list.AddEquation(), 2);
  list.box(2)->setBoxChars(EquationFromMarkup("x^2|+y^2|+z^2|=16"));
  for (int box : {0, 1, 2}) q.ws.equations.boxes[box].ticked = true;
  auto* digital = Find<QLabel>(q.window, "Digital");
  auto* perc = Find<ProgressBar>(q.window, "Perc");
  ASSERT_TRUE(digital && perc);

  QString awaited;
  bool shown = false;
  double fraction = 0;
  QTimer watch;
  watch.setInterval(0);
  QObject::connect(&watch, &QTimer::timeout, [&] {
    const std::string& pass = q.ws.draw.progress.Digital;
    if (q.ws.equations.CurrentEq == 0 || pass == "0%") return;
    watch.stop();
    awaited = QString::fromStdString(pass);
    shown = QTest::qWaitFor([&] { return digital->text() == awaited; }, 10000);
    fraction = perc->fraction();
  });
  watch.start();
  q.window.DrawButtonClicked();
  ASSERT_FALSE(awaited.isEmpty()) << "no events ran while the second plotter showed progress";
  EXPECT_TRUE(shown) << awaited.toStdString() << " never showed; the label read " << digital->text().toStdString();
  EXPECT_GT(fraction, 0);
  EXPECT_LT(fraction, 0.99);
  EXPECT_TRUE(QTest::qWaitFor([&] { return digital->text() == "0%"; }, 10000));
}

}  // namespace
}  // namespace curvella
