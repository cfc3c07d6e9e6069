// The Reliable method through `curvella render` at 800 x 600 in the
// default view: curves with no real point draw nothing, small ones are not
// missed, no false segment appears, and against a dense sampling of random
// polynomial curves every crossing is drawn and nothing else is proven.
#include <gtest/gtest.h>

#include <QColor>
#include <QFile>
#include <QImage>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <cmath>
#include <cstdio>
#include <random>
#include <set>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "app/render/render_command.h"
#include "language/evaluator.h"
#include "platform/qpainter_surface.h"
#include "plot/axis_framing.h"
#include "plot/draw_context.h"
#include "support/graph_pixels.h"
#include "support/workspace_fixture.h"
#include "view/mapping.h"
#include "view/view_center.h"

namespace curvella {
namespace {

using testing::GraphPixels;
using testing::Pixel;

constexpr Colour Red = MakeColour(255, 0, 0);

class ReliableRender : public ::testing::Test {
 protected:
  QTemporaryDir dir;

  QImage Render(const std::vector<std::string>& equations, const char* zoom = "1", const char* file = "out.png") {
    RenderRequest r;
    r.equations = equations;
    r.output = dir.filePath(file).toStdString();
    r.calc2D = CalcMode::Reliable;
    r.threads = 2;
    r.everyBox.colour = ColourChoice{ColorModeSolid, Red, Red, std::nullopt};
    r.everyBox.width = 1;
    r.viewOptions.zoomFactor = zoom;
    std::ostringstream err;
    EXPECT_EQ(RunRender(r, err), 0) << err.str();
    return QImage(dir.filePath(file));
  }

  static GraphPixels Graph(const QImage& image) { return testing::GraphPixelsOf(image, Red); }
};

// The view an 800 x 600 render shows, by the same derivation.
struct DefaultView {
  testing::TestWorkspace t;
  WorldPoint3 centre;
  DefaultView() {
    QPainterSurface area(QSize(800, 600));
    AxisFraming(t.ws.viewSlice()).Frame(area, false);
    centre = ViewCenterOf(t.ws.axis);
  }
  PixelPos World(double px, double py) const { return PixelToWorld2D(t.ws.view, centre, px, py); }
  PixelPos PixelAt(double x, double y) const { return WorldToPixel2D(t.ws.view, centre, x, y); }
  // Inside the visible range by more than a pixel: every method draws
  // there, and a little beyond.
  bool Inside(PixelPos p) const {
    const VisibleRange v = EquationVisibleRange(t.ws.view, centre);
    const double mx = (v.xMax - v.xMin) / 400, my = (v.yMax - v.yMin) / 300;
    return p.x > v.xMin + mx && p.x < v.xMax - mx && p.y > v.yMin + my && p.y < v.yMax - my;
  }
};

TEST_F(ReliableRender, CurvesWithNoRealPointDrawNothingAtAnyZoom) {
  for (const char* eq : {"(x^(2)+y^(2)-1)^(2)+0.005=0", "(x^(2)+y^(2)-1)^(2)+0.02=0"})
    for (const char* zoom : {"1", "4"}) EXPECT_TRUE(Graph(Render({eq}, zoom)).Empty()) << eq << " at zoom " << zoom;
}

TEST_F(ReliableRender, ASmallCircleIsProvenWhereItPassesAndNowhereElse) {
  const GraphPixels g = Graph(Render({"x^(2)+y^(2)=0.0025"}));
  const DefaultView view;
  const PixelPos origin = view.PixelAt(0, 0), unit = view.PixelAt(1, 0);
  const double radius = 0.05 * (unit.x - origin.x);
  EXPECT_TRUE(g.undetermined.empty());
  ASSERT_GT(g.proven.size(), 10u);
  for (const auto& [x, y] : g.proven)
    EXPECT_LE(std::fabs(std::hypot(x - origin.x, y - origin.y) - radius), 2.0) << x << ", " << y;
  // And all the way round.
  for (int k = 0; k < 64; ++k) {
    const double a = k * 2 * M_PI / 64;
    const int x = static_cast<int>(std::lround(origin.x + radius * std::cos(a)));
    const int y = static_cast<int>(std::lround(origin.y + radius * std::sin(a)));
    bool near = false;
    for (int dx = -1; dx <= 1; ++dx)
      for (int dy = -1; dy <= 1; ++dy) near |= g.proven.count({x + dx, y + dy}) > 0;
    EXPECT_TRUE(near) << "no pixel at angle " << a;
  }
}

TEST_F(ReliableRender, ScalingAnEquationDrawsTheSamePixels) {
  const GraphPixels plain = Graph(Render({"x^(2)+y^(2)=1"}));
  ASSERT_FALSE(plain.proven.empty());
  for (const char* eq : {"(x^(2)+y^(2)-1)/1000=0", "1000*(x^(2)+y^(2)-1)=0"}) {
    const GraphPixels scaled = Graph(Render({eq}));
    EXPECT_EQ(scaled.proven, plain.proven) << eq;
    EXPECT_EQ(scaled.undetermined, plain.undetermined) << eq;
  }
}

// Where the sides never meet, near a pole or a gap between branches, no
// pixel is drawn.
TEST_F(ReliableRender, DrawsNothingAcrossPolesOrBetweenBranches) {
  const DefaultView view;
  const GraphPixels hyperbola = Graph(Render({"y*(x-0.5)=1"}));
  ASSERT_FALSE(hyperbola.proven.empty());
  const int column = static_cast<int>(std::lround(view.PixelAt(0.5, 0).x));
  for (const auto& [x, y] : hyperbola.proven) EXPECT_GT(std::abs(x - column), 1) << x << ", " << y;
  const GraphPixels tangent = Graph(Render({"tan(y)=x"}));
  ASSERT_FALSE(tangent.proven.empty());
  for (double pole : {-M_PI / 2, M_PI / 2}) {
    const int row = static_cast<int>(std::lround(view.PixelAt(0, pole).y));
    for (const GraphPixels* g : {&tangent})
      for (const auto& set : {g->proven, g->undetermined})
        for (const auto& [x, y] : set) EXPECT_GT(std::abs(y - row), 1) << x << ", " << y;
  }
}

// A vector picture fills the pixels of its own resolution, merged into far
// fewer rectangles.
TEST_F(ReliableRender, SvgFillsThePixelsOfThePictureAsMergedRectangles) {
  const GraphPixels png = Graph(Render({"x^(2)+y^(2)=25"}));
  Render({"x^(2)+y^(2)=25"}, "1", "out.svg");
  QFile file(dir.filePath("out.svg"));
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  const QString svg = QString::fromUtf8(file.readAll());
  static const QRegularExpression rect(
      R"re(fill="#ff0000"[^>]*>\s*<rect x="(-?\d+)" y="(-?\d+)" width="(\d+)" height="(\d+)")re");
  std::set<Pixel> covered;
  int rects = 0, area = 0;
  for (auto m = rect.globalMatch(svg); m.hasNext();) {
    const auto r = m.next();
    ++rects;
    area += r.captured(3).toInt() * r.captured(4).toInt();
    for (int y = 0; y < r.captured(4).toInt(); ++y)
      for (int x = 0; x < r.captured(3).toInt(); ++x)
        covered.insert({r.captured(1).toInt() + x, r.captured(2).toInt() + y});
  }
  // The vector device lays the axes out by its own font metrics, so the
  // circle may sit a few pixels off; its pixels are each filled once.
  EXPECT_EQ(static_cast<int>(covered.size()), area);
  EXPECT_NEAR(static_cast<double>(covered.size()), static_cast<double>(png.proven.size()), png.proven.size() * 0.05);
  EXPECT_LT(rects * 2, area);
}

// A polynomial of degree up to 4 with two-decimal coefficients, and a bound
// on how far it moves over a pixel, from the coefficients themselves.
struct Polynomial {
  double c[5][5] = {};  // c[i][j]: x^i y^j, i + j <= 4, as single precision

  std::string Text() const {
    std::string t;
    char term[64];
    for (int i = 0; i <= 4; ++i)
      for (int j = 0; i + j <= 4; ++j) {
        if (c[i][j] == 0) continue;
        std::snprintf(term, sizeof term, "%s%.2f", t.empty() ? (c[i][j] < 0 ? "-" : "") : (c[i][j] < 0 ? "-" : "+"),
                      std::fabs(c[i][j]));
        t += term;
        if (i > 0) t += "*x^(" + std::to_string(i) + ")";
        if (j > 0) t += "*y^(" + std::to_string(j) + ")";
      }
    return t.empty() ? "0=1" : t + "=0";
  }

  // |f(p) - f(q)| for p, q within hx, hy of (x, y).
  double Movement(double x, double y, double hx, double hy) const {
    const double X = std::fabs(x) + hx, Y = std::fabs(y) + hy;
    double lx = 0, ly = 0;
    for (int i = 0; i <= 4; ++i)
      for (int j = 0; i + j <= 4; ++j) {
        const double a = std::fabs(c[i][j]) * 1.000001;
        if (i > 0) lx += a * i * std::pow(X, i - 1) * std::pow(Y, j);
        if (j > 0) ly += a * j * std::pow(X, i) * std::pow(Y, j - 1);
      }
    return 2 * (lx * hx + ly * hy) * 1.001 + 1e-9;
  }

  static Polynomial Random(std::mt19937& rng) {
    Polynomial p;
    std::uniform_int_distribution<int> coefficient(-100, 100), keep(0, 9);
    for (int i = 0; i <= 4; ++i)
      for (int j = 0; i + j <= 4; ++j)
        if (keep(rng) < 6) p.c[i][j] = coefficient(rng) / 100.0;
    p.c[0][0] = std::uniform_int_distribution<int>(-500, 500)(rng) / 100.0;
    return p;
  }
};

// A pixel is an oracle pixel when a 16 x 16 grid of samples over it, its
// edges included, shows a sign change of left - right.
std::set<Pixel> OraclePixels(const Polynomial& poly, const DefaultView& view, testing::TestWorkspace& t) {
  std::set<Pixel> oracle;
  auto gap = [&](double x, double y) {
    t.ws.eval.VarX = x, t.ws.eval.VarY = y, t.ws.eval.EqError = 0;
    return EvalGap(t.Slot(), t.ws.eval);
  };
  const PixelPos o = view.World(0, 0), d = view.World(1, 1);
  const double hx = std::fabs(d.x - o.x) / 2, hy = std::fabs(d.y - o.y) / 2;
  for (int py = 0; py < 600; ++py)
    for (int px = 0; px < 800; ++px) {
      const PixelPos c = view.World(px, py);
      if (!view.Inside(c)) continue;
      if (std::fabs(gap(c.x, c.y)) > poly.Movement(c.x, c.y, hx, hy)) continue;
      bool positive = false, negative = false;
      for (int i = 0; i < 16 && !(positive && negative); ++i)
        for (int j = 0; j < 16; ++j) {
          const PixelPos s = view.World(px - 0.5 + i / 15.0, py - 0.5 + j / 15.0);
          const double v = gap(s.x, s.y);
          positive |= v >= 0;
          negative |= v <= 0;
        }
      if (positive && negative) oracle.insert({px, py});
    }
  return oracle;
}

TEST_F(ReliableRender, AgreesWithADenseSamplingOfRandomPolynomialCurves) {
  std::mt19937 rng(31);
  const DefaultView view;
  std::size_t drawnInAll = 0, undeterminedInAll = 0;
  for (int n = 0; n < 40; ++n) {
    const Polynomial poly = Polynomial::Random(rng);
    const std::string eq = poly.Text();
    testing::TestWorkspace t;
    ASSERT_TRUE(t.Compile(eq)) << eq;
    const std::set<Pixel> oracle = OraclePixels(poly, view, t);
    const GraphPixels g = Graph(Render({eq}));
    for (const Pixel& p : oracle)
      EXPECT_TRUE(g.proven.count(p) || g.undetermined.count(p)) << eq << ": missed " << p.first << ", " << p.second;
    for (const auto& [x, y] : g.proven) {
      bool near = false;
      for (const Pixel& q : {Pixel{x, y}, Pixel{x - 1, y}, Pixel{x + 1, y}, Pixel{x, y - 1}, Pixel{x, y + 1}})
        near |= oracle.count(q) > 0;
      EXPECT_TRUE(near || !view.Inside(view.World(x, y))) << eq << ": no crossing near " << x << ", " << y;
    }
    const std::size_t drawn = g.proven.size() + g.undetermined.size();
    EXPECT_LE(g.undetermined.size() * 50, drawn) << eq << ": " << g.undetermined.size() << " of " << drawn;
    drawnInAll += drawn;
    undeterminedInAll += g.undetermined.size();
  }
  // Most of the random curves pass through the view.
  EXPECT_GT(drawnInAll, 40u * 300);
  std::printf("undetermined: %zu of %zu drawn pixels\n", undeterminedInAll, drawnInAll);
}

}  // namespace
}  // namespace curvella
