#include <gtest/gtest.h>

#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <sstream>
#include <string>
#include <vector>

#include "app/render/render_command.h"
#include "support/pdf_tools.h"

namespace curvella {
namespace {

struct VectorCase {
  const char* name;
  std::vector<std::string> equations;
  bool axisNumbers;  // the 3D axes carry none
};

void PrintTo(const VectorCase& c, std::ostream* os) { *os << c.name; }

class VectorRender : public ::testing::TestWithParam<VectorCase> {
 protected:
  QTemporaryDir dir;

  // The file written for the case, or empty when the render failed.
  QByteArray Render(const char* file) {
    RenderRequest r;
    r.equations = GetParam().equations;
    r.output = dir.filePath(file).toStdString();
    std::ostringstream err;
    EXPECT_EQ(RunRender(r, err), 0) << err.str();
    QFile written(dir.filePath(file));
    return written.open(QIODevice::ReadOnly) ? written.readAll() : QByteArray();
  }
};

// Lines and text go onto the device as they are, never as a picture.
TEST_P(VectorRender, SvgHoldsPathsAndNoPicture) {
  const QByteArray svg = Render("out.svg");
  EXPECT_TRUE(svg.contains("<path") || svg.contains("<polyline")) << "no vector drawing";
  EXPECT_FALSE(svg.contains("<image")) << "a picture instead of lines";
}

TEST_P(VectorRender, PdfHoldsTextAndNoPicture) {
  ASSERT_FALSE(Render("out.pdf").isEmpty());
  const QString file = dir.filePath("out.pdf");
  EXPECT_EQ(testing::PdfImageCount(file), 0);
  const QStringList words = testing::PdfWords(file).split(QRegularExpression("\\s+"), Qt::SkipEmptyParts);
  // The axis numbers are text.
  if (!GetParam().axisNumbers) return;
  for (const char* number : {"1", "2", "-1", "-2"}) EXPECT_TRUE(words.contains(number)) << number;
}

INSTANTIATE_TEST_SUITE_P(RenderCommand, VectorRender,
                         ::testing::Values(VectorCase{"Curve", {"y=x/3+sin(x)"}, true},
                                           VectorCase{"Surface", {"z=x*y/5"}, false}),
                         [](const ::testing::TestParamInfo<VectorCase>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace curvella
