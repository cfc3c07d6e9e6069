// The Reliable method in the window draws the pixels `curvella render`
// draws at the same size, and leaves no draft on the drawing area.
#include <gtest/gtest.h>

#include <QImage>
#include <QTemporaryDir>

#include <sstream>

#include "app/render/render_command.h"
#include "app/window/draw_box.h"
#include "app/window/main_window.h"
#include "support/graph_pixels.h"
#include "support/quick_window.h"

namespace curvella {
namespace {

TEST(ReliableDraw, TheWindowDrawsThePixelsOfARenderOfItsSize) {
  testing::QuickWindow q;
  q.ws.modes.Mode2D = CalcMode::Reliable;
  // A proven circle and a touching one, which is undetermined throughout.
  q.window.formulaList()->box(1)->setBoxChars(EquationFromMarkup("(x^2|+y^2|-9)^2|=0"));
  q.ws.equations.boxes[1].ticked = true;
  q.Draw("x^2|+y^2|=4");
  ASSERT_TRUE(q.prompts.messages.empty());
  const QImage shown = q.window.drawBox(false)->surface().Composite();

  QTemporaryDir dir;
  RenderRequest r;
  r.equations = {"x^(2)+y^(2)=4", "(x^(2)+y^(2)-9)^(2)=0"};
  r.output = dir.filePath("out.png").toStdString();
  r.width = shown.width();
  r.height = shown.height();
  r.calc2D = CalcMode::Reliable;
  std::ostringstream err;
  ASSERT_EQ(RunRender(r, err), 0) << err.str();
  const QImage rendered(dir.filePath("out.png"));

  for (int box : {0, 1}) {
    const Colour colour = q.ws.equations.boxes[box].style2D.Color1;
    const auto window = testing::GraphPixelsOf(shown, colour), render = testing::GraphPixelsOf(rendered, colour);
    EXPECT_FALSE(window.Empty()) << box;
    EXPECT_EQ(window.proven, render.proven) << box;
    EXPECT_EQ(window.undetermined, render.undetermined) << box;
  }
}

}  // namespace
}  // namespace curvella
