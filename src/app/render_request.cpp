/*
 * Turns the words after "render" into a RenderRequest, or into an error followed by the usage
 * text. One pass over the words fills the request, with small readers checking sizes, modes and
 * seconds. Conditions that need the whole line, such as an output name and either an input file or
 * equations, are tested after the loop. The first fault ends the parse, and no file is opened or
 * looked for here.
 */
#include "app/render_request.h"

#include <charconv>
#include <cmath>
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

// "WxH" with each side within the limits; a message when not.
std::string ReadSize(const std::string& text, int& width, int& height) {
  // Nine digits a side at most keep std::stoi within int. The optional minus lets "-5x600" through
  // to the range message instead of the format one.
  static const std::regex kSize(R"((-?\d{1,9})x(-?\d{1,9}))");
  std::smatch m;
  if (!std::regex_match(text, m, kSize)) return "bad size " + text + " (give WIDTHxHEIGHT in pixels)";
  width = std::stoi(m[1]), height = std::stoi(m[2]);
  const auto side = std::to_string(MinRenderSide) + " to " + std::to_string(MaxRenderSide);
  if (width < MinRenderSide || height < MinRenderSide || width > MaxRenderSide || height > MaxRenderSide)
    return "size " + text + " out of range: each side must be " + side + " pixels";
  return {};
}

std::optional<double> PositiveSeconds(const std::string& text) {
  double v = 0;
  const char* end = text.data() + text.size();
  const auto [stop, fault] = std::from_chars(text.data(), end, v);
  // from_chars reads "5s" as 5 and stops at the s, so stop != end refuses it. It also accepts
  // "inf" and "nan", which isfinite refuses.
  if (fault != std::errc() || stop != end || !std::isfinite(v) || v <= 0) return std::nullopt;
  return v;
}

}  // namespace

std::string RenderUsage() {
  return "usage: curvella render [INPUT.txt] -o OUT.(png|bmp|svg|pdf) [--size WxH] [--view 2d|3d]\n"
         "       [--calc2d simple|advanced|automatic] [--calc3d simple|advanced|automatic]\n"
         "       [--scan h|v|hv] [--eq \"TEXT\"]... [--timeout SECONDS]";
}

ParsedRequest ParseRenderRequest(const std::vector<std::string>& args) {
  RenderRequest r;
  auto fail = [](std::string why) { return ParsedRequest{std::nullopt, why + "\n" + RenderUsage()}; };
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& a = args[i];
    const bool hasValue = i + 1 < args.size();
    // Each option takes a value, so this one check keeps every ++i below in range. A lone "-"
    // passes here and ends as an unknown option.
    if (a.size() > 1 && a[0] == '-' && !hasValue) return fail("missing value after " + a);
    if (a == "-o") {
      r.output = args[++i];
    } else if (a == "--size") {
      if (const std::string why = ReadSize(args[++i], r.width, r.height); !why.empty()) return fail(why);
    } else if (a == "--timeout") {
      r.timeoutSeconds = PositiveSeconds(args[++i]);
      if (!r.timeoutSeconds) return fail("bad timeout " + args[i] + " (give a positive number of seconds)");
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
      // "h" sets the vertical scan to false rather than leaving it empty, so a given --scan
      // settles both directions.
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
  // Equal emptiness means both or neither were given.
  if (r.input.empty() == r.equations.empty()) return fail("give either an input file or --eq equations");
  if (r.equations.size() > 20) return fail("at most 20 equations");
  return {r, {}};
}

}  // namespace curvella
