#pragma once
// Options of a command line described once: the parser is built from the
// table and the help text is printed from it, so the two never disagree.
#include <QCommandLineParser>
#include <QString>
#include <QStringList>
#include <functional>
#include <map>
#include <string>
#include <vector>

namespace curvella {

struct OptionSpec {
  QStringList names;  // the first is the one the code asks for
  QString valueName;  // empty for a switch
  const char* help;   // one line
};

void AddOptions(QCommandLineParser& parser, const std::vector<OptionSpec>& options);

// The first name of the option that name belongs to.
QString CanonicalName(const std::vector<OptionSpec>& options, const QString& name);

// take(canonical name, name as typed, value) for each option with a value,
// in the order given; stops at the first that returns a message, and
// returns it.
std::string TakeOptionsInOrder(
    const QCommandLineParser& parser, const std::vector<OptionSpec>& options,
    const std::function<std::string(const QString&, const QString&, const std::string&)>& take);

// "  -o FILE   the picture..." for each option, one line each.
std::string OptionHelp(const std::vector<OptionSpec>& options);

}  // namespace curvella
