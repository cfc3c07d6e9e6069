#pragma once
// Modes and picks of the pointer tools, kept between mouse events.
#include <array>
#include <cstdint>
#include <string>

namespace curvella {

struct ToolPoint {
  double x = 0;
  double y = 0;
  bool operator==(const ToolPoint&) const = default;
};

// Where a mouse button last went down and came up over a drawing area, pixels.
struct DragRectangle {
  double DownX = 0, UpX = 0, DownY = 0, UpY = 0;
};

// A button went down at (x, y): a new drag starts there.
inline void BeginDrag(DragRectangle& d, double x, double y) {
  d.DownX = x, d.DownY = y;
  d.UpX = 0, d.UpY = 0;
}

// The Area Options fields, with the copy that Cancel restores.
struct AreaOptions {
  bool EachDivision = true;  // Option1(0); false: Option1(1)
  std::string Width = "0.01";
  std::string Divisions = "10";
  bool RedrawGraph = true;  // RedrawCheck
  struct Saved {
    bool EachDivision = true;
    std::string Width = "0.01";
    std::string Divisions = "10";
  } saved;
};

inline constexpr int PolygonPointSlots = 101;
// Clicked vertices; the last slot holds the closing copy of the first.
inline constexpr int MaxPolygonVertices = PolygonPointSlots - 1;

struct ToolState {
  bool TraceOn = false;
  bool SlopeOn = false;
  bool PolygonToolOn = false;
  bool PolygonOpen = false;
  bool DistanceToolOn = false;
  bool DistanceFirstSet = false;
  ToolPoint DistanceFirst, DistanceSecond;
  std::array<ToolPoint, PolygonPointSlots> PolygonPoints{};
  // Vertices stored; every redraw of the 2D axes empties the polygon.
  int PolygonVertexCount = 0;
  // The view's Frames2D the vertices belong to (ForgetPolygonAfterRedraw).
  std::uint64_t PolygonFrame = 0;
  DragRectangle DragRect;
  std::int16_t HotMenuButton = -1;
  AreaOptions Area;
};

}  // namespace curvella
