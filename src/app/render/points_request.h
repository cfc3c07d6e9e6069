#pragma once
// The command line of `curvella points`, parsed without touching anything.
#include <optional>
#include <string>
#include <vector>

#include "app/render/render_request.h"
#include "tools/points_of_interest.h"

namespace curvella {

struct PointsRequest {
  // The input, the --eq texts, the view options and the threads, as
  // `curvella render` takes them; the picture fields stay unused.
  RenderRequest view;
  PointSearch search = PointSearch::All;
};

struct ParsedPointsRequest {
  std::optional<PointsRequest> request;
  std::string error;  // a message and the usage line when request is empty
  bool help = false;  // --help: the caller shows PointsHelp()
};

// args: the words after "points".
ParsedPointsRequest ParsePointsRequest(const std::vector<std::string>& args);

std::string PointsUsage();
std::string PointsHelp();

}  // namespace curvella
