// curvella render FILE --frames DIR: one picture per step of a slider of
// the file, each the picture of the file with that value in its text.
#include <gtest/gtest.h>

#include <QTemporaryDir>

#include <cstdio>
#include <sstream>

#include "app/render/render_command.h"
#include "app/render/render_request.h"
#include "support/scratch_folder.h"

namespace curvella {
namespace {

using testing::Contents;
using testing::Put;

// The base goes into the text as given, so "2.3" yields x^2|+y^2|=2.3^2|. The slider block is
// appended last, and an empty one gives a file with no slider.
std::string CircleFile(const std::string& base, const std::string& sliders) {
  return "x^2|+y^2|=" + base +
         "^2|\r\nDRAW_ATT {\r\n 200 \r\n 1 \r\n 255 \r\n 0 \r\n 0 \r\n 1 \r\n 1 \r\n 0 \r\n"
         " 20 \r\n 1 \r\n 255 \r\n 0 \r\n 0 \r\n 1 \r\n 1 \r\n 0 \r\n}\r\nAXIS_SETUP {\r\n}\r\n" +
         sliders;
}

// Returns 2 when the arguments do not parse, otherwise the code from RunRender. Either way err is
// replaced, so a test can reuse one string without seeing an earlier message.
int Render(const std::vector<std::string>& args, std::string& err) {
  const ParsedRequest parsed = ParseRenderRequest(args);
  if (!parsed.request) {
    err = parsed.error;
    return 2;
  }
  std::ostringstream stream;
  const int code = RunRender(*parsed.request, stream);
  err = stream.str();
  return code;
}

TEST(RenderFrames, EveryStepIsThePictureOfItsText) {
  QTemporaryDir dir;
  const std::string folder = dir.path().toStdString();
  // From 1 to 5 in steps of 0.1, both ends included, makes 41 values, hence 41 frames.
  Put(folder + "/circle.txt", CircleFile("2", "SLIDERS {\r\n0 2 1 5 0.1 10 Once\r\n}\r\n"));
  std::string err;
  ASSERT_EQ(Render({folder + "/circle.txt", "--frames", folder + "/frames"}, err), 0) << err;
  // k counts steps from 0 while frame names count from 1: k = 13 is frame-0014.png.
  for (int k = 0; k <= 40; ++k) {
    char name[32];
    std::snprintf(name, sizeof name, "/frames/frame-%04d.png", k + 1);
    // Built from whole numbers, so no rounding error gets into the text: k = 13 gives "2.3", and k
    // = 40 gives "5" without a decimal part.
    const std::string value =
        k % 10 == 0 ? std::to_string(1 + k / 10) : std::to_string(1 + k / 10) + "." + std::to_string(k % 10);
    Put(folder + "/one.txt", CircleFile(value, ""));
    // Must stop on failure, or the comparison below would read the previous step's one.png.
    ASSERT_EQ(Render({folder + "/one.txt", "-o", folder + "/one.png"}, err), 0) << err;
    EXPECT_EQ(Contents(folder + name), Contents(folder + "/one.png")) << name << " against " << value;
  }
  EXPECT_FALSE(std::filesystem::exists(folder + "/frames/frame-0042.png"));
}

TEST(RenderFrames, TheChosenSliderMustBeInTheFile) {
  QTemporaryDir dir;
  const std::string folder = dir.path().toStdString();
  Put(folder + "/circle.txt", CircleFile("2", "SLIDERS {\r\n0 2 1 2 0.5 10 Loop\r\n}\r\n"));
  Put(folder + "/plain.txt", CircleFile("2", ""));
  std::string err;
  // Code 1 rather than 2 shows that the arguments parsed and the run itself refused the slider.
  EXPECT_EQ(Render({folder + "/circle.txt", "--frames", folder + "/f", "--slider", "2"}, err), 1);
  EXPECT_NE(err.find("no slider 2 (the file has 1)"), std::string::npos) << err;
  // With no --slider given, the first slider is the one looked for.
  EXPECT_EQ(Render({folder + "/plain.txt", "--frames", folder + "/f"}, err), 1);
  EXPECT_NE(err.find("no slider 1 (the file has 0)"), std::string::npos) << err;
  ASSERT_EQ(Render({folder + "/circle.txt", "--frames", folder + "/g", "--slider", "1"}, err), 0) << err;
  // The values 1, 1.5 and 2 make three frames; Loop adds none for the way back.
  EXPECT_TRUE(std::filesystem::exists(folder + "/g/frame-0003.png"));
  EXPECT_FALSE(std::filesystem::exists(folder + "/g/frame-0004.png"));
}

struct Refused {
  std::vector<std::string> args;
  const char* message;
};

class RefusedFrames : public ::testing::TestWithParam<Refused> {};

TEST_P(RefusedFrames, SayWhy) {
  // Only the parser runs, so in.txt need not exist.
  const ParsedRequest parsed = ParseRenderRequest(GetParam().args);
  EXPECT_FALSE(parsed.request);
  EXPECT_NE(parsed.error.find(GetParam().message), std::string::npos) << parsed.error;
}

INSTANTIATE_TEST_SUITE_P(
    RenderFrames, RefusedFrames,
    ::testing::Values(Refused{{"in.txt", "--frames", "d", "-o", "x.png"}, "give either -o or --frames"},
                      Refused{{"--eq", "y=2*x", "--frames", "d"}, "--frames needs an input file"},
                      Refused{{"in.txt", "-o", "x.png", "--slider", "1"}, "--slider goes with --frames"},
                      Refused{{"in.txt", "--frames", "d", "--slider", "0"}, "bad --slider 0"}));

}  // namespace
}  // namespace curvella
