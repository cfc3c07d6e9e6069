#include "app/render_request.h"

#include <regex>

namespace curvella {

namespace {

std::optional<CalcMode> ModeOf(const std::string& word) {
  if (word == "simple") return CalcMode::Simple;
  if (word == "advanced") return CalcMode::Advanced;
  if (word == "automatic") return CalcMode::Automatic;
  return std::nullopt;
}

bool KnownExtension(const std::string& path) {
  static const std::regex kExtension(R"(.*\.(png|bmp|svg|pdf)$)", std::regex::icase);
  return std::regex_match(path, kExtension);
}

}  // namespace

std::string RenderUsage() {
  return "usage: curvella render [INPUT.txt] -o OUT.(png|bmp|svg|pdf) [--size WxH] [--view 2d|3d]\n"
         "       [--calc2d simple|advanced|automatic] [--calc3d simple|advanced|automatic]\n"
         "       [--scan h|v|hv] [--eq \"TEXT\"]...";
}

ParsedRequest ParseRenderRequest(const std::vector<std::string>& args) {
  RenderRequest r;
  auto fail = [](std::string why) { return ParsedRequest{std::nullopt, why + "\n" + RenderUsage()}; };
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& a = args[i];
    const bool hasValue = i + 1 < args.size();
    if (a.size() > 1 && a[0] == '-' && !hasValue) return fail("missing value after " + a);
    if (a == "-o") {
      r.output = args[++i];
    } else if (a == "--size") {
      std::smatch m;
      const std::string& v = args[++i];
      static const std::regex kSize(R"((\d{1,5})x(\d{1,5}))");
      if (!std::regex_match(v, m, kSize)) return fail("bad size " + v);
      r.width = std::stoi(m[1]), r.height = std::stoi(m[2]);
      if (r.width < 16 || r.height < 16 || r.width > 10000 || r.height > 10000) return fail("size out of range " + v);
    } else if (a == "--view") {
      const std::string& v = args[++i];
      if (v != "2d" && v != "3d") return fail("bad view " + v);
      r.view3D = v == "3d";
    } else if (a == "--calc2d" || a == "--calc3d") {
      const auto mode = ModeOf(args[++i]);
      if (!mode) return fail("bad calculation mode " + args[i]);
      (a == "--calc2d" ? r.calc2D : r.calc3D) = mode;
    } else if (a == "--scan") {
      const std::string& v = args[++i];
      if (v != "h" && v != "v" && v != "hv" && v != "vh") return fail("bad scan " + v);
      r.scanHorizontally = v.find('h') != std::string::npos;
      r.scanVertically = v.find('v') != std::string::npos;
    } else if (a == "--eq") {
      r.equations.push_back(args[++i]);
    } else if (!a.empty() && a[0] == '-') {
      return fail("unknown option " + a);
    } else if (r.input.empty()) {
      r.input = a;
    } else {
      return fail("more than one input file");
    }
  }
  if (r.output.empty()) return fail("no output file (-o)");
  if (!KnownExtension(r.output)) return fail("the output must end in .png, .bmp, .svg or .pdf");
  if (r.input.empty() == r.equations.empty()) return fail("give either an input file or --eq equations");
  if (r.equations.size() > 20) return fail("at most 20 equations");
  return {r, {}};
}

}  // namespace curvella
