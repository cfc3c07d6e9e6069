/*
 * Turns the words after "render" into a RenderRequest, or into one message with the usage line.
 * RenderOptions is the single table behind the parser, the ordered walk over the options and the
 * help text. ParseRenderRequest checks the syntax first, then lets TakeRenderOption read each
 * value in the order typed, and last tests the rules that join several options. The small readers
 * return an empty optional for a bad value and leave the wording of the fault to TakeRenderOption;
 * ReadSize words its own.
 */
#include "app/render/render_request.h"

#include <QCommandLineParser>
#include <QStringList>
#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <regex>

#include "app/render/option_table.h"
#include "base/numbers.h"
#include "plot/settings/draw_setup_model.h"
#include "plot/settings/style_schemes.h"

namespace curvella {

namespace {

// TakeRenderOption tests the first spelling of a row, such as colour or centre. A new row needs a
// branch there, or its value would be accepted and ignored; help is the exception, as
// ParseRenderRequest handles it.
const std::vector<OptionSpec>& RenderOptions() {
  static const std::vector<OptionSpec> options = {
      {{"o"}, "FILE", "the picture: .png, .bmp, .svg, .pdf, or - for stdout"},
      {{"size"}, "WxH", "size in pixels, 16 to 8192 a side (default 800x600)"},
      {{"view"}, "2d|3d", "the area to write (default: where the pass ends)"},
      {{"calc2d"}, "MODE", "2D calculation: simple|advanced|automatic|reliable"},
      {{"calc3d"}, "MODE", "3D calculation: simple, advanced or automatic"},
      {{"scan"}, "h|v|hv", "directions implicit 2D equations are scanned in"},
      {{"threads"}, "N", "threads implicit equations are solved on, 1 to 64"},
      {{"eq"}, "TEXT", "an equation for the next box (at most 20)"},
      {{"frames"}, "DIR", "instead of -o: a PNG per slider step in DIR"},
      {{"slider"}, "N", "which slider --frames steps, from 1 (default 1)"},
      {{"timeout"}, "SECONDS", "stop the pass after this time and write nothing"},
      {{"quality"}, "N", "box option: steps across the view, 1 to 32767"},
      {{"colour", "color"}, "COLOUR", "box option: #RRGGBB, #RRGGBB:#RRGGBB:x|y|z, a scheme"},
      {{"width"}, "N", "box option: pen width in pixels, 1 to 9"},
      {{"mode"}, "MODE", "box option: points, lines, polygons, polylines"},
      {{"centre", "center"}, "X,Y[,Z]", "the point at the middle of the view"},
      {{"zoom"}, "F", "zoom factor: 2 zooms in 2x, -2 zooms out 2x"},
      {{"units"}, "X,Y[,Z]", "units of one division along x, y and z"},
      {{"grid"}, "on|off", "show or hide the grid"},
      {{"background"}, "transparent", "leave the sheet out of a PNG or SVG picture"},
      {{"h", "help"}, "", "show this text and exit"},
  };
  return options;
}

// Exact lower-case words only. Reliable is accepted here for both calculations; the caller refuses
// it for 3D.
std::optional<CalcMode> ModeOf(const std::string& word) {
  if (word == "simple") return CalcMode::Simple;
  if (word == "advanced") return CalcMode::Advanced;
  if (word == "automatic") return CalcMode::Automatic;
  if (word == "reliable") return CalcMode::Reliable;
  return std::nullopt;
}

// Keep these suffixes in step with PictureFormatOf: one known only here would make RunRender fall
// back to PNG.
bool KnownExtension(const std::string& path) {
  static const std::regex kExtension(R"(.*\.(png|bmp|svg|pdf)$)", std::regex::icase);
  return std::regex_match(path, kExtension);
}

// Standard output counts because RunRender writes PNG there.
bool TransparentFormat(const std::string& path) {
  static const std::regex kExtension(R"(.*\.(png|svg)$)", std::regex::icase);
  return path == StandardOutput || std::regex_match(path, kExtension);
}

// "WxH" with each side within the limits; a message when not.
std::string ReadSize(const std::string& text, int& width, int& height) {
  // At most nine digits keep std::stoi within an int. The minus sign is matched so that -5x600
  // gets the range message, not the one about the form.
  static const std::regex kSize(R"((-?\d{1,9})x(-?\d{1,9}))");
  std::smatch m;
  if (!std::regex_match(text, m, kSize)) return "bad size " + text + " (give WIDTHxHEIGHT in pixels)";
  // Both sides are stored before the range test, so after a message the request holds unusable
  // values and must be dropped.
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
  // Comparing stop with the end refuses trailing text such as "10s". from_chars also reads "inf"
  // and "nan", which the isfinite test turns away.
  if (fault != std::errc() || stop != end || !std::isfinite(v) || v <= 0) return std::nullopt;
  return v;
}

// A whole number from low to high as the dialogs read it.
std::optional<int> WholeNumber(const std::string& text, int low, int high) {
  const auto v = ReadStrict(text);
  // 2.5 differs from its floor and is refused. The range is tested before the cast, so the
  // conversion to int cannot overflow when the limits are ints.
  if (!v || *v != std::floor(*v) || *v < low || *v > high) return std::nullopt;
  return static_cast<int>(*v);
}

// The Draw Setup's rule: any number that rounds into the range.
std::optional<std::int16_t> Quality(const std::string& text) {
  const auto v = ReadStrict(text);
  // The limits apply to the rounded value: 0.6 passes as 1, while 0.2 rounds to 0 and is refused.
  if (!v || RoundHalfEven(*v) < 1 || RoundHalfEven(*v) > MaxQuality) return std::nullopt;
  return static_cast<std::int16_t>(RoundHalfEven(*v));
}

std::optional<Colour> HexColour(const std::string& text) {
  static const std::regex kHex("#([0-9a-fA-F]{2})([0-9a-fA-F]{2})([0-9a-fA-F]{2})");
  std::smatch m;
  if (!std::regex_match(text, m, kHex)) return std::nullopt;
  // The pattern has already ensured two hex digits, so std::stoi cannot throw: #FF8000 gives 255,
  // 128 and 0.
  auto part = [&](int i) { return std::stoi(m[i].str(), nullptr, 16); };
  return MakeColour(part(1), part(2), part(3));
}

bool SameLetters(std::string_view a, std::string_view b) {
  // The sizes are compared first because std::equal reads as many characters from b as a has. The
  // casts matter since std::tolower is undefined for negative char values.
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
           return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
         });
}

// #RRGGBB, #RRGGBB:#RRGGBB:x|y|z or the name of a scheme with fixed colours.
std::optional<ColourChoice> ReadColour(const std::string& text) {
  if (const auto solid = HexColour(text)) return ColourChoice{ColorModeSolid, *solid, 0, std::nullopt};
  static const std::regex kGradient("(#[0-9a-fA-F]{6}):(#[0-9a-fA-F]{6}):([xyzXYZ])");
  std::smatch m;
  // The groups repeat the form HexColour accepts, so its results can be dereferenced unchecked.
  // The axis letter becomes 0, 1 or 2: "Y" is lowered to 'y', and 'y' - 'x' is 1.
  if (std::regex_match(text, m, kGradient)) {
    const auto axis = static_cast<std::uint8_t>(std::tolower(m[3].str()[0]) - 'x');
    // Custom is the scheme whose colours are chosen.
    return ColourChoice{2, *HexColour(m[1]), *HexColour(m[2]), axis};
  }
  for (std::size_t i = 0; i < ColorSchemeNames.size(); ++i) {
    // A scheme without fixed colours yields nothing and is passed over. The stored mode is the
    // position in ColorSchemeNames plus one, so reordering that list changes what a name selects.
    const auto named = SetGradientColors(ColorSchemeNames[i]);
    if (named && SameLetters(text, ColorSchemeNames[i]))
      return ColourChoice{static_cast<std::uint8_t>(i + 1), named->first, named->second, std::nullopt};
  }
  return std::nullopt;
}

// Uses the same test as ReadColour, so the help and the error message list just the schemes that
// can be named.
std::string SchemeList() {
  std::string names;
  for (std::string_view name : ColorSchemeNames)
    if (SetGradientColors(name)) names.append(names.empty() ? "" : ", ").append(name);
  return names;
}

std::optional<DrawModeCode> DrawModeOf(const std::string& word) {
  if (word == "points") return DrawPoints;
  if (word == "lines") return DrawLines;
  if (word == "polygons") return DrawPolygons;
  if (word == "polylines") return DrawPolyLine;
  return std::nullopt;
}

// "X,Y" or "X,Y,Z", each a number the dialogs read; positive when asked.
std::optional<std::array<std::optional<std::string>, 3>> Triple(const std::string& text, bool positive) {
  // Split keeps empty parts, so "1,,3" counts as three and its empty middle goes to ReadStrict
  // like the others.
  const QStringList parts = QString::fromStdString(text).split(',');
  if (parts.size() < 2 || parts.size() > 3) return std::nullopt;
  std::array<std::optional<std::string>, 3> out;
  for (int i = 0; i < parts.size(); ++i) {
    const std::string part = parts[i].trimmed().toStdString();
    const auto v = ReadStrict(part);
    if (!v || (positive && *v <= 0)) return std::nullopt;
    // The trimmed text is kept and the number serves only as a check. With two parts the third
    // entry stays empty, which tells "X,Y" from "X,Y,0".
    out[i] = part;
  }
  return out;
}

}  // namespace

// Stores one option in r and returns a message, or an empty string when it was taken. name selects
// the branch; typed is the spelling the user gave, used in messages. A repeated option overwrites
// the earlier value, except --eq, which adds one. After a message r may be partly changed, so it
// should not be used.
std::string TakeRenderOption(const std::string& name, const std::string& typed, const std::string& v,
                             RenderRequest& r) {
  // In "--width 3 --eq A --width 5 --eq B", 3 goes to everyBox, 5 to the entry of A, and B gets no
  // width of its own.
  BoxStyleOptions& box = r.boxStyles.empty() ? r.everyBox : r.boxStyles.back();
  auto bad = [&](const std::string& why) { return "bad --" + typed + " " + v + " (" + why + ")"; };
  if (name == "o") {
    r.output = v;
  } else if (name == "size") {
    return ReadSize(v, r.width, r.height);
  } else if (name == "timeout") {
    r.timeoutSeconds = PositiveSeconds(v);
    if (!r.timeoutSeconds) return "bad timeout " + v + " (give a positive number of seconds)";
  } else if (name == "view") {
    if (v != "2d" && v != "3d") return "bad view " + v;
    r.view3D = v == "3d";
  } else if (name == "calc2d" || name == "calc3d") {
    const auto mode = ModeOf(v);
    if (!mode) return "bad calculation mode " + v;
    // ModeOf knows one set of words for both options, so this 2D-only mode is sorted out here.
    if (name == "calc3d" && mode == CalcMode::Reliable) return "bad calculation mode " + v + " (2D only)";
    (name == "calc2d" ? r.calc2D : r.calc3D) = mode;
  } else if (name == "scan") {
    if (v != "h" && v != "v" && v != "hv" && v != "vh") return "bad scan " + v;
    // Both directions are set each time: "h" also turns the vertical scan off instead of leaving
    // the input file's setting.
    r.scanHorizontally = v.find('h') != std::string::npos;
    r.scanVertically = v.find('v') != std::string::npos;
  } else if (name == "threads") {
    r.threads = WholeNumber(v, 1, MaxWorkers);
    if (!r.threads) return bad("give a whole number from 1 to " + std::to_string(MaxWorkers));
  } else if (name == "frames") {
    // An empty framesFolder means that --frames was not given, so an empty value cannot be let
    // through.
    if (v.empty()) return bad("give a folder");
    r.framesFolder = v;
  } else if (name == "slider") {
    // Only the form is checked here; WriteFrames finds out whether the file has that slider.
    // Starting from 1 keeps its index, slider - 1, from going below zero.
    const auto n = WholeNumber(v, 1, 1000000);
    if (!n) return bad("give a whole number from 1: 1 is the file's first slider");
    r.slider = *n;
  } else if (name == "eq") {
    // The two lists grow together, so boxStyles[i] belongs to equations[i]. emplace_back may move
    // the elements, so box must not be used after it.
    r.equations.push_back(v);
    r.boxStyles.emplace_back();
  } else if (name == "quality") {
    box.quality = Quality(v);
    if (!box.quality) return bad("give a whole number from 1 to " + std::to_string(MaxQuality));
  } else if (name == "colour") {
    box.colour = ReadColour(v);
    if (!box.colour) return bad("give #RRGGBB, #RRGGBB:#RRGGBB:x|y|z or one of " + SchemeList());
  } else if (name == "width") {
    const auto width = WholeNumber(v, MinDrawWidth, MaxDrawWidth);
    if (!width) return bad("give a whole number from 1 to 9");
    box.width = static_cast<std::uint8_t>(*width);
  } else if (name == "mode") {
    box.mode = DrawModeOf(v);
    if (!box.mode) return bad("give points, lines, polygons or polylines");
  } else if (name == "centre" || name == "units") {
    const bool units = name == "units";
    // Units must be above zero; a centre may have any sign.
    const auto triple = Triple(v, units);
    if (!triple) return bad(units ? "give X,Y or X,Y,Z, each a positive number" : "give X,Y or X,Y,Z");
    (units ? r.viewOptions.units : r.viewOptions.centre) = *triple;
  } else if (name == "zoom") {
    // The number is only checked; the request carries the text as typed.
    const auto f = ReadStrict(v);
    if (!f || *f == 0) return bad("give a number other than 0: 2 zooms in 2x, -2 zooms out 2x");
    r.viewOptions.zoomFactor = v;
  } else if (name == "grid") {
    if (v != "on" && v != "off") return bad("give on or off");
    r.viewOptions.grid = v == "on";
  } else if (name == "background") {
    if (v != "transparent") return bad("only transparent");
    r.transparent = true;
  }
  return {};
}

std::string RenderUsage() {
  return "usage: curvella render [INPUT.txt] -o OUT.(png|bmp|svg|pdf) [OPTION]... (see curvella render --help)";
}

// The schemes and options are filled in from their tables, but the exit codes are typed by hand
// and must follow TimedOutExit and StoppedCode: 128 + 2 for SIGINT is 130, 128 + 15 for SIGTERM is
// 143.
std::string RenderHelp() {
  return "usage: curvella render [INPUT.txt] -o OUT [OPTION]...\n\n"
         "Draws an equation file, or the equations given with --eq, as the drawing\n"
         "area would and writes the picture, without a window. Box options apply\n"
         "to the --eq they follow; before any --eq, to every box, a file's too.\n"
         "Polygons, polylines and gradients along z reach surfaces only. The zoom\n"
         "factor is the one the status panel shows. --calc2d reliable draws only\n"
         "the pixels a curve is proven to pass through (those it cannot decide in\n"
         "a lighter tint); it never joins branches nor misses small ones, but is\n"
         "slower than advanced. With --frames the file's slider goes from its\n"
         "minimum to its maximum, one picture per step, each the picture of the\n"
         "file with the number at that value. Colour schemes:\n  " +
         SchemeList() + ".\n\nOptions:\n" + OptionHelp(RenderOptions()) +
         "\nExit status: 0 written, 1 a fault (nothing written), 2 a bad command\n"
         "line, 124 --timeout reached, 130 and 143 stopped by SIGINT and SIGTERM.\n";
}

// The result has a request, an error or the help flag. Checking stops at the first fault, so one
// message is reported even when several options are wrong.
ParsedRequest ParseRenderRequest(const std::vector<std::string>& args) {
  RenderRequest r;
  auto fail = [](std::string why) { return ParsedRequest{std::nullopt, why + "\n" + RenderUsage()}; };
  QCommandLineParser parser;
  AddOptions(parser, RenderOptions());
  // QCommandLineParser takes the first word as the program name and skips it; without "render" the
  // first real argument would be lost.
  QStringList words{"render"};
  for (const std::string& a : args) words << QString::fromStdString(a);
  if (!parser.parse(words)) return fail(parser.errorText().toStdString());
  // Tested before the values are read, so --help wins over a bad --size, though not over an
  // unknown option.
  if (parser.isSet("help")) return {std::nullopt, {}, true};
  // Options in the order given, so box options find the --eq before them.
  const std::string why = TakeOptionsInOrder(parser, RenderOptions(),
                                             [&r](const QString& name, const QString& typed, const std::string& v) {
                                               return TakeRenderOption(name.toStdString(), typed.toStdString(), v, r);
                                             });
  if (!why.empty()) return fail(why);
  const QStringList inputs = parser.positionalArguments();
  if (inputs.size() > 1) return fail("more than one input file");
  if (!inputs.isEmpty()) r.input = inputs.first().toStdString();
  const bool frames = !r.framesFolder.empty();
  if (frames && !r.output.empty()) return fail("give either -o or --frames");
  if (frames && r.input.empty()) return fail("--frames needs an input file with a slider");
  // isSet is asked because r.slider alone cannot tell a typed 1 from the default.
  if (!frames && parser.isSet("slider")) return fail("--slider goes with --frames");
  if (r.output.empty() && !frames) return fail("no output file (-o)");
  if (!frames && r.output != StandardOutput && !KnownExtension(r.output))
    return fail("the output must end in .png, .bmp, .svg or .pdf, or be - for PNG on standard output");
  // Frames are PNG files, so transparency needs no check with them.
  if (r.transparent && !frames && !TransparentFormat(r.output))
    return fail("--background transparent needs a PNG or SVG output");
  // Equal means both empty or both given, and either is refused. As --frames needs an input file,
  // this also rules out --frames with --eq.
  if (r.input.empty() == r.equations.empty()) return fail("give either an input file or --eq equations");
  // ConfigureWorkspace puts equation i into boxes[i] and relies on this limit, which must not
  // exceed the number of boxes.
  if (r.equations.size() > 20) return fail("at most 20 equations");
  return {r, {}};
}

}  // namespace curvella
