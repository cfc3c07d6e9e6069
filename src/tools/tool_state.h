#pragma once

namespace curvella {

// Working state of the analysis tools that other parts reset.
struct ToolState {
  int PolygonVertexCount = 0;
};

}  // namespace curvella
