// Saved animations: an animated PNG whose frames are the pictures of the
// slider's steps, as render draws them.
#include "app/render/animation_picture.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QtEndian>

#include "app/render/render_picture.h"
#include "document/slider_document.h"
#include "support/workspace_fixture.h"

namespace curvella {
namespace {

struct Chunk {
  QByteArray type;
  QByteArray data;
};

// Walks the PNG from offset 8, past the signature. Each chunk is a 4-byte big-endian length, a
// 4-byte type, the data and a 4-byte checksum, hence the 12 bytes added to the length at each
// step. The checksums are skipped, not verified.
std::vector<Chunk> ChunksOf(const QByteArray& png) {
  std::vector<Chunk> chunks;
  for (qsizetype at = 8; at + 12 <= png.size();) {
    const auto length = static_cast<qsizetype>(qFromBigEndian<quint32>(png.constData() + at));
    chunks.push_back({png.mid(at + 4, 4), png.mid(at + 8, length)});
    at += 12 + length;
  }
  return chunks;
}

quint32 Word(const QByteArray& data, int at) { return qFromBigEndian<quint32>(data.constData() + at); }

struct AnimationTest : ::testing::Test, testing::TestWorkspace {
  void SetUp() override {
    ws.equations.boxes[0].storedLine = "x^2|+y^2|=2^2|";
    ws.equations.boxes[0].sourceText = "x^(2)+y^(2)=2^(2)";
    ws.equations.boxes[0].shown = ws.equations.boxes[0].ticked = true;
    // From 1 to 2 in steps of 0.5 gives the values 1, 1.5 and 2, so a looping slider makes three
    // frames.
    ws.sliders = {{0, NumberSpan{6, 1}, SliderSettings{1, 2, 0.5, 10, SliderEnds::Loop}}};
  }
  std::optional<QByteArray> Animation(int& reported) {
    DrawHooks hooks;
    return DrawAnimation(ws, 0, {QSize(160, 120), 12, false}, hooks, [&reported](int done, int total) {
      // Packs the latest progress call into one number: 3 done of 3 becomes 3 * 100 + 3 = 303.
      // Returning true lets the drawing go on.
      reported = done * 100 + total;
      return true;
    });
  }
};

TEST_F(AnimationTest, EveryStepIsAFrameAtTheChosenRate) {
  int reported = 0;
  const auto png = Animation(reported);
  ASSERT_TRUE(png);
  EXPECT_EQ(reported, 303);
  const std::vector<Chunk> chunks = ChunksOf(*png);
  ASSERT_GE(chunks.size(), 3u);
  EXPECT_EQ(chunks[0].type, "IHDR");
  EXPECT_EQ(chunks[1].type, "acTL");
  EXPECT_EQ(Word(chunks[1].data, 0), 3u);
  std::vector<quint32> sequence;
  int frames = 0;
  for (const Chunk& c : chunks) {
    if (c.type == "fcTL") {
      ++frames;
      EXPECT_EQ(qFromBigEndian<quint16>(c.data.constData() + 22), 12);  // 1/12 s
    }
    // Both chunk types draw on one running sequence number. The first frame's pixels sit in IDAT,
    // which has none, so three fcTL and two fdAT chunks give 0 to 4.
    if (c.type == "fcTL" || c.type == "fdAT") sequence.push_back(Word(c.data, 0));
  }
  EXPECT_EQ(frames, 3);
  EXPECT_EQ(sequence, (std::vector<quint32>{0, 1, 2, 3, 4}));
  EXPECT_EQ(chunks.back().type, "IEND");

  // A viewer without animation shows the first step, drawn as render does.
  SliderList sliders = ws.sliders;
  ApplySliderValue(sliders, 0, ws.equations, 1);
  DrawHooks hooks;
  const Picture first = DrawPicture(ws, {QSize(160, 120), false, PictureFormat::Png}, hooks);
  // Both sides are converted to RGB32, so a palette picture and a true-colour one compare by their
  // pixels.
  EXPECT_EQ(QImage::fromData(*png).convertToFormat(QImage::Format_RGB32),
            QImage::fromData(first.bytes).convertToFormat(QImage::Format_RGB32));
}

TEST_F(AnimationTest, BackAndForthComesBackAndAStopWritesNothing) {
  ws.sliders[0].settings.ends = SliderEnds::BackAndForth;
  int reported = 0;
  const auto png = Animation(reported);
  ASSERT_TRUE(png);
  EXPECT_EQ(Word(ChunksOf(*png)[1].data, 0), 4u);  // 1, 1.5, 2, 1.5
  DrawHooks hooks;
  // A progress callback that returns false stops the drawing, and the result is then empty.
  EXPECT_FALSE(DrawAnimation(ws, 0, {QSize(160, 120), 12, false}, hooks, [](int, int) { return false; }));
}

}  // namespace
}  // namespace curvella
