#include "tools/line_meetings.h"

#include <algorithm>
#include <cmath>

#include "language/refine_root.h"

namespace curvella {

namespace {

// The sweep looks at a hundred samples of each piece, so roots a few
// pixels apart still fall into brackets of their own.
constexpr int Pieces = 24;

// Meetings nearer than this part of the span are one.
constexpr double SameMeeting = 1e-9;

// A touch holds where the gap at its closest approach is this part of the
// search's own meeting tolerance, a hundredth of the zoom scale.
constexpr double TouchPart = 1e-7;

// How far beside a touch the gap is looked at, as a part of the span.
constexpr double StretchPart = 1e-6;

bool Opposite(double u, double v) { return (u < 0 && v > 0) || (u > 0 && v < 0); }

// Whether the gap vanishes just beside t too: t lies on or at the end of
// a stretch where the sides agree, which has no single meeting.
bool OnZeroStretch(const GapFunction& gap, double t, const RootSearchScale& scale) {
  const double beside = StretchPart * scale.visibleSpan;
  return gap(t - beside) == 0 || gap(t + beside) == 0;
}

void Refine(const GapFunction& gap, const RootBracket& b, const RootSearchScale& scale, std::vector<LineMeeting>& out) {
  const Meeting m = RefineMeeting(gap, b);
  if (m.kind == MeetingKind::Sample) return;
  if (m.kind == MeetingKind::Touch &&
      (!(m.gap <= TouchPart * 0.01 * scale.zoomScale) || OnZeroStretch(gap, m.at, scale)))
    return;
  out.push_back({m.at, m.kind == MeetingKind::Crossing});
}

// A bracket may hold a crossing on each side of its sample: each is
// refined on its own side.
void RefineBracket(const GapFunction& gap, RootBracket b, double lo, double hi, const RootSearchScale& scale,
                   std::vector<LineMeeting>& out) {
  // A piece's sweep cuts the bracket at the piece's end: as wide on both
  // sides again, so a crossing just past the end is inside.
  const double w = std::fmax(b.at - b.lo, b.hi - b.at);
  b.lo = std::fmax(lo, b.at - w), b.hi = std::fmin(hi, b.at + w);
  const double glo = gap(b.lo), gat = gap(b.at), ghi = gap(b.hi);
  if (glo == 0 && gat == 0 && ghi == 0) return;  // a zero stretch
  // A sample right on a meeting, at the end of the range too: whether the
  // sides cross there shows just beside it.
  bool crossedOnSample = false;
  const double near = SameMeeting * scale.visibleSpan;
  for (const auto& [t, g] : {std::pair{b.lo, glo}, std::pair{b.at, gat}, std::pair{b.hi, ghi}})
    if (g == 0 && Opposite(gap(t - near), gap(t + near))) {
      out.push_back({t, true});
      crossedOnSample = true;
    }
  const bool left = Opposite(glo, gat), right = Opposite(gat, ghi);
  if (left) Refine(gap, {b.at, b.lo, b.at}, scale, out);
  if (right) Refine(gap, {b.at, b.at, b.hi}, scale, out);
  if (!left && !right && !crossedOnSample) Refine(gap, b, scale, out);
}

}  // namespace

std::vector<LineMeeting> FindLineMeetings(const GapFunction& gap, double lo, double hi, const RootSearchScale& scale) {
  std::vector<RootBracket> brackets;
  const double piece = (hi - lo) / Pieces;
  for (int i = 0; i < Pieces; ++i) {
    const double a = lo + i * piece, b = i + 1 == Pieces ? hi : lo + (i + 1) * piece;
    FindGapBrackets(gap, brackets, a, b, scale);
  }
  std::vector<LineMeeting> found;
  for (const RootBracket& b : brackets) RefineBracket(gap, b, lo, hi, scale, found);
  std::erase_if(found, [&](const LineMeeting& m) { return !(m.at >= lo && m.at <= hi); });
  std::sort(found.begin(), found.end(), [](const LineMeeting& a, const LineMeeting& b) { return a.at < b.at; });
  std::vector<LineMeeting> once;
  const double near = SameMeeting * (hi - lo);
  for (const LineMeeting& m : found) {
    if (!once.empty() && m.at - once.back().at <= near) {
      // The same meeting from two brackets: a crossing outranks a touch.
      if (m.exact && !once.back().exact) once.back() = m;
      continue;
    }
    once.push_back(m);
  }
  return once;
}

}  // namespace curvella
