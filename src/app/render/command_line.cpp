/*
 * Decides from the program's arguments which command is to run and returns that as a
 * ProgramCommand, without printing or opening anything itself. A leading render or points is only
 * recognised here, and its options are left unparsed. Everything else goes through a Qt parser
 * that knows the program's own options and those of the window's toolkit.
 */
#include "app/render/command_line.h"

#include "app/render/option_table.h"
#include "app/version.h"

namespace curvella {

namespace {

// Both the parser and ProgramHelp read this table, so an option added here is accepted and listed
// at once. What it does still has to be handled in ParseProgramCommand.
const std::vector<OptionSpec>& ProgramOptions() {
  static const std::vector<OptionSpec> options = {
      {{"h", "help"}, "", "show this text and exit"},
      {{"v", "version"}, "", "show the version and exit"},
  };
  return options;
}

// The window's toolkit reads these itself (-style fusion, -reverse, ...);
// they are known here so that they reach it, and shown nowhere.
void AddToolkitOptions(QCommandLineParser& parser) {
  // These take a value, and declaring that matters: in "-style fusion" the word fusion is consumed
  // by the option and not counted as a file to open.
  for (const char* name : {"platform", "platformpluginpath", "platformtheme", "plugin", "display", "geometry",
                           "qwindowgeometry", "qwindowicon", "qwindowtitle", "session", "style", "stylesheet"}) {
    QCommandLineOption option(QString::fromLatin1(name), QString(), QStringLiteral("value"));
    option.setFlags(QCommandLineOption::HiddenFromHelp);
    parser.addOption(option);
  }
  for (const char* name : {"reverse", "widgetcount"}) {
    QCommandLineOption option(QString::fromLatin1(name));
    option.setFlags(QCommandLineOption::HiddenFromHelp);
    parser.addOption(option);
  }
}

constexpr const char* Usage =
    "usage: curvella [FILE] | curvella render ... | curvella points ... | curvella --help | curvella --version";

// The usage line follows the reason, so the text is complete for standard error.
ProgramCommand Refused(const std::string& why) {
  return {ProgramCommand::Kind::Refused, {}, why + "\n" + Usage + "\n"};
}

}  // namespace

// The usage part is written by hand and has to follow ParseProgramCommand when a command is added;
// the option lines come from the table.
std::string ProgramHelp() {
  return "usage: curvella [FILE]\n"
         "       curvella render [INPUT.txt] -o OUT [OPTION]...\n"
         "       curvella points INPUT.txt|--eq TEXT... [OPTION]...\n\n"
         "Curvella draws equations in two and three dimensions. FILE is an equation\n"
         "file for the window to open at start-up; render draws pictures without a\n"
         "window (curvella render --help lists its options); points prints the\n"
         "roots, extrema and intersections of the curves (curvella points --help).\n\nOptions:\n" +
         OptionHelp(ProgramOptions());
}

ProgramCommand ParseProgramCommand(const std::vector<std::string>& args) {
  // Only the first word can name a command. A file called render can still be opened as ./render.
  if (!args.empty() && args.front() == "render") return {ProgramCommand::Kind::Render, {}, {}};
  if (!args.empty() && args.front() == "points") return {ProgramCommand::Kind::Points, {}, {}};
  QCommandLineParser parser;
  AddOptions(parser, ProgramOptions());
  AddToolkitOptions(parser);
  // Without this mode Qt reads -style as the bundled short options s, t, y, l and e, and refuses
  // it.
  parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
  // The parser skips the first word as the program's name, which args does not contain.
  QStringList words{"curvella"};
  for (const std::string& a : args) words << QString::fromStdString(a);
  if (!parser.parse(words)) return Refused(parser.errorText().toStdString());
  // Help is tested first, so it wins when --version is given too, and both win over a surplus of
  // files.
  if (parser.isSet("help")) return {ProgramCommand::Kind::Print, {}, ProgramHelp()};
  if (parser.isSet("version"))
    return {ProgramCommand::Kind::Print, {}, "Curvella " + VersionText(CurrentVersion) + "\n"};
  const QStringList files = parser.positionalArguments();
  if (files.size() > 1) return Refused("more than one file to open");
  return {ProgramCommand::Kind::Window, files.isEmpty() ? std::string() : files.first().toStdString(), {}};
}

}  // namespace curvella
