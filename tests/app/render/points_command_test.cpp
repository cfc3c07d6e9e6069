/*
 * Passes argument lists through ParsePointsRequest and, once they are accepted, through RunPoints,
 * with string streams in place of the program's output. Points joins the two steps, and OfKind,
 * Fields and Coordinate take the printed lines apart for the checks. Curves with known solutions
 * fix the expected values. Two parameterized suites then separate requests that parse but fail
 * while running, which end with code 1, from arguments the parser turns down before anything runs.
 */
#include "app/render/points_command.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace curvella {
namespace {

struct Printed {
  int code;
  std::vector<std::string> lines;
  std::string err;
};

// A refused request is recorded as a failure and returned as code 2 with the parser's error, so
// the empty request is not dereferenced and the caller's own checks still run.
Printed Points(const std::vector<std::string>& args) {
  const ParsedPointsRequest parsed = ParsePointsRequest(args);
  EXPECT_TRUE(parsed.request) << parsed.error;
  if (!parsed.request) return {2, {}, parsed.error};
  std::ostringstream out, err;
  const int code = RunPoints(*parsed.request, out, err);
  Printed p{code, {}, err.str()};
  std::istringstream text(out.str());
  // getline drops the newline and adds no empty entry after the last one, so lines.size() is the
  // number of lines printed.
  for (std::string line; std::getline(text, line);) p.lines.push_back(line);
  return p;
}

// Splits at each comma: "root,1,-1,0,1" gives five fields. An empty field after a final comma
// would be dropped.
std::vector<std::string> Fields(const std::string& line) {
  std::vector<std::string> fields;
  std::istringstream in(line);
  for (std::string f; std::getline(in, f, ',');) fields.push_back(f);
  return fields;
}

// The comma is part of the prefix, so the whole first field has to match. The printed order is
// kept.
std::vector<std::string> OfKind(const Printed& p, const std::string& kind) {
  std::vector<std::string> out;
  for (const std::string& line : p.lines)
    if (line.starts_with(kind + ",")) out.push_back(line);
  return out;
}

// Fields count from 0, so 2 is x and 3 is y. The line must have that many, since the index is not
// checked.
double Coordinate(const std::string& line, int field) { return std::strtod(Fields(line)[field].c_str(), nullptr); }

TEST(PointsCommand, CubicRootsExtremaAndInterceptOneLineEach) {
  const Printed p = Points({"--eq", "y=x^(3)-x"});
  EXPECT_EQ(p.code, 0);
  EXPECT_EQ(p.err, "");
  EXPECT_EQ(OfKind(p, "root"), (std::vector<std::string>{"root,1,-1,0,1", "root,1,0,0,1", "root,1,1,0,1"}));
  EXPECT_EQ(OfKind(p, "y-intercept"), (std::vector<std::string>{"y-intercept,1,0,0,1"}));
  const auto maxima = OfKind(p, "maximum"), minima = OfKind(p, "minimum");
  ASSERT_EQ(maxima.size(), 1u);
  ASSERT_EQ(minima.size(), 1u);
  // The slope 3x^2-1 vanishes at x = ±1/sqrt(3), about ±0.577, and the maximum is on the negative
  // side.
  EXPECT_NEAR(Coordinate(maxima[0], 2), -1 / std::sqrt(3.0), 1e-8);
  const double x = Coordinate(minima[0], 2);
  EXPECT_NEAR(x, 1 / std::sqrt(3.0), 1e-8);
  // Uses the printed x rather than the ideal one, so y can be held to a tighter tolerance than x.
  EXPECT_NEAR(Coordinate(minima[0], 3), x * x * x - x, 1e-12);
  EXPECT_EQ(Fields(minima[0]).back(), "0");
  // Three roots, one intercept, one maximum and one minimum. The origin counts twice, as a root
  // and as the y-intercept.
  EXPECT_EQ(p.lines.size(), 6u);
  // Sorted by kind, then x.
  EXPECT_EQ(p.lines.front(), "root,1,-1,0,1");
  EXPECT_TRUE(p.lines.back().starts_with("minimum,"));
}

TEST(PointsCommand, CircleAndHyperbolaMeetInFourPoints) {
  const Printed p = Points({"--eq", "x^(2)+y^(2)=25", "--eq", "x^(2)-y^(2)=7", "--kind", "intersections"});
  // Adding the equations gives 2x^2=32, so x=±4, and then y^2=9, so y=±3. Equal x values are
  // ordered by y.
  EXPECT_EQ(p.lines, (std::vector<std::string>{"intersection,1+2,-4,-3,1", "intersection,1+2,-4,3,1",
                                               "intersection,1+2,4,-3,1", "intersection,1+2,4,3,1"}));
}

TEST(PointsCommand, LineAndCircleMeetExactlyTwice) {
  const Printed p = Points({"--eq", "y=x", "--eq", "x^(2)+y^(2)=2", "--kind", "intersections"});
  EXPECT_EQ(p.lines, (std::vector<std::string>{"intersection,1+2,-1,-1,1", "intersection,1+2,1,1,1"}));
}

TEST(PointsCommand, AHyperbolaMeetsNoAxis) {
  const Printed p = Points({"--eq", "y=1/x"});
  // 1/x has no zero and no value at x=0, and finding no points is still a success.
  EXPECT_EQ(p.code, 0);
  EXPECT_TRUE(p.lines.empty());
}

TEST(PointsCommand, SeventeenDigitsReadBackAsTheSameDoubles) {
  const Printed p = Points({"--eq", "y=x^(2)-0.1", "--kind", "roots"});
  const auto roots = OfKind(p, "root");
  ASSERT_EQ(roots.size(), 2u);
  // The expected root comes from 0.1 rounded to single precision. The square root of the double
  // 0.1 differs by about 2e-9, far outside the 1e-15 allowed.
  const double root = std::sqrt(static_cast<double>(0.1f));
  EXPECT_NEAR(Coordinate(roots[1], 2), root, 1e-15);
  EXPECT_EQ(Fields(roots[1])[2], "0.31622776837291838");
}

TEST(PointsCommand, ViewOptionsMoveTheView) {
  // Centred far off, the cubic's roots are out of sight; zoomed out, the
  // circle of radius 20 comes into it.
  EXPECT_TRUE(OfKind(Points({"--eq", "y=x^(3)-x", "--centre", "100,0"}), "root").empty());
  EXPECT_TRUE(OfKind(Points({"--eq", "x^(2)+y^(2)=400", "--kind", "roots"}), "root").empty());
  // The circle crosses the x axis at ±20, and zooming out four times or taking larger units brings
  // both crossings into view.
  EXPECT_EQ(OfKind(Points({"--eq", "x^(2)+y^(2)=400", "--kind", "roots", "--zoom", "-4"}), "root").size(), 2u);
  EXPECT_EQ(OfKind(Points({"--eq", "x^(2)+y^(2)=400", "--kind", "roots", "--units", "5,5"}), "root").size(), 2u);
}

TEST(PointsCommand, AFileIsReadAsTheWindowReadsIt) {
  QTemporaryDir dir;
  const std::string path = dir.filePath("line.txt").toStdString();
  {
    std::ofstream file(path, std::ios::binary);
    // The line ends as in a Windows text file, and the carriage return must not reach the
    // equation. The enclosing block closes the stream before Points reads the file.
    file << "y=x-2\r\n";
  }
  const Printed p = Points({path, "--kind", "roots"});
  EXPECT_EQ(p.code, 0) << p.err;
  // The roots kind prints y-intercepts too, which is why other tests filter with OfKind.
  EXPECT_EQ(p.lines, (std::vector<std::string>{"root,1,2,0,1", "y-intercept,1,0,-2,1"}));
}

struct FaultCase {
  const char* name;
  std::vector<std::string> args;
  std::string err;
};
// GoogleTest finds this overload by argument type and shows the case name in place of the raw
// bytes of the struct.
void PrintTo(const FaultCase& c, std::ostream* os) { *os << c.name; }

class PointsFault : public ::testing::TestWithParam<FaultCase> {};

// Points itself expects parsing to succeed, so these messages come from RunPoints.
TEST_P(PointsFault, ExitsOneWithTheProgramsMessageAndPrintsNothing) {
  const Printed p = Points(GetParam().args);
  EXPECT_EQ(p.code, 1);
  EXPECT_TRUE(p.lines.empty());
  EXPECT_EQ(p.err, GetParam().err);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, PointsFault,
    ::testing::Values(FaultCase{"Syntax", {"--eq", "y=(x"}, "Error in Equation1: missing right parenthesis ')'\n"},
                      FaultCase{"Surface", {"--eq", "z=x+y"}, "Points Tool is not available in 3D mode!\n"},
                      FaultCase{"MissingFile",
                                {"no-such-folder/missing.txt"},
                                "Error Opening File!\nno-such-folder/missing.txt: No such file or directory\n"}),
    [](const ::testing::TestParamInfo<FaultCase>& info) { return std::string(info.param.name); });

struct UsageCase {
  const char* name;
  std::vector<std::string> args;
  std::string why;  // the first line
};
void PrintTo(const UsageCase& c, std::ostream* os) { *os << c.name; }

class PointsUsageError : public ::testing::TestWithParam<UsageCase> {};

// The error is the reason, a newline and then the full usage text, compared as a whole.
TEST_P(PointsUsageError, SaysWhyAndShowsTheUsage) {
  const ParsedPointsRequest parsed = ParsePointsRequest(GetParam().args);
  EXPECT_FALSE(parsed.request);
  EXPECT_EQ(parsed.error, GetParam().why + "\n" + PointsUsage());
  EXPECT_NE(PointsUsage().find("curvella points"), std::string::npos);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, PointsUsageError,
    ::testing::Values(UsageCase{"NoInput", {}, "give either an input file or --eq equations"},
                      UsageCase{"BothInputs", {"in.txt", "--eq", "y=x"}, "give either an input file or --eq equations"},
                      UsageCase{"TwoFiles", {"a.txt", "b.txt"}, "more than one input file"},
                      UsageCase{"BadKind",
                                {"--eq", "y=x", "--kind", "poles"},
                                "bad --kind poles (give roots, extrema, intersections or all)"},
                      // The view options refuse what `curvella render` refuses, in its words.
                      UsageCase{"BadSize",
                                {"--eq", "y=x", "--size", "9x9"},
                                "size 9x9 out of range: each side must be 16 to 8192 pixels"},
                      UsageCase{"BadZoom",
                                {"--eq", "y=x", "--zoom", "0"},
                                "bad --zoom 0 (give a number other than 0: 2 zooms in 2x, -2 zooms out 2x)"},
                      UsageCase{"BadCentre", {"--eq", "y=x", "--center", "1"}, "bad --center 1 (give X,Y or X,Y,Z)"},
                      UsageCase{"PictureOption", {"--eq", "y=x", "-o", "x.png"}, "Unknown option 'o'."}),
    [](const ::testing::TestParamInfo<UsageCase>& info) { return std::string(info.param.name); });

TEST(PointsCommand, HelpListsEveryOptionAndTheLineFormat) {
  const std::string help = PointsHelp();
  for (const char* option : {"--eq", "--kind", "--centre", "--zoom", "--units", "--size", "--threads", "--help"})
    EXPECT_NE(help.find(option), std::string::npos) << option;
  EXPECT_NE(help.find("kind,boxes,x,y,exact"), std::string::npos);
  // Help is recognised without an input file or equations.
  EXPECT_TRUE(ParsePointsRequest({"--help"}).help);
}

}  // namespace
}  // namespace curvella
