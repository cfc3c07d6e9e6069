/*
 * Checks the render command in two stages: ParseRenderRequest turns arguments into a request or an
 * error, and RunRender turns a request into a picture, an exit code and a message. Most picture
 * tests write into a temporary folder, load the file again and look at pixels found by PixelOf,
 * which repeats the framing of an 800 x 600 area. The remaining tests stop a costly pass by time
 * limit or signal, feed in files with unusable settings, and make saving fail. They check that a
 * failed render leaves no new picture behind and keeps an old one unchanged.
 */
#include "app/render/render_command.h"

#include <gtest/gtest.h>

#include <unistd.h>
#include <QColor>
#include <QImage>
#include <QTemporaryDir>

#include <csignal>
#include <fstream>
#include <map>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <thread>
#include <tuple>
#include <vector>

#include "platform/qpainter_surface.h"
#include "plot/axis_framing.h"
#include "plot/draw_driver.h"
#include "support/file_size_limit.h"
#include "support/quick_window.h"
#include "support/scratch_folder.h"
#include "support/workspace_fixture.h"
#include "view/axis_settings.h"
#include "view/mapping.h"
#include "view/view_center.h"

namespace curvella {
namespace {

TEST(RenderRequest, ParsesOptionsAndRefusesBadOnes) {
  const auto ok = ParseRenderRequest(
      {"in.txt", "-o", "out.png", "--size", "640x480", "--view", "3d", "--calc2d", "advanced", "--scan", "v"});
  // An assertion rather than an expectation, because the lines below dereference the request.
  ASSERT_TRUE(ok.request);
  EXPECT_EQ(ok.request->input, "in.txt");
  EXPECT_EQ(ok.request->width, 640);
  EXPECT_EQ(ok.request->view3D, true);
  EXPECT_EQ(ok.request->calc2D, CalcMode::Advanced);
  // The scan word v stands for the vertical direction, so the horizontal flag has to be false.
  EXPECT_EQ(ok.request->scanHorizontally, false);
  // Each list has one thing wrong, so a refusal can be traced to it. The last one ends at an
  // option that still needs its value.
  const std::vector<std::vector<std::string>> bad = {
      {"-o", "out.png"},                             // no input
      {"in.txt"},                                    // no output
      {"in.txt", "-o", "out.gif"},                   // unknown format
      {"in.txt", "-o", "out.png", "--size", "9x9"},  // too small
      {"in.txt", "-o", "out.png", "--view", "4d"},
      {"in.txt", "-o", "out.png", "--eq", "y=x"},  // both inputs
      {"in.txt", "-o", "out.png", "--frobnicate", "1"},
      {"in.txt", "-o"},
  };
  for (const auto& args : bad) EXPECT_FALSE(ParseRenderRequest(args).request) << args.back();
}

struct RefusedRequest {
  const char* name;
  std::vector<std::string> options;  // after "in.txt -o out.png"
  std::string message;               // the first line of the error
};

void PrintTo(const RefusedRequest& c, std::ostream* os) { *os << c.name; }

class RefusedRequests : public ::testing::TestWithParam<RefusedRequest> {};

TEST_P(RefusedRequests, SayWhyAndNameTheLimit) {
  std::vector<std::string> args = {"in.txt", "-o", "out.png"};
  // The options follow arguments that are complete by themselves, so the refusal has to come from
  // the added options.
  args.insert(args.end(), GetParam().options.begin(), GetParam().options.end());
  const ParsedRequest parsed = ParseRenderRequest(args);
  EXPECT_FALSE(parsed.request);
  EXPECT_EQ(parsed.error, GetParam().message + "\n" + RenderUsage());
}

// These are std::string objects so that a literal can be joined to them with + in the table below.
const std::string kSides = "each side must be 16 to 8192 pixels";
const std::string kSeconds = " (give a positive number of seconds)";

// Sizes just past the limits, 8193 and 15, are refused as out of range, while text that does not
// give two usable numbers is a bad size. 4294967296 is 2^32, which would become 0 if it were cut
// to 32 bits, so it has to be caught while reading the digits. Among the timeouts, 1e999 is too
// large for a double and is refused like inf. Each message quotes the value as it was typed.
INSTANTIATE_TEST_SUITE_P(
    RenderRequest, RefusedRequests,
    ::testing::Values(
        // Two areas of 10000 x 10000 took minutes and gigabytes.
        RefusedRequest{"TooWide", {"--size", "8193x600"}, "size 8193x600 out of range: " + kSides},
        RefusedRequest{"TooTall", {"--size", "800x10000"}, "size 800x10000 out of range: " + kSides},
        RefusedRequest{"Zero", {"--size", "0x600"}, "size 0x600 out of range: " + kSides},
        RefusedRequest{"Negative", {"--size", "800x-600"}, "size 800x-600 out of range: " + kSides},
        RefusedRequest{"TooSmall", {"--size", "15x600"}, "size 15x600 out of range: " + kSides},
        // Ten digits would overflow an int before the range check.
        RefusedRequest{
            "Overflow", {"--size", "4294967296x600"}, "bad size 4294967296x600 (give WIDTHxHEIGHT in pixels)"},
        RefusedRequest{"NotASize", {"--size", "800*600"}, "bad size 800*600 (give WIDTHxHEIGHT in pixels)"},
        RefusedRequest{"ZeroTimeout", {"--timeout", "0"}, "bad timeout 0" + kSeconds},
        RefusedRequest{"NegativeTimeout", {"--timeout", "-1"}, "bad timeout -1" + kSeconds},
        RefusedRequest{"EndlessTimeout", {"--timeout", "inf"}, "bad timeout inf" + kSeconds},
        RefusedRequest{"NaNTimeout", {"--timeout", "nan"}, "bad timeout nan" + kSeconds},
        RefusedRequest{"HugeTimeout", {"--timeout", "1e999"}, "bad timeout 1e999" + kSeconds},
        RefusedRequest{"WordTimeout", {"--timeout", "10s"}, "bad timeout 10s" + kSeconds},
        RefusedRequest{"MissingTimeout", {"--timeout"}, "Missing value after '--timeout'."},
        RefusedRequest{"UnknownCalculation", {"--calc2d", "exact"}, "bad calculation mode exact"},
        RefusedRequest{"CalculationInCapitals", {"--calc2d", "Reliable"}, "bad calculation mode Reliable"},
        // The 3D frame has no Reliable mode.
        RefusedRequest{"Reliable3D", {"--calc3d", "reliable"}, "bad calculation mode reliable (2D only)"}),
    [](const ::testing::TestParamInfo<RefusedRequest>& info) { return std::string(info.param.name); });

TEST(RenderRequest, CalculationWordsNameTheirModes) {
  const std::pair<const char*, CalcMode> words[] = {{"simple", CalcMode::Simple},
                                                    {"advanced", CalcMode::Advanced},
                                                    {"automatic", CalcMode::Automatic},
                                                    {"reliable", CalcMode::Reliable}};
  for (const auto& [word, mode] : words) {
    const auto parsed = ParseRenderRequest({"in.txt", "-o", "out.png", "--calc2d", word});
    ASSERT_TRUE(parsed.request) << parsed.error;
    EXPECT_EQ(parsed.request->calc2D, mode) << word;
    // Choosing a 2D mode must leave the 3D mode unset, not copy the word to it.
    EXPECT_FALSE(parsed.request->calc3D) << word;
  }
  // Reliable is accepted for 2D while 3D takes another mode, so the two options are stored
  // separately.
  const auto both = ParseRenderRequest({"in.txt", "-o", "out.png", "--calc2d", "reliable", "--calc3d", "advanced"});
  ASSERT_TRUE(both.request) << both.error;
  EXPECT_EQ(both.request->calc2D, CalcMode::Reliable);
  EXPECT_EQ(both.request->calc3D, CalcMode::Advanced);
}

// 8192 and 16 are themselves allowed, which shows that both ends of the range are inclusive.
TEST(RenderRequest, TakesTheLargestSizeAndAFractionOfASecond) {
  const auto ok = ParseRenderRequest({"in.txt", "-o", "out.png", "--size", "8192x16", "--timeout", "0.05"});
  ASSERT_TRUE(ok.request) << ok.error;
  EXPECT_EQ(ok.request->width, 8192);
  EXPECT_EQ(ok.request->height, 16);
  EXPECT_EQ(ok.request->timeoutSeconds, 0.05);
  // Without the option no time limit is recorded.
  EXPECT_FALSE(ParseRenderRequest({"in.txt", "-o", "out.png"}).request->timeoutSeconds);
}

struct Rendered {
  int code;
  std::string err;
};

// Runs a request with neither stop signals nor an output stream, which is enough for the tests
// that write to a file. Tests that need either one call RunRender directly.
Rendered Render(const RenderRequest& r) {
  std::ostringstream err;
  const int code = RunRender(r, err);
  return {code, err.str()};
}

// Where the 800 x 600 area shows the world point, by the same derivation.
QPoint PixelOf(double x, double y) {
  // A new workspace has the default axes, so the result fits only renders that keep the default
  // size and view.
  testing::TestWorkspace t;
  QPainterSurface area(QSize(800, 600));
  // Framing has to come before the mapping below, which reads the view and the axes of this same
  // workspace.
  AxisFraming(t.ws.viewSlice()).Frame(area, t.ws.view.View3D);
  const PixelPos p = WorldToPixel2D(t.ws.view, ViewCenterOf(t.ws.axis), x, y);
  return {static_cast<int>(std::lround(p.x)), static_cast<int>(std::lround(p.y))};
}

// A one-pixel line may land on either neighbour of the exact row.
bool ColourNear(const QImage& image, QPoint p, QColor colour) {
  // The search goes up and down but not sideways, so it suits places where the curve runs level,
  // such as a horizontal line or the top of a circle. The colour must match exactly.
  for (int dy = -1; dy <= 1; ++dy)
    if (image.pixelColor(p + QPoint(0, dy)) == colour) return true;
  return false;
}

TEST(RenderCommand, DrawsWhatTheAreaWouldShow) {
  QTemporaryDir dir;
  RenderRequest r;
  r.equations = {"y=2", "y=-3"};
  r.output = dir.filePath("out.png").toStdString();
  const Rendered result = Render(r);
  ASSERT_EQ(result.code, 0) << result.err;
  const QImage image(QString::fromStdString(r.output));
  ASSERT_EQ(image.size(), QSize(800, 600));
  EXPECT_TRUE(ColourNear(image, PixelOf(-1.5, 2), QColor(0, 0, 255)));  // slot 0's default colour
  EXPECT_TRUE(ColourNear(image, PixelOf(2.5, -3), QColor(255, 0, 0)));  // slot 1's
  // A point half a unit below the upper line has to stay white, or a picture flooded with colour
  // would pass the checks above.
  EXPECT_EQ(image.pixelColor(PixelOf(-1.5, 1.5)), QColor(Qt::white));
}

TEST(RenderCommand, ReliableDrawsImplicitAndExplicitBoxes) {
  QTemporaryDir dir;
  const std::string out = dir.filePath("reliable.png").toStdString();
  const auto parsed = ParseRenderRequest({"-o", out, "--calc2d", "reliable", "--eq", "x^(2)+y^(2)=4", "--eq", "y=3"});
  ASSERT_TRUE(parsed.request) << parsed.error;
  const Rendered result = Render(*parsed.request);
  ASSERT_EQ(result.code, 0) << result.err;
  const QImage image(QString::fromStdString(out));
  // At (0,2) and (0,-2) the circle of radius 2 runs level, so looking one row up and down is
  // enough.
  EXPECT_TRUE(ColourNear(image, PixelOf(0, 2), QColor(0, 0, 255)));
  EXPECT_TRUE(ColourNear(image, PixelOf(0, -2), QColor(0, 0, 255)));
  EXPECT_TRUE(ColourNear(image, PixelOf(-1.5, 3), QColor(255, 0, 0)));
  // This point is about 0.71 from the origin, well inside the circle, and must not be filled.
  EXPECT_EQ(image.pixelColor(PixelOf(0.5, 0.5)), QColor(Qt::white));
}

// A PNG is painted in bands straight into its palette, a BMP as one whole
// picture: both show the same pixels, in 2D and in 3D.
TEST(RenderCommand, PngAndBmpShowTheSamePixels) {
  QTemporaryDir dir;
  for (const std::vector<std::string>& equations :
       {std::vector<std::string>{"y=x/3+sin(x)", "x^2+y^2=9"}, std::vector<std::string>{"z=x*y/5"}}) {
    std::map<std::string, QImage> read;
    for (const char* name : {"a.png", "a.bmp"}) {
      RenderRequest r;
      r.equations = equations;
      r.output = dir.filePath(name).toStdString();
      const Rendered result = Render(r);
      ASSERT_EQ(result.code, 0) << name << result.err;
      // Images of different formats do not compare equal, so the palette picture and the BMP are
      // first brought to one format.
      read[name] = QImage(QString::fromStdString(r.output)).convertToFormat(QImage::Format_RGB32);
    }
    // Two files that could not be read would give two null images, which are equal, so the size is
    // checked first.
    ASSERT_EQ(read["a.png"].size(), QSize(800, 600));
    EXPECT_EQ(read["a.png"], read["a.bmp"]) << equations[0];
  }
}

TEST(RenderCommand, VectorFormatsAndTheThreeDArea) {
  QTemporaryDir dir;
  for (const char* name : {"s.svg", "p.pdf", "b.bmp"}) {
    RenderRequest r;
    r.equations = {"z=x*y/5"};
    r.output = dir.filePath(name).toStdString();
    const Rendered result = Render(r);
    ASSERT_EQ(result.code, 0) << name << result.err;
    std::ifstream in(r.output, std::ios::binary);
    std::string head(4, '\0');
    in.read(head.data(), 4);
    // A BMP file is marked by its first two bytes alone, and the two after them vary, hence the
    // prefix test.
    EXPECT_TRUE(head == "<?xm" || head == "%PDF" || head.starts_with("BM")) << name << " " << head;
  }
}

TEST(RenderCommand, FaultsWriteNothing) {
  QTemporaryDir dir;
  const std::string out = dir.filePath("never.png").toStdString();
  RenderRequest fault;
  fault.equations = {"y=(x"};
  // The faulty renders below share this output path, so the single check at the end covers them
  // all.
  fault.output = out;
  Rendered r = Render(fault);
  EXPECT_EQ(r.code, 1);
  EXPECT_EQ(r.err, "Error in Equation1: missing right parenthesis ')'\n");

  RenderRequest missing;
  missing.input = dir.filePath("missing.txt").toStdString();
  missing.output = out;
  r = Render(missing);
  EXPECT_EQ(r.code, 1);
  EXPECT_EQ(r.err, "Error Opening File!\n" + missing.input + ": No such file or directory\n");

  // The temporary stream is destroyed at the end of the statement, so the file is complete before
  // it is read. Its block is opened but has no closing brace.
  std::ofstream(dir.filePath("bad.txt").toStdString(), std::ios::binary) << "y=x\r\nDRAW_ATT {\r\n 1 \r\n";
  missing.input = dir.filePath("bad.txt").toStdString();
  EXPECT_EQ(Render(missing).err,
            "Error Opening File!\n" + missing.input + ": the file ends inside a DRAW_ATT { or AXIS_SETUP { block\n");
  // A folder given as input must be reported as such, not read as an empty file.
  missing.input = dir.path().toStdString();
  EXPECT_EQ(Render(missing).err, "Error Opening File!\n" + missing.input + ": Is a directory\n");
  EXPECT_FALSE(QFile::exists(QString::fromStdString(out)));
}

TEST(RenderCommand, ReadsEquationFilesWithTheirStyles) {
  QTemporaryDir dir;
  const std::string in = dir.filePath("in.txt").toStdString();
  // The block holds sixteen values, eight for 2D and then eight for 3D. The third is the colour:
  // 65280 is 0x00FF00, so the line must come out green instead of the default blue of slot 0.
  std::ofstream(in, std::ios::binary)
      << "y=1\r\nDRAW_ATT {\r\n 100 \r\n 1 \r\n 65280 \r\n 0 \r\n 1 \r\n 3 \r\n 1 \r\n 0 \r\n"
         " 10 \r\n 3 \r\n 0 \r\n 0 \r\n 2 \r\n 1 \r\n 3 \r\n 0 \r\n}\r\n";
  RenderRequest r;
  r.input = in;
  r.output = dir.filePath("out.png").toStdString();
  ASSERT_EQ(Render(r).code, 0);
  const QImage image(QString::fromStdString(r.output));
  EXPECT_TRUE(ColourNear(image, PixelOf(-2.5, 1), QColor(0, 255, 0)));
}

// One box with its 2D and 3D Quality; with axis values, the 51 values of a
// fresh window with those entries replaced.
std::string EquationFile(const std::string& equation, int quality2D, int quality3D,
                         const std::map<int, std::string>& axis = {}) {
  // One record is eight values, of which the Quality is the first. The file holds the 2D record
  // and then the 3D one.
  auto record = [](int quality) {
    return " " + std::to_string(quality) + " \r\n 0 \r\n 255 \r\n 0 \r\n 0 \r\n 1 \r\n 1 \r\n 0 \r\n";
  };
  std::string text = equation + "\r\nDRAW_ATT {\r\n" + record(quality2D) + record(quality3D) + "}\r\n";
  // With no replacements the AXIS_SETUP block is left out altogether.
  if (axis.empty()) return text;
  AxisAttList att{};
  SnapshotAxisAtt(AxisSettings{}, AxisSnapshot::Ok, att);
  text += "AXIS_SETUP {\r\n";
  // Keys of the map are positions in the block, counted from 0. A key of AxisAttCount or more
  // would have no effect.
  for (int k = 0; k < AxisAttCount; ++k) text += (axis.contains(k) ? axis.at(k) : AxisAttText(att[k])) + "\r\n";
  return text + "}\r\n";
}

// A surface pass of about 10^9 samples: minutes unless something stops it.
const std::string kHeavyFile = EquationFile("z=sin(x)*cos(y)", 100, 32767);

// Owns the folder that holds both the input and the output, so it has to outlive the render. The
// request has no time limit of its own, and each test sets one before running it.
struct HeavyRender {
  QTemporaryDir dir;
  RenderRequest request;
  explicit HeavyRender(const char* output) {
    const std::string in = dir.filePath("heavy.txt").toStdString();
    std::ofstream(in, std::ios::binary) << kHeavyFile;
    request.input = in;
    request.output = dir.filePath(output).toStdString();
    // A small picture keeps the cost in the samples of the surface, which come from the 3D Quality
    // of 32767: 32767 x 32767 is about 1.07 x 10^9.
    request.width = request.height = 64;
  }
  bool Written() const { return QFile::exists(QString::fromStdString(request.output)); }
};

TEST(RenderCommand, TimeLimitStopsAHeavyPassAndWritesNothing) {
  // Raster and vector output are both tried, and either must stop without leaving a file.
  for (const char* output : {"out.png", "out.svg"}) {
    HeavyRender heavy(output);
    heavy.request.timeoutSeconds = 0.05;
    const Rendered r = Render(heavy.request);
    EXPECT_EQ(r.code, TimedOutExit) << output;
    // The limit is shown as it was given, with no padding zeros.
    EXPECT_EQ(r.err, "Render timed out after 0.05 s; nothing was written.\n");
    EXPECT_FALSE(heavy.Written()) << output;
  }
}

TEST(RenderCommand, ATimeLimitThatIsNotReachedChangesNothing) {
  QTemporaryDir dir;
  RenderRequest r;
  r.equations = {"y=2"};
  r.output = dir.filePath("out.png").toStdString();
  // Ten minutes is far more than one straight line needs, so the limit should not be reached.
  r.timeoutSeconds = 600;
  const Rendered result = Render(r);
  EXPECT_EQ(result.code, 0) << result.err;
  EXPECT_TRUE(QFile::exists(dir.filePath("out.png")));
}

struct StopSignal {
  int number;
  int code;
  const char* message;
};

void PrintTo(const StopSignal& s, std::ostream* os) { *os << s.message; }

class StoppedBySignal : public ::testing::TestWithParam<StopSignal> {};

TEST_P(StoppedBySignal, WritesNothingAndExitsWithTheSignalsCode) {
  HeavyRender heavy("out.png");
  // A safety net only: without it a signal that is missed would run for minutes.
  heavy.request.timeoutSeconds = 120;
  // Has to exist before the sender starts, since the default action of SIGINT and SIGTERM would
  // end the whole test process.
  StopSignals stopSignals;
  const int number = GetParam().number;
  // The signal is raised on a thread other than the one that renders. It may arrive before
  // RunRender starts or in the middle of the pass, and the outcome must be the same.
  std::thread sender([number] { std::raise(number); });
  std::ostringstream err;
  const int code = RunRender(heavy.request, err, &stopSignals);
  // A std::thread that is destroyed while still joinable terminates the program, so the join comes
  // before anything else can leave the test.
  sender.join();
  EXPECT_EQ(code, GetParam().code);
  EXPECT_EQ(err.str(), GetParam().message);
  EXPECT_FALSE(heavy.Written());
}

// The codes follow the shell convention of 128 plus the signal number: 128 + 2 = 130 for SIGINT
// and 128 + 15 = 143 for SIGTERM.
INSTANTIATE_TEST_SUITE_P(RenderCommand, StoppedBySignal,
                         ::testing::Values(StopSignal{SIGINT, 130, "Render stopped by SIGINT; nothing was written.\n"},
                                           StopSignal{SIGTERM, 143,
                                                      "Render stopped by SIGTERM; nothing was written.\n"}),
                         [](const ::testing::TestParamInfo<StopSignal>& info) {
                           // The message contains spaces and punctuation, which a test name may
                           // not, so the name is chosen from the signal number.
                           return std::string(info.param.number == SIGINT ? "Interrupt" : "Terminate");
                         });

// Files that no dialog writes but an editor can: each used to end the pass
// without a word, in the window and in render alike.
struct SilentFile {
  // The message has no newline at the end: render adds one, while the window shows the text as it
  // is, so one string serves both tests.
  const char* name;
  std::string bytes;
  std::string message;
};

void PrintTo(const SilentFile& f, std::ostream* os) { *os << f.name; }

// Entries 0 to 3 of the axis block are replaced here and entries 4 to 7 below, while the others
// keep the values of a fresh window.
const std::map<int, std::string> kZeroDivisions = {{0, "0"}, {1, "0"}, {2, "0"}, {3, "0"}};
const std::map<int, std::string> kHugeUnits = {{4, "1e300"}, {5, "1e300"}, {6, "1e300"}, {7, "1e300"}};

class SilentFiles : public ::testing::TestWithParam<SilentFile> {};

TEST_P(SilentFiles, RenderSaysWhyAndWritesNothing) {
  QTemporaryDir dir;
  RenderRequest r;
  r.input = dir.filePath("in.txt").toStdString();
  std::ofstream(r.input, std::ios::binary) << GetParam().bytes;
  r.output = dir.filePath("out.png").toStdString();
  const Rendered result = Render(r);
  EXPECT_EQ(result.code, 1);
  EXPECT_EQ(result.err, GetParam().message + "\n");
  EXPECT_FALSE(QFile::exists(dir.filePath("out.png")));
}

TEST_P(SilentFiles, TheWindowSaysTheSame) {
  QTemporaryDir dir;
  const QString in = dir.filePath("in.txt");
  std::ofstream(in.toStdString(), std::ios::binary) << GetParam().bytes;
  testing::QuickWindow quick;
  // The answer is set before OpenFile is called, because the question comes up during that call.
  quick.prompts.answers = {PromptAnswer::Yes};  // to "open a file?"
  // Opening has to succeed: the bad value is accepted with the file and is reported when the user
  // draws.
  ASSERT_TRUE(quick.window.OpenFile(in)) << (quick.prompts.Texts().empty() ? "" : quick.prompts.Texts().back());
  // Removes the question asked while opening, so the comparison below proves that drawing gives
  // exactly one message.
  quick.prompts.messages.clear();
  quick.window.DrawButtonClicked();
  EXPECT_EQ(quick.prompts.Texts(), std::vector<std::string>{GetParam().message});
}

// A Quality of -5 expects the same text as 0, so the message does not quote the value found in the
// file. The 3D Quality stays at a valid 10, which leaves one fault in each file.
INSTANTIATE_TEST_SUITE_P(
    RenderCommand, SilentFiles,
    ::testing::Values(SilentFile{"QualityZero", EquationFile("y=x", 0, 10), BadQualityText(0)},
                      SilentFile{"QualityNegative", EquationFile("y=x", -5, 10), BadQualityText(0)},
                      SilentFile{"DivisionsZero", EquationFile("y=x", 100, 10, kZeroDivisions), BadAxisSetupText},
                      SilentFile{"UnitsTooLarge", EquationFile("y=x", 100, 10, kHugeUnits), BadAxisSetupText}),
    [](const ::testing::TestParamInfo<SilentFile>& info) { return std::string(info.param.name); });

enum class WriteFault { DiskFull, ReadOnly };
void PrintTo(WriteFault f, std::ostream* os) { *os << (f == WriteFault::DiskFull ? "disk full" : "read-only"); }

// Each pair joins a file name, whose ending selects the format, with one way for the write to
// fail.
class RenderWriteFault : public ::testing::TestWithParam<std::tuple<const char*, WriteFault>> {};

// The picture is complete in memory before anything is written, so a fault
// while writing is reported and the old file stays byte for byte.
TEST_P(RenderWriteFault, SaysSoAndKeepsTheOldFile) {
  const auto [name, fault] = GetParam();
  testing::ScratchFolder dir;
  const auto target = dir / name;
  testing::Put(target, "old picture");
  if (fault == WriteFault::ReadOnly) std::filesystem::permissions(target, std::filesystem::perms(0444));
  // Taken after the permissions change, so the mode of the old file is part of what must stay the
  // same.
  const auto before = dir.Snapshot();
  RenderRequest r;
  r.equations = {"y=x", "z=x*y"};
  r.output = target.string();
  std::optional<testing::FileSizeLimit> limit;
  // Sixteen bytes is less than any of the four formats needs, so the write fails partway. The
  // limit begins after the old picture is in place and is lifted right after the render, so it
  // does not touch the test's own writing.
  if (fault == WriteFault::DiskFull) limit.emplace(16);
  const Rendered result = Render(r);
  limit.reset();
  EXPECT_EQ(result.code, 1);
  // The size limit stands in for a full disk, so the system's reason reads "File too large".
  EXPECT_EQ(result.err, "Error Saving File!\n" + target.string() + ": " +
                            (fault == WriteFault::DiskFull ? "File too large" : "read-only") + "\n");
  // Comparing the whole folder also catches a temporary file left behind, not just a change to the
  // target.
  EXPECT_EQ(dir.Snapshot(), before);
}

INSTANTIATE_TEST_SUITE_P(Formats, RenderWriteFault,
                         ::testing::Combine(::testing::Values("out.png", "out.bmp", "out.svg", "out.pdf"),
                                            ::testing::Values(WriteFault::DiskFull, WriteFault::ReadOnly)),
                         [](const auto& info) {
                           std::string name = std::get<0>(info.param);
                           // Replaces the dot, since test names take letters, digits and
                           // underscores: out.png becomes out_png_DiskFull. The fixed index works
                           // because each name has three letters before its dot.
                           name[3] = '_';
                           return name + (std::get<1>(info.param) == WriteFault::DiskFull ? "_DiskFull" : "_ReadOnly");
                         });

// The program's message, then the file and why, whatever the target is.
TEST(RenderCommand, ASaveFailureSaysWhichFileAndWhy) {
  testing::ScratchFolder dir;
  std::filesystem::create_directory(dir / "folder.png");
  std::filesystem::create_directory(dir / "locked");
  std::filesystem::permissions(dir / "locked", std::filesystem::perms(0555));
  // Root may write into a folder whatever its mode says, so the permission case is added below
  // only when the folder really refuses this user.
  const bool rootWritesAnyway = ::access((dir / "locked").c_str(), W_OK) == 0;
  struct Target {
    std::string path, reason;
  };
  // These targets fail for different reasons: the path is itself a folder, its parent does not
  // exist, or the proc file system will not create the file.
  std::vector<Target> targets = {{(dir / "folder.png").string(), "Is a directory"},
                                 {(dir / "missing/out.png").string(), "No such file or directory"},
                                 {"/proc/out.png", "No such file or directory"}};
  if (!rootWritesAnyway) targets.push_back({(dir / "locked/out.png").string(), "Permission denied"});
  for (const Target& t : targets) {
    RenderRequest r;
    r.equations = {"y=x"};
    r.output = t.path;
    const Rendered result = Render(r);
    EXPECT_EQ(result.code, 1) << t.path;
    EXPECT_EQ(result.err, "Error Saving File!\n" + t.path + ": " + t.reason + "\n");
  }
  std::filesystem::permissions(dir / "locked", std::filesystem::perms(0755));

  RenderRequest toStream;
  toStream.equations = {"y=x"};
  // A dash sends the picture to the stream given as the last argument, and the message then says
  // standard output where a path would be.
  toStream.output = "-";
  std::ostringstream closed, err;
  // With badbit set every write to the stream fails, which imitates a closed standard output.
  closed.setstate(std::ios::badbit);
  EXPECT_EQ(RunRender(toStream, err, nullptr, &closed), 1);
  EXPECT_EQ(err.str(), "Error Saving File!\nstandard output: standard output cannot be written\n");
}

// As Save does: the link stays and the private file it names is replaced.
TEST(RenderCommand, WritesThroughALinkAndKeepsTheMode) {
  testing::ScratchFolder dir;
  std::filesystem::create_directory(dir / "real");
  testing::Put(dir / "real/out.svg", "old");
  std::filesystem::permissions(dir / "real/out.svg", std::filesystem::perms(0600));
  // A relative link is resolved from the folder that holds it, so this one names real/out.svg
  // inside the scratch folder.
  std::filesystem::create_symlink("real/out.svg", dir / "out.svg");
  RenderRequest r;
  r.equations = {"y=x"};
  r.output = (dir / "out.svg").string();
  ASSERT_EQ(Render(r).code, 0);
  const auto after = dir.Snapshot();
  // The folder, the picture in it and the link: a fourth entry would be a leftover of the save.
  ASSERT_EQ(after.size(), 3u);
  EXPECT_EQ(after.at("out.svg"), "link to real/out.svg");
  // The mode stays at 600 while the content now begins as XML, so the file behind the link was
  // rewritten without opening it to other users.
  EXPECT_TRUE(after.at("real/out.svg").starts_with("mode 600: <?xml")) << after.at("real/out.svg").substr(0, 40);
}

}  // namespace
}  // namespace curvella
