/*
 * Follows the render command from its argument list to the bytes on disk: ParseRenderRequest turns
 * strings into a RenderRequest, and RunRender turns a request into a picture file, an exit code
 * and an error text. The rendering tests go through Render, which gathers code and text, and then
 * read the output back as pixels, as raw bytes or as a snapshot of the folder. Pixel checks depend
 * on PixelOf, which repeats the view set-up for the default 800 x 600 size. Tests that write files
 * use a temporary folder of their own, so none depends on what another left behind.
 */
#include "app/render_command.h"

#include <gtest/gtest.h>

#include <QColor>
#include <QImage>
#include <QTemporaryDir>
#include <fstream>
#include <memory>
#include <optional>
#include <tuple>
#include <sstream>

#include "platform/qpainter_surface.h"
#include "plot/draw_driver.h"
#include "support/file_size_limit.h"
#include "support/scratch_folder.h"
#include "support/workspace_fixture.h"
#include "view/mapping.h"
#include "view/view_center.h"

namespace curvella {
namespace {

// The result holds a request only when the whole list was accepted. That is why the good case
// asserts it before reading through it, and why a refused list is recognised by an empty request.
TEST(RenderRequest, ParsesOptionsAndRefusesBadOnes) {
  const auto ok = ParseRenderRequest({"in.txt", "-o", "out.png", "--size", "640x480", "--view", "3d", "--calc2d",
                                      "advanced", "--scan", "v"});
  ASSERT_TRUE(ok.request);
  EXPECT_EQ(ok.request->input, "in.txt");
  EXPECT_EQ(ok.request->width, 640);
  EXPECT_EQ(ok.request->view3D, true);
  EXPECT_EQ(ok.request->calc2D, CalcMode::Advanced);
  // The value v turns scanHorizontally off, so this checks that false was really stored.
  EXPECT_EQ(ok.request->scanHorizontally, false);
  const std::vector<std::vector<std::string>> bad = {
      {"-o", "out.png"},                              // no input
      {"in.txt"},                                     // no output
      {"in.txt", "-o", "out.gif"},                    // unknown format
      {"in.txt", "-o", "out.png", "--size", "9x9"},   // too small
      {"in.txt", "-o", "out.png", "--view", "4d"},
      {"in.txt", "-o", "out.png", "--eq", "y=x"},     // both inputs
      {"in.txt", "-o", "out.png", "--frobnicate", "1"},
      {"in.txt", "-o"},
  };
  // The last argument labels a failing case. No list here is empty, so back() is valid.
  for (const auto& args : bad) EXPECT_FALSE(ParseRenderRequest(args).request) << args.back();
}

struct Rendered {
  int code;
  std::string err;
};

// Catches the error stream in a string, so that a test can compare the message word for word along
// with the exit code.
Rendered Render(const RenderRequest& r) {
  std::ostringstream err;
  const int code = RunRender(r, err);
  return {code, err.str()};
}

// Where the 800 x 600 area shows the world point, by the same derivation.
QPoint PixelOf(double x, double y) {
  // A new workspace keeps the axis at its defaults, the state a request without view options is
  // drawn in. InitAxis has to run before the mapping, which reads the view of this same workspace.
  testing::TestWorkspace t;
  QPainterSurface area(QSize(800, 600));
  InitAxis(t.ws, area);
  const PixelPos p = WorldToPixel2D(t.ws.view, ViewCenterOf(t.ws.axis), x, y);
  // Rounds to the nearest pixel: 299.6 becomes 300, where the cast alone would cut it to 299.
  return {static_cast<int>(std::lround(p.x)), static_cast<int>(std::lround(p.y))};
}

// A one-pixel line may land on either neighbour of the exact row.
bool ColourNear(const QImage& image, QPoint p, QColor colour) {
  // Looks up and down only, which suits level lines such as y=2. A steep line would need
  // neighbouring columns as well.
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
  // Half a unit below the blue line the picture must still be background, so an image flooded with
  // one colour cannot pass.
  EXPECT_EQ(image.pixelColor(PixelOf(-1.5, 1.5)), QColor(Qt::white));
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
    // The buffer starts as zero bytes, so a file that is absent or too short matches no signature.
    std::string head(4, '\0');
    in.read(head.data(), 4);
    EXPECT_TRUE(head == "<?xm" || head == "%PDF" || head.starts_with("BM")) << name << " " << head;
  }
}

TEST(RenderCommand, FaultsWriteNothing) {
  QTemporaryDir dir;
  // All three faults aim at this one path, so the single check at the end covers them together.
  const std::string out = dir.filePath("never.png").toStdString();
  RenderRequest fault;
  fault.equations = {"y=(x"};
  fault.output = out;
  Rendered r = Render(fault);
  EXPECT_EQ(r.code, 1);
  EXPECT_EQ(r.err, "Error in Equation1: missing right parenthesis ')'\n");

  RenderRequest missing;
  missing.input = dir.filePath("missing.txt").toStdString();
  missing.output = out;
  r = Render(missing);
  EXPECT_EQ(r.code, 1);
  EXPECT_EQ(r.err, "Error Opening File!\n");

  // The temporary stream closes at the end of this statement, before Render reads the file. The
  // style block breaks off after one number, without its closing brace, and is reported just like
  // a missing file.
  std::ofstream(dir.filePath("bad.txt").toStdString(), std::ios::binary) << "y=x\r\nDRAW_ATT {\r\n 1 \r\n";
  missing.input = dir.filePath("bad.txt").toStdString();
  EXPECT_EQ(Render(missing).err, "Error Opening File!\n");
  EXPECT_FALSE(QFile::exists(QString::fromStdString(out)));
}

TEST(RenderCommand, ReadsEquationFilesWithTheirStyles) {
  QTemporaryDir dir;
  const std::string in = dir.filePath("in.txt").toStdString();
  // The third number is the colour: 65280 is 0x00FF00, pure green. Slot 0 draws blue by default,
  // so green on the line y=1 shows that the style came from the file.
  std::ofstream(in, std::ios::binary) << "y=1\r\nDRAW_ATT {\r\n 100 \r\n 1 \r\n 65280 \r\n 0 \r\n 1 \r\n 3 \r\n 1 \r\n 0 \r\n"
                                          " 10 \r\n 3 \r\n 0 \r\n 0 \r\n 2 \r\n 1 \r\n 3 \r\n 0 \r\n}\r\n";
  RenderRequest r;
  r.input = in;
  r.output = dir.filePath("out.png").toStdString();
  ASSERT_EQ(Render(r).code, 0);
  const QImage image(QString::fromStdString(r.output));
  EXPECT_TRUE(ColourNear(image, PixelOf(-2.5, 1), QColor(0, 255, 0)));
}

enum class WriteFault { DiskFull, ReadOnly };
void PrintTo(WriteFault f, std::ostream* os) { *os << (f == WriteFault::DiskFull ? "disk full" : "read-only"); }

class RenderWriteFault : public ::testing::TestWithParam<std::tuple<const char*, WriteFault>> {};

// The picture is complete in memory before anything is written, so a fault
// while writing is reported and the old file stays byte for byte.
TEST_P(RenderWriteFault, SaysSoAndKeepsTheOldFile) {
  const auto [name, fault] = GetParam();
  testing::ScratchFolder dir;
  const auto target = dir / name;
  testing::Put(target, "old picture");
  // The mode is changed before the snapshot is taken, because a snapshot records modes too.
  if (fault == WriteFault::ReadOnly) std::filesystem::permissions(target, std::filesystem::perms(0444));
  const auto before = dir.Snapshot();
  RenderRequest r;
  r.equations = {"y=x", "z=x*y"};
  r.output = target.string();
  // The optional lets the limit begin for one fault only and end straight after the render, before
  // the folder is read again.
  std::optional<testing::FileSizeLimit> limit;
  if (fault == WriteFault::DiskFull) limit.emplace(16);
  const Rendered result = Render(r);
  limit.reset();
  EXPECT_EQ(result.code, 1);
  EXPECT_EQ(result.err, "Error Saving File!\n");
  // Comparing the whole folder also catches a temporary file left beside the target.
  EXPECT_EQ(dir.Snapshot(), before);
}

INSTANTIATE_TEST_SUITE_P(Formats, RenderWriteFault,
                         ::testing::Combine(::testing::Values("out.png", "out.bmp", "out.svg", "out.pdf"),
                                            ::testing::Values(WriteFault::DiskFull, WriteFault::ReadOnly)),
                         [](const auto& info) {
                           std::string name = std::get<0>(info.param);
                           // Test names may hold only letters, digits and underscores. Index 3 is
                           // the dot after "out", so out.png becomes out_png_DiskFull.
                           name[3] = '_';
                           return name + (std::get<1>(info.param) == WriteFault::DiskFull ? "_DiskFull" : "_ReadOnly");
                         });

// As Save does: the link stays and the private file it names is replaced.
TEST(RenderCommand, WritesThroughALinkAndKeepsTheMode) {
  testing::ScratchFolder dir;
  std::filesystem::create_directory(dir / "real");
  testing::Put(dir / "real/out.svg", "old");
  std::filesystem::permissions(dir / "real/out.svg", std::filesystem::perms(0600));
  // The link text is relative and is resolved from the folder holding the link.
  std::filesystem::create_symlink("real/out.svg", dir / "out.svg");
  RenderRequest r;
  r.equations = {"y=x"};
  r.output = (dir / "out.svg").string();
  ASSERT_EQ(Render(r).code, 0);
  const auto after = dir.Snapshot();
  // The three entries are the folder, the file in it and the link; a fourth would be a leftover.
  ASSERT_EQ(after.size(), 3u);
  EXPECT_EQ(after.at("out.svg"), "link to real/out.svg");
  EXPECT_TRUE(after.at("real/out.svg").starts_with("mode 600: <?xml")) << after.at("real/out.svg").substr(0, 40);
}

}  // namespace
}  // namespace curvella
