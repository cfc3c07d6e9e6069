/*
 * Turns the words after curvella points into a PointsRequest, a usage error or a request for help.
 * The words pass through Qt's parser for syntax, then through TakeOptionsInOrder for their values,
 * and last through checks on how the inputs combine. Only --kind is read here; the other values go
 * to the render command's option reader, which fills p.view.
 */
#include "app/render/points_request.h"

#include <QCommandLineParser>
#include <QStringList>

#include "app/render/option_table.h"

namespace curvella {

namespace {

// A name missing from this table is refused by the parser, even if TakeRenderOption would know it.
// A new entry must be one that TakeRenderOption accepts or be handled beside kind.
const std::vector<OptionSpec>& PointsOptions() {
  static const std::vector<OptionSpec> options = {
      {{"eq"}, "TEXT", "an equation for the next box (at most 20)"},
      {{"kind"}, "KIND", "roots, extrema, intersections or all (default)"},
      {{"centre", "center"}, "X,Y", "the point at the middle of the view"},
      {{"zoom"}, "F", "zoom factor: 2 zooms in 2x, -2 zooms out 2x"},
      {{"units"}, "X,Y", "units of one division along x and y"},
      {{"size"}, "WxH", "size of the drawing area in pixels (default 800x600)"},
      {{"threads"}, "N", "threads the search runs on, 1 to 64"},
      {{"h", "help"}, "", "show this text and exit"},
  };
  return options;
}

// The match is exact, so "Roots" or an empty word gives nothing and the caller reports it.
std::optional<PointSearch> SearchOf(const std::string& word) {
  if (word == "roots") return PointSearch::Roots;
  if (word == "extrema") return PointSearch::Extrema;
  if (word == "intersections") return PointSearch::Intersections;
  if (word == "all") return PointSearch::All;
  return std::nullopt;
}

}  // namespace

std::string PointsUsage() {
  return "usage: curvella points [INPUT.txt] [--eq TEXT]... [OPTION]... (see curvella points --help)";
}

// The option list comes from the table, but the line format described above it is plain text and
// must be kept in step with what RunPoints prints through PointLine.
std::string PointsHelp() {
  return "usage: curvella points INPUT.txt|--eq TEXT... [OPTION]...\n\n"
         "Finds the points of interest of the ticked 2D curves of an equation file,\n"
         "or of the equations given with --eq, over the view the drawing area of\n"
         "that size would show, and prints one line per point:\n\n"
         "  kind,boxes,x,y,exact\n\n"
         "kind is root, y-intercept, maximum, minimum (of y = f(x) curves),\n"
         "horizontal-tangent, vertical-tangent (of other curves) or intersection;\n"
         "boxes are numbered from 1 and joined by +; x and y have 17 significant\n"
         "digits, so they read back as the same doubles; exact is 1, or 0 where\n"
         "the point is known only to the digits a touch or a tangent determines.\n"
         "Lines are sorted by kind, then x, then y.\n\nOptions:\n" +
         OptionHelp(PointsOptions()) +
         "\nExit status: 0 searched (also when nothing was found), 1 a fault, 2 a bad\n"
         "command line.\n";
}

// The result holds a request, or an error text, or the help flag; the first fault found is the one
// reported. File contents are not looked at here.
ParsedPointsRequest ParsePointsRequest(const std::vector<std::string>& args) {
  PointsRequest p;
  // Appends the usage line to each reason, so a caller can print the text as it is.
  auto fail = [](const std::string& why) { return ParsedPointsRequest{std::nullopt, why + "\n" + PointsUsage()}; };
  QCommandLineParser parser;
  AddOptions(parser, PointsOptions());
  // Stands for the program's name, which the parser skips; without it the first argument would be
  // lost.
  QStringList words{"points"};
  for (const std::string& a : args) words << QString::fromStdString(a);
  if (!parser.parse(words)) return fail(parser.errorText().toStdString());
  // Has to come before the values are taken, because help is a switch and has none. It also means
  // that --help works beside a bad value such as --kind x.
  if (parser.isSet("help")) return {std::nullopt, {}, true};
  const std::string why = TakeOptionsInOrder(
      parser, PointsOptions(), [&p](const QString& name, const QString& typed, const std::string& v) -> std::string {
        // Passes on both the canonical name, which selects the option, and the spelling the user
        // typed. A later --kind replaces an earlier one, since options arrive in the order given.
        if (name != "kind") return TakeRenderOption(name.toStdString(), typed.toStdString(), v, p.view);
        const auto search = SearchOf(v);
        if (!search) return "bad --kind " + v + " (give roots, extrema, intersections or all)";
        p.search = *search;
        return {};
      });
  if (!why.empty()) return fail(why);
  const QStringList inputs = parser.positionalArguments();
  if (inputs.size() > 1) return fail("more than one input file");
  if (!inputs.isEmpty()) p.view.input = inputs.first().toStdString();
  // The two sides are equal when both sources are given or when neither is, and both cases are
  // refused. Exactly one source makes them differ and passes.
  if (p.view.input.empty() == p.view.equations.empty()) return fail("give either an input file or --eq equations");
  // 20 equations pass and 21 are refused, matching the limit stated in the option's help.
  if (p.view.equations.size() > 20) return fail("at most 20 equations");
  return {p, {}};
}

}  // namespace curvella
