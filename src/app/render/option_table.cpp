/*
 * Feeds a table of options to Qt's parser, hands the parsed values back in the order they were
 * typed, and prints the same table as help. Aliases are folded into an option's first name, so
 * callers compare against one spelling.
 */
#include "app/render/option_table.h"

namespace curvella {

namespace {

QString Dashed(const QString& name) { return (name.size() == 1 ? "-" : "--") + name; }

}  // namespace

void AddOptions(QCommandLineParser& parser, const std::vector<OptionSpec>& options) {
  for (const OptionSpec& o : options) parser.addOption(QCommandLineOption(o.names, o.help, o.valueName));
}

QString CanonicalName(const std::vector<OptionSpec>& options, const QString& name) {
  for (const OptionSpec& o : options)
    if (o.names.contains(name)) return o.names.first();
  return name;
}

// optionNames lists each use of an option, while values returns all values of one option across
// its aliases; the counter in taken pairs them up. For "--centre 1,1 --center 2,2" both names fold
// to centre, and counts 0 and 1 pick 1,1 and then 2,2. A switch has no value to pick, so callers
// must deal with set switches before calling this.
std::string TakeOptionsInOrder(
    const QCommandLineParser& parser, const std::vector<OptionSpec>& options,
    const std::function<std::string(const QString&, const QString&, const std::string&)>& take) {
  std::map<QString, int> taken;
  for (const QString& found : parser.optionNames()) {
    const QString name = CanonicalName(options, found);
    const std::string value = parser.values(name).at(taken[name]++).toStdString();
    if (std::string why = take(name, found, value); !why.empty()) return why;
  }
  return {};
}

std::string OptionHelp(const std::vector<OptionSpec>& options) {
  // The help starts after 28 characters. "  -h, --help" has 12, is padded to 27 and gets one more
  // space; a longer left part is not cut and keeps that single space.
  constexpr int Column = 28;
  std::string text;
  for (const OptionSpec& o : options) {
    QStringList dashed;
    for (const QString& name : o.names) dashed << Dashed(name);
    QString left = "  " + dashed.join(", ");
    if (!o.valueName.isEmpty()) left += " " + o.valueName;
    left = left.leftJustified(Column - 1) + " ";
    text += left.toStdString() + o.help + "\n";
  }
  return text;
}

}  // namespace curvella
