/*
 * Drives the points of interest tool through a real main window and compares its results with
 * those of the command line. PointsWindow puts equations into the boxes and draws them, runs a
 * points command from the menu, and turns the points found in the workspace into lines of text.
 * The same box sources and area size then go to the command line function, whose output must match
 * line by line. Drawing has to come before a points command, because a new drawing empties the
 * list of points.
 */
#include <gtest/gtest.h>

#include <QClipboard>
#include <QGuiApplication>
#include <QPushButton>
#include <QTableView>

#include <sstream>
#include <string>
#include <vector>

#include "app/render/points_command.h"
#include "app/window/draw_box.h"
#include "app/window/main_window.h"
#include "document/box_markup.h"
#include "editor/ui/formula_box.h"
#include "editor/ui/formula_list.h"
#include "support/quick_window.h"
#include "support/when_open.h"
#include "tools/point_marks.h"

namespace curvella {
namespace {

struct PointsWindow : testing::QuickWindow {
  // Puts the equations (file markup) into the first boxes, ticked, and draws.
  void DrawBoxes(const std::vector<std::string>& markups) {
    for (std::size_t i = 0; i < markups.size(); ++i) {
      // A new window already has row 0, so only the second and later equations add a row.
      const int row = i == 0 ? 0 : window.formulaList()->AddEquation();
      window.formulaList()->box(row)->setBoxChars(EquationFromMarkup(markups[i]));
      ws.equations.boxes[row].ticked = true;
    }
    window.DrawButtonClicked();
  }

  // The Points button; its list, when it opens, is read and closed.
  QStringList RunPoints(MenuCommand command) {
    QStringList rows;
    // The list is modal, so the callback is registered before the command runs, and it has to
    // close the list for the command to return.
    const testing::WhenOpen open(testing::ModalNamed("PointsList"), [&](QWidget& dialog) {
      dialog.findChild<QPushButton*>("CopyCommand")->click();
      rows = QGuiApplication::clipboard()->text().split("\r\n", Qt::SkipEmptyParts);
      dialog.findChild<QPushButton*>("Command1")->click();
    });
    window.RunMenuCommand(command);
    return rows;
  }

  std::vector<std::string> Lines() const {
    std::vector<std::string> lines;
    for (const PointOfInterest& p : ws.readout.points.found) lines.push_back(PointLine(p));
    return lines;
  }

  // What `curvella points` prints for the window's own boxes and area.
  std::vector<std::string> CommandLines(int boxes) const {
    // Only the equations and the area size are set; the rest of the view stays at the request's
    // defaults, so the window must still be at its starting view for the two to agree.
    PointsRequest r;
    for (int i = 0; i < boxes; ++i) r.view.equations.push_back(ws.equations.boxes[i].sourceText);
    const Surface& area = window.drawBox(false)->surface();
    r.view.width = area.Width(), r.view.height = area.Height();
    std::ostringstream out, err;
    // The qualified name is needed: inside this struct a plain RunPoints means the member that
    // takes a menu command.
    EXPECT_EQ(curvella::RunPoints(r, out, err), 0) << err.str();
    std::vector<std::string> lines;
    std::istringstream text(out.str());
    for (std::string line; std::getline(text, line);) lines.push_back(line);
    return lines;
  }
};

struct AgreeCase {
  const char* name;
  std::vector<std::string> markups;
  // The number of points expected; 0 makes the test run the command without handling a list.
  std::size_t points;
};
void PrintTo(const AgreeCase& c, std::ostream* os) { *os << c.name; }

class PointsWindowAgrees : public ::testing::TestWithParam<AgreeCase> {};

// The window's tool and the command line find the same points, digit for digit.
TEST_P(PointsWindowAgrees, WithTheCommandLine) {
  const AgreeCase& c = GetParam();
  PointsWindow t;
  t.DrawBoxes(c.markups);
  if (c.points > 0) {
    const QStringList rows = t.RunPoints(MenuCommand::PointsAll);
    ASSERT_EQ(static_cast<std::size_t>(rows.size()), c.points + 1);  // and the header
    EXPECT_EQ(rows[0], "Kind\tBox\tX-Value\tY-Value\t");
  } else {
    t.window.RunMenuCommand(MenuCommand::PointsAll);
  }
  EXPECT_TRUE(t.prompts.messages.empty());
  EXPECT_EQ(t.Lines().size(), c.points);
  EXPECT_EQ(t.Lines(), t.CommandLines(static_cast<int>(c.markups.size())));
}

// The cubic's 6 are the roots -1, 0 and 1, the intercept at 0 and two extrema. The line and
// circle's 12 are two intersections, the line's root and intercept, and the circle's two roots,
// two intercepts, two vertical tangents and two extrema.
INSTANTIATE_TEST_SUITE_P(Cases, PointsWindowAgrees,
                         ::testing::Values(AgreeCase{"Cubic", {"y=x^3|-x"}, 6},
                                           // Four intersections, four roots, four vertical tangents, the
                                           // circle's top and bottom as intercepts and as tangent points.
                                           AgreeCase{"CircleAndHyperbola", {"x^2|+y^2|=25", "x^2|-y^2|=7"}, 16},
                                           AgreeCase{"LineAndCircle", {"y=x", "x^2|+y^2|=2"}, 12},
                                           AgreeCase{"Hyperbola", {"y=1/x"}, 0},
                                           AgreeCase{"SinglePrecisionLiteral", {"y=x^2|-0.1"}, 4}),
                         [](const ::testing::TestParamInfo<AgreeCase>& info) { return std::string(info.param.name); });

TEST(PointsWindow, MarksLastUntilTheNextDrawOrClear) {
  PointsWindow t;
  t.DrawBoxes({"y=x^3|-x"});
  t.RunPoints(MenuCommand::PointRoots);
  EXPECT_EQ(t.Lines().size(), 4u);  // three roots and the intercept
  t.window.DrawButtonClicked();
  EXPECT_TRUE(t.ws.readout.points.found.empty());
  t.RunPoints(MenuCommand::PointExtrema);
  // The slope 3x^2-1 is zero near x=-0.577 and x=0.577, which gives one maximum and one minimum.
  EXPECT_EQ(t.Lines().size(), 2u);
  t.window.RunMenuCommand(MenuCommand::PointsClear);
  EXPECT_TRUE(t.ws.readout.points.marks.empty());
}

TEST(PointsWindow, RefusedIn3D) {
  PointsWindow t;
  t.DrawBoxes({"z=x+y"});
  // The refusal arrives as a prompt message and not as a list, so the RunPoints helper is not used
  // here.
  t.window.RunMenuCommand(MenuCommand::PointsAll);
  ASSERT_EQ(t.prompts.messages.size(), 1u);
  EXPECT_EQ(t.prompts.messages[0].text, "Points Tool is not available in 3D mode!");
  EXPECT_TRUE(t.ws.readout.points.found.empty());
}

}  // namespace
}  // namespace curvella
