/*
 * Checks that the options of the render command end up in the workspace and in the pixels. Applied
 * parses a command line and puts it into a fresh workspace, where the good lines are compared with
 * fresh boxes and axis settings. The bad lines stop at the parser and are compared by their full
 * message. The picture tests run the whole command and look at single pixels, whose positions come
 * from a second workspace given the same view options. A pixel check is therefore only valid when
 * PixelOf gets the options that moved the view.
 */
#include <gtest/gtest.h>

#include <QImage>
#include <QTemporaryDir>
#include <algorithm>
#include <fstream>
#include <functional>
#include <sstream>

#include "app/render/render_command.h"
#include "app/render/render_settings.h"
#include "plot/axis_framing.h"
#include "plot/settings/style_schemes.h"
#include "support/recording_surface.h"
#include "support/workspace_fixture.h"
#include "view/mapping.h"
#include "view/view_center.h"

namespace curvella {
namespace {

// The request of "render -o out.png ARGS", put into a fresh workspace as a
// render would after its --eq texts.
struct Applied {
  testing::TestWorkspace t;
  RenderRequest request;
  // Stays false when parsing fails, so the asserting test stops before its check runs.
  bool ok = false;
  Faults faults;

  explicit Applied(std::vector<std::string> args) {
    // Put in front so that a case can give its own -o later in the line, and the later one counts.
    args.insert(args.begin(), {"-o", "out.png"});
    // The default equation goes at the end. Were it in front, a box option in the case would come
    // after an --eq and reach one box instead of all of them.
    if (std::find(args.begin(), args.end(), "--eq") == args.end()) args.insert(args.end(), {"--eq", "y=x"});
    const ParsedRequest parsed = ParseRenderRequest(args);
    if (!parsed.request) {
      // A constructor cannot use the ASSERT macros, which return a value-less result from the
      // function, so the failure is recorded and the constructor returns by hand.
      ADD_FAILURE() << parsed.error;
      return;
    }
    request = *parsed.request;
    ok = ApplyRenderOptions(t.ws, request, faults);
  }
  const BoxRecord& Box(int i) const { return t.ws.equations.boxes[i]; }
  // The visible span of x once the 800 x 600 area is framed.
  double SpanX() {
    // Frames anew on each call, which changes the view; this is why the method is not const.
    testing::RecordingSurface area(800, 600);
    AxisFraming(t.ws.viewSlice()).Frame(area, false);
    return VisibleSpan(t.ws.view, 1);
  }
};

// The style of box 1 before any option, for the case that changes some of its fields and must keep
// the rest.
const DrawAtt kFresh2D = FreshBox(1).style2D;

struct GoodLine {
  const char* name;
  std::vector<std::string> args;  // after "render -o out.png"
  // Takes the fixture by non-const reference because SpanX frames the view.
  std::function<void(Applied&)> check;
};

void PrintTo(const GoodLine& c, std::ostream* os) { *os << c.name; }

class GoodLines : public ::testing::TestWithParam<GoodLine> {};

TEST_P(GoodLines, SetWhatTheDialogsSet) {
  Applied a(GetParam().args);
  // Shows the first refusal, if there is one, as the reason for the failure.
  ASSERT_TRUE(a.ok) << (a.faults.empty() ? "" : a.faults.front().text);
  GetParam().check(a);
}

INSTANTIATE_TEST_SUITE_P(
    RenderOptions, GoodLines,
    ::testing::Values(
        // Before any --eq an option reaches every box, after one only that box.
        GoodLine{"QualityEveryBoxThenOne",
                 {"--quality", "50", "--eq", "y=x", "--quality", "7", "--eq", "y=2"},
                 [](Applied& a) {
                   // The first --quality stands before any --eq and sets 50 in all boxes; the
                   // second follows the first equation and sets 7 in box 0 alone. Box 19 has no
                   // equation and still gets the 50.
                   EXPECT_EQ(a.Box(0).style2D.Quality, 7);
                   EXPECT_EQ(a.Box(0).style3D.Quality, 7);
                   EXPECT_EQ(a.Box(1).style2D.Quality, 50);
                   EXPECT_EQ(a.Box(19).style3D.Quality, 50);
                 }},
        // The Draw Setup reads any number and rounds it half to even.
        GoodLine{"QualityRoundsAsTheDialog",
                 {"--quality", "20.5"},
                 [](Applied& a) { EXPECT_EQ(a.Box(0).style2D.Quality, 20); }},
        GoodLine{
            "LargestQuality", {"--quality", "32767"}, [](Applied& a) { EXPECT_EQ(a.Box(3).style3D.Quality, 32767); }},
        // The Calculation Setup's worker threads; without the option, the cores present.
        GoodLine{"OneThread", {"--threads", "1"}, [](Applied& a) { EXPECT_EQ(a.t.ws.modes.Workers, 1); }},
        GoodLine{"MostThreads", {"--threads", "64"}, [](Applied& a) { EXPECT_EQ(a.t.ws.modes.Workers, 64); }},
        GoodLine{"ThreadsDefault",
                 {},
                 [](Applied& a) { EXPECT_EQ(a.t.ws.modes.Workers, std::min(CoresPresent(), MaxWorkers)); }},
        GoodLine{"SolidColourKeepsTheGradientEnd",
                 {"--eq", "y=x", "--eq", "y=1", "--colour", "#102030"},
                 [](Applied& a) {
                   EXPECT_EQ(a.Box(1).style2D.ColorMode, ColorModeSolid);
                   EXPECT_EQ(a.Box(1).style2D.Color1, MakeColour(0x10, 0x20, 0x30));
                   // A solid colour sets the mode and the first colour and leaves the second one
                   // as it was.
                   EXPECT_EQ(a.Box(1).style2D.Color2, kFresh2D.Color2);
                   // The option follows the second --eq, so box 0 must be untouched.
                   EXPECT_EQ(a.Box(0).style2D, FreshBox(0).style2D);
                 }},
        GoodLine{"AmericanSpelling",
                 {"--color", "#FFFFFF"},
                 [](Applied& a) { EXPECT_EQ(a.Box(0).style3D.Color1, MakeColour(255, 255, 255)); }},
        GoodLine{"SchemeByName",
                 {"--colour", "black-red"},
                 [](Applied& a) {
                   // The stored mode counts from 1 and the table of names from 0, hence the minus
                   // one. The name was given in lower case, so case does not matter.
                   EXPECT_EQ(ColorSchemeNames[a.Box(0).style3D.ColorMode - 1], "Black-Red");
                   const auto pair = SetGradientColors("Black-Red");
                   EXPECT_EQ(a.Box(0).style3D.Color1, pair->first);
                   // One colour is checked in the 3D style and the other in the 2D style, which
                   // shows that a scheme reaches both.
                   EXPECT_EQ(a.Box(0).style2D.Color2, pair->second);
                 }},
        GoodLine{"GradientAlongY",
                 {"--colour", "#ff0000:#0000ff:y"},
                 [](Applied& a) {
                   // Two colours of the user's own are stored under the scheme named Custom.
                   EXPECT_EQ(ColorSchemeNames[a.Box(0).style2D.ColorMode - 1], "Custom");
                   EXPECT_EQ(a.Box(0).style2D.Color1, MakeColour(255, 0, 0));
                   EXPECT_EQ(a.Box(0).style2D.Color2, MakeColour(0, 0, 255));
                   EXPECT_EQ(a.Box(0).style2D.GradAxis, 1);
                 }},
        // The Draw Setup offers z and the surface modes in 3D only.
        GoodLine{"GradientAlongZOnlyForSurfaces",
                 {"--colour", "#ff0000:#0000ff:z"},
                 [](Applied& a) {
                   EXPECT_EQ(a.Box(0).style3D.GradAxis, 2);
                   // Not just the axis but the whole 2D style must stay fresh, including its
                   // colours.
                   EXPECT_EQ(a.Box(0).style2D, FreshBox(0).style2D);
                 }},
        GoodLine{"SurfaceModeOnlyForSurfaces",
                 {"--mode", "polygons"},
                 [](Applied& a) {
                   EXPECT_EQ(a.Box(0).style3D.DrawMode, DrawPolygons);
                   EXPECT_EQ(a.Box(0).style2D.DrawMode, FreshBox(0).style2D.DrawMode);
                 }},
        GoodLine{"PointsForBoth",
                 {"--mode", "points", "--width", "9"},
                 [](Applied& a) {
                   EXPECT_EQ(a.Box(0).style2D.DrawMode, DrawPoints);
                   EXPECT_EQ(a.Box(0).style3D.DrawMode, DrawPoints);
                   // 9 is the largest width the option takes; the bad lines refuse 10.
                   EXPECT_EQ(a.Box(0).style2D.DrawWidth, 9);
                 }},
        // The Axis Center dialog's factor: 2 zooms in once by 2.
        GoodLine{"ZoomHalvesTheSpan",
                 {"--zoom", "2"},
                 [](Applied& a) {
                   Applied plain(std::vector<std::string>{});
                   // Compares with a plain workspace framed the same way, so the test does not
                   // depend on what the default span is.
                   EXPECT_DOUBLE_EQ(a.SpanX(), plain.SpanX() / 2);
                 }},
        GoodLine{"NegativeZoomWidens",
                 {"--zoom", "-4"},
                 [](Applied& a) {
                   Applied plain(std::vector<std::string>{});
                   // A negative factor zooms out by its size: -4 shows four times the span.
                   EXPECT_DOUBLE_EQ(a.SpanX(), plain.SpanX() * 4);
                 }},
        GoodLine{"UnitsDoubleTheSpan",
                 {"--units", "2,2"},
                 [](Applied& a) {
                   Applied plain(std::vector<std::string>{});
                   EXPECT_DOUBLE_EQ(a.SpanX(), plain.SpanX() * 2);
                   // With only X and Y given, this entry must keep its default.
                   EXPECT_EQ(a.t.ws.axis.scaleText[7], "1");
                 }},
        GoodLine{"SameUnitsEverywhere",
                 {"--units", "0.5,0.5,0.5"},
                 [](Applied& a) {
                   // Three equal values also switch on the setting for the same units on all axes.
                   EXPECT_TRUE(a.t.ws.axis.sameUnits);
                   EXPECT_EQ(a.t.ws.axis.unit, (std::array<double, 3>{0.5, 0.5, 0.5}));
                 }},
        GoodLine{"CentreMovesTheView",
                 {"--centre", "3,-4"},
                 [](Applied& a) {
                   const WorldPoint3 c = ViewCenterOf(a.t.ws.axis);
                   EXPECT_EQ(c.x, 3);
                   EXPECT_EQ(c.y, -4);
                   // Z was not given and stays at 0.
                   EXPECT_EQ(c.z, 0);
                   // Moving the centre must not zoom as well.
                   EXPECT_EQ(a.t.ws.view.ZoomScale, 1);
                 }},
        GoodLine{
            "CenterWithZ", {"--center", "1, 2, 3.5"}, [](Applied& a) { EXPECT_EQ(ViewCenterOf(a.t.ws.axis).z, 3.5); }},
        GoodLine{"GridOff", {"--grid", "off"}, [](Applied& a) { EXPECT_FALSE(a.t.ws.axis.showGrid); }},
        GoodLine{"NothingGivenChangesNothing",
                 {},
                 [](Applied& a) {
                   EXPECT_EQ(a.Box(2).style2D, FreshBox(2).style2D);
                   EXPECT_EQ(a.Box(2).style3D, FreshBox(2).style3D);
                   EXPECT_TRUE(a.t.ws.axis.showGrid);
                   EXPECT_EQ(a.t.ws.view.ZoomScale, 1);
                 }},
        GoodLine{"StandardOutputAndTransparency",
                 {"-o", "-", "--background", "transparent"},
                 [](Applied& a) {
                   // The fixture has already given -o out.png, so this also shows that the later
                   // -o replaces the earlier one.
                   EXPECT_EQ(a.request.output, "-");
                   EXPECT_TRUE(a.request.transparent);
                 }}),
    [](const ::testing::TestParamInfo<GoodLine>& info) { return std::string(info.param.name); });

struct BadLine {
  const char* name;
  std::vector<std::string> args;  // after "render --eq y=x -o out.png"
  std::string message;            // the line before the usage line
};

void PrintTo(const BadLine& c, std::ostream* os) { *os << c.name; }

class BadLines : public ::testing::TestWithParam<BadLine> {};

TEST_P(BadLines, NameTheOptionAndTheValue) {
  // A complete and valid line comes first, so the refusal is caused by what the case appends. A
  // second -o is allowed, which the PDF case relies on.
  std::vector<std::string> args = {"--eq", "y=x", "-o", "out.png"};
  args.insert(args.end(), GetParam().args.begin(), GetParam().args.end());
  const ParsedRequest parsed = ParseRenderRequest(args);
  EXPECT_FALSE(parsed.request);
  EXPECT_EQ(parsed.error, GetParam().message + "\n" + RenderUsage());
}

// Starts after the opening parenthesis and ends with the closing one, so each message has to open
// it itself.
const std::string kColours =
    "give #RRGGBB, #RRGGBB:#RRGGBB:x|y|z or one of Black-Green, Black-Red, Black-Blue, Red-Green, Blue-Red, "
    "Yellow-Blue)";

// The numeric limits are tried one step outside: 0 and 32768 for the Quality, 0 and 65 for the
// threads, 10 for the width. A message repeats the spelling that was used, so --color and --center
// are not turned into --colour and --centre.
INSTANTIATE_TEST_SUITE_P(
    RenderOptions, BadLines,
    ::testing::Values(
        BadLine{"Unknown", {"--frobnicate"}, "Unknown option 'frobnicate'."},
        BadLine{"QualityZero", {"--quality", "0"}, "bad --quality 0 (give a whole number from 1 to 32767)"},
        BadLine{"QualityTooLarge", {"--quality", "32768"}, "bad --quality 32768 (give a whole number from 1 to 32767)"},
        BadLine{"QualityWord", {"--quality", "fine"}, "bad --quality fine (give a whole number from 1 to 32767)"},
        BadLine{"ThreadsZero", {"--threads", "0"}, "bad --threads 0 (give a whole number from 1 to 64)"},
        BadLine{"ThreadsTooMany", {"--threads", "65"}, "bad --threads 65 (give a whole number from 1 to 64)"},
        BadLine{"ThreadsFraction", {"--threads", "1.5"}, "bad --threads 1.5 (give a whole number from 1 to 64)"},
        BadLine{"ThreadsWord", {"--threads", "all"}, "bad --threads all (give a whole number from 1 to 64)"},
        BadLine{"WidthTooLarge", {"--width", "10"}, "bad --width 10 (give a whole number from 1 to 9)"},
        BadLine{"WidthFraction", {"--width", "2.5"}, "bad --width 2.5 (give a whole number from 1 to 9)"},
        BadLine{"ModeUnknown", {"--mode", "dots"}, "bad --mode dots (give points, lines, polygons or polylines)"},
        BadLine{"ColourName", {"--colour", "red"}, "bad --colour red (" + kColours},
        BadLine{"ColourShort", {"--color", "#12345"}, "bad --color #12345 (" + kColours},
        // Solid and Custom name no colours of their own.
        BadLine{"ColourSolid", {"--colour", "Solid"}, "bad --colour Solid (" + kColours},
        BadLine{"GradientAxis", {"--colour", "#000000:#ffffff:w"}, "bad --colour #000000:#ffffff:w (" + kColours},
        BadLine{"CentreOneNumber", {"--centre", "1"}, "bad --centre 1 (give X,Y or X,Y,Z)"},
        BadLine{"CentreFour", {"--center", "1,2,3,4"}, "bad --center 1,2,3,4 (give X,Y or X,Y,Z)"},
        BadLine{"CentreWords", {"--centre", "a,b"}, "bad --centre a,b (give X,Y or X,Y,Z)"},
        BadLine{
            "ZoomZero", {"--zoom", "0"}, "bad --zoom 0 (give a number other than 0: 2 zooms in 2x, -2 zooms out 2x)"},
        BadLine{"UnitsZero", {"--units", "0,1"}, "bad --units 0,1 (give X,Y or X,Y,Z, each a positive number)"},
        BadLine{"UnitsNegative", {"--units", "1,-1"}, "bad --units 1,-1 (give X,Y or X,Y,Z, each a positive number)"},
        BadLine{"GridMaybe", {"--grid", "maybe"}, "bad --grid maybe (give on or off)"},
        BadLine{"BackgroundWhite", {"--background", "white"}, "bad --background white (only transparent)"},
        BadLine{"TransparentPdf",
                {"-o", "out.pdf", "--background", "transparent"},
                "--background transparent needs a PNG or SVG output"},
        BadLine{"MissingValue", {"--zoom"}, "Missing value after '--zoom'."}),
    [](const ::testing::TestParamInfo<BadLine>& info) { return std::string(info.param.name); });

// Where the 800 x 600 area shows the world point with the options given.
QPoint PixelOf(const std::vector<std::string>& options, double x, double y) {
  // The options carry no equation here, so the fixture adds one; it has no effect on the position.
  Applied a(options);
  testing::RecordingSurface area(800, 600);
  AxisFraming(a.t.ws.viewSlice()).Frame(area, false);
  const PixelPos p = WorldToPixel2D(a.t.ws.view, ViewCenterOf(a.t.ws.axis), x, y);
  return {static_cast<int>(std::lround(p.x)), static_cast<int>(std::lround(p.y))};
}

// A one-pixel line may land on either neighbour of the exact row.
bool ColourNear(const QImage& image, QPoint p, QColor colour) {
  // The search is vertical, so the curve should run level at the point tested.
  for (int dy = -1; dy <= 1; ++dy)
    if (image.pixelColor(p + QPoint(0, dy)) == colour) return true;
  return false;
}

// Grid-coloured pixels along the row of y = 3.5, between two horizontal
// grid lines and far from the tick numbers: one for each vertical line.
int GridCrossings(const QImage& image) {
  // The row comes from the default view, so the count does not fit a picture with its own zoom or
  // centre.
  const int row = PixelOf({}, 0, 3.5).y();
  int n = 0;
  // Adds 1 for a match and 0 otherwise. The comparison includes alpha, so a half-transparent grid
  // pixel does not count.
  for (int x = 0; x < image.width(); ++x) n += image.pixelColor(x, row) == QColor(0xC0, 0xC0, 0xC0);
  return n;
}

struct Picture {
  // Stays at -1 when the line does not parse, which no caller can mistake for success.
  int code = -1;
  std::string err;
  QImage image;
};

Picture Render(std::vector<std::string> args) {
  QTemporaryDir dir;
  const QString out = dir.filePath("out.png");
  args.insert(args.end(), {"-o", out.toStdString()});
  const ParsedRequest parsed = ParseRenderRequest(args);
  if (!parsed.request) {
    ADD_FAILURE() << parsed.error;
    return {};
  }
  std::ostringstream err;
  Picture p;
  p.code = RunRender(*parsed.request, err);
  p.err = err.str();
  // The picture is loaded here because the folder and its file are gone once the function returns.
  // A failed render leaves a null image.
  p.image = QImage(out);
  return p;
}

TEST(RenderOptionsPicture, ColourChangesTheCurvesPixels) {
  const Picture plain = Render({"--eq", "y=2"});
  const Picture green = Render({"--eq", "y=2", "--colour", "#00ff00", "--width", "3"});
  ASSERT_EQ(green.code, 0) << green.err;
  const QPoint on = PixelOf({}, -1.5, 2);
  EXPECT_TRUE(ColourNear(plain.image, on, QColor(0, 0, 255)));  // box 0's own colour
  EXPECT_TRUE(ColourNear(green.image, on, QColor(0, 255, 0)));
  // Across the curve: one pixel of it, or three with --width 3.
  auto across = [&](const QImage& image, QColor colour) {
    // Counts over nine rows, from 4 above the curve to 4 below, which is room enough for a width
    // of 3.
    int n = 0;
    for (int dy = -4; dy <= 4; ++dy) n += image.pixelColor(on + QPoint(0, dy)) == colour;
    return n;
  };
  // The plain picture is the control: it shows that the default width is one pixel, so the three
  // below come from the option.
  EXPECT_EQ(across(plain.image, QColor(0, 0, 255)), 1);
  EXPECT_EQ(across(green.image, QColor(0, 255, 0)), 3);
}

TEST(RenderOptionsPicture, BoxOptionsBeforeAnyEquationReachAFilesBoxes) {
  QTemporaryDir dir;
  const std::string in = dir.filePath("in.txt").toStdString();
  // The file has no style block, and the command line has no --eq, so the colour must reach the
  // box that the file fills.
  std::ofstream(in, std::ios::binary) << "y=1\r\n";
  const Picture p = Render({in, "--colour", "#ff00ff"});
  ASSERT_EQ(p.code, 0) << p.err;
  EXPECT_TRUE(ColourNear(p.image, PixelOf({}, 2.5, 1), QColor(255, 0, 255)));
}

TEST(RenderOptionsPicture, GridOffLeavesNoGridPixels) {
  // The curve y=9 keeps clear of the row that is counted. Finding lines here first proves that the
  // row and the colour are right, so the zero below means something.
  EXPECT_GE(GridCrossings(Render({"--eq", "y=9"}).image), 5);
  const Picture off = Render({"--eq", "y=9", "--grid", "off"});
  // A failed render would give a null image of width 0, and its count of zero would look like
  // success.
  ASSERT_EQ(off.code, 0) << off.err;
  EXPECT_EQ(GridCrossings(off.image), 0);
}

TEST(RenderOptionsPicture, ZoomAndCentreMoveTheCurve) {
  const std::vector<std::string> view = {"--zoom", "2", "--centre", "1,1"};
  std::vector<std::string> args = {"--eq", "y=2"};
  args.insert(args.end(), view.begin(), view.end());
  const Picture p = Render(args);
  ASSERT_EQ(p.code, 0) << p.err;
  // Uses the same view options as the render; otherwise the point would belong to another view.
  const QPoint on = PixelOf(view, 0.5, 2);
  // If zoom and centre were ignored, the two positions would be equal and the pixel check would
  // prove nothing.
  EXPECT_NE(on, PixelOf({}, 0.5, 2));
  EXPECT_TRUE(ColourNear(p.image, on, QColor(0, 0, 255)));
}

TEST(RenderOptionsPicture, StandardOutputGetsThePng) {
  const ParsedRequest parsed = ParseRenderRequest({"--eq", "y=2", "-o", "-", "--size", "64x48"});
  ASSERT_TRUE(parsed.request) << parsed.error;
  std::ostringstream err, out;
  // The null pointer means that no stop signals are watched, and the stream takes the bytes meant
  // for standard output.
  ASSERT_EQ(RunRender(*parsed.request, err, nullptr, &out), 0) << err.str();
  const std::string bytes = out.str();
  // The first four bytes of the PNG signature. The hex escape ends before the P, which is not a
  // hex digit.
  ASSERT_TRUE(bytes.starts_with("\x89PNG")) << bytes.substr(0, 8);
  // The size is passed along because a PNG contains zero bytes, which would cut off a plain C
  // string.
  const QImage image = QImage::fromData(QByteArray(bytes.data(), static_cast<qsizetype>(bytes.size())), "PNG");
  EXPECT_EQ(image.size(), QSize(64, 48));
  // The dash must not be taken for a file name in the working directory.
  EXPECT_FALSE(QFile::exists("-"));
}

TEST(RenderOptionsPicture, TransparentPngKeepsOnlyTheDrawing) {
  const Picture p = Render({"--eq", "y=2", "--background", "transparent"});
  ASSERT_EQ(p.code, 0) << p.err;
  ASSERT_TRUE(p.image.hasAlphaChannel());
  // Half a unit below the curve there is nothing but background, which must be fully transparent.
  EXPECT_EQ(p.image.pixelColor(PixelOf({}, -1.5, 1.5)).alpha(), 0);
  EXPECT_TRUE(ColourNear(p.image, PixelOf({}, -1.5, 2), QColor(0, 0, 255)));
  // Grid lines stay, opaque.
  EXPECT_GE(GridCrossings(p.image), 5);
}

TEST(RenderOptionsPicture, TransparentSvgPaintsNoSheet) {
  QTemporaryDir dir;
  // Both calls write to the same path, so the text is read back before the next call replaces it.
  // The grid is off in both.
  auto svg = [&](std::vector<std::string> args) {
    const std::string out = dir.filePath("out.svg").toStdString();
    args.insert(args.end(), {"--eq", "y=2", "--grid", "off", "-o", out});
    std::ostringstream err;
    EXPECT_EQ(RunRender(*ParseRenderRequest(args).request, err), 0) << err.str();
    std::ifstream in(out, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
  };
  const std::string plain = svg({});
  const std::string clear = svg({"--background", "transparent"});
  // The ordinary file must contain white, or its absence from the transparent one would show
  // nothing.
  EXPECT_NE(plain.find("#ffffff"), std::string::npos);
  EXPECT_EQ(clear.find("#ffffff"), std::string::npos);
  EXPECT_NE(clear.find("#0000ff"), std::string::npos);  // the curve is there
}

// A file's setting that the Axis Center dialog would refuse ends the render
// with its message before anything is drawn.
TEST(RenderOptionsPicture, ADialogsRefusalIsAFault) {
  testing::TestWorkspace t;
  // A word where a number belongs, put straight into the settings as a file could leave it; the
  // command line itself is in order.
  t.ws.axis.centerX = "left";
  RenderRequest r;
  // Set by hand as text. The zoom is valid, so the refusal comes from the centre that is read
  // along with it.
  r.viewOptions.zoomFactor = "2";
  Faults faults;
  EXPECT_FALSE(ApplyRenderOptions(t.ws, r, faults));
  ASSERT_EQ(faults.size(), 1u);
  EXPECT_EQ(faults[0].text, "Invalid Center Coordinate or Zoom Factor!");
  // The refusal must come before the view changes: the zoom is still 1 and not the 2 that was
  // asked for.
  EXPECT_EQ(t.ws.view.ZoomScale, 1);
}

}  // namespace
}  // namespace curvella
