/*
 * Checks how the program answers its command line, first by calling the parser directly and then
 * by running the built executable. The process tests start it without display variables, wait up
 * to a minute, and compare the exit status and both output streams: 0 goes with help and version,
 * 2 with a usage error, 1 with a window that cannot be opened. The module tests run a copy inside
 * a temporary installed layout, so that the path in the error message can be computed with
 * FindProgramFolders. The last test reads the help text of render in-process.
 */
#include "app/render/command_line.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>

#include "app/program_folders.h"
#include "app/render/points_request.h"
#include "app/render/render_request.h"

namespace curvella {
namespace {

TEST(ProgramCommand, ChoosesWhatTheProgramDoes) {
  EXPECT_EQ(ParseProgramCommand({}).kind, ProgramCommand::Kind::Window);
  const ProgramCommand open = ParseProgramCommand({"graphs/circle.txt"});
  EXPECT_EQ(open.kind, ProgramCommand::Kind::Window);
  EXPECT_EQ(open.file, "graphs/circle.txt");
  // The first word alone picks the kind; the unknown option behind it does not turn the result
  // into Refused. The complaint about such an option comes with the run itself, as the
  // UnknownRenderOption case below shows.
  EXPECT_EQ(ParseProgramCommand({"render", "--bogus"}).kind, ProgramCommand::Kind::Render);
  EXPECT_EQ(ParseProgramCommand({"points", "--bogus"}).kind, ProgramCommand::Kind::Points);
  // The toolkit's own options still reach the window.
  const ProgramCommand styled = ParseProgramCommand({"-style", "fusion", "-reverse", "c.txt"});
  EXPECT_EQ(styled.kind, ProgramCommand::Kind::Window);
  // "fusion" has to be consumed as the value of -style. Were it counted as a file, c.txt would be
  // the second one and the command would be refused, as with a.txt and b.txt below.
  EXPECT_EQ(styled.file, "c.txt");
  EXPECT_EQ(ParseProgramCommand({"--version"}).text, "Curvella 1.00\n");
  EXPECT_EQ(ParseProgramCommand({"-h"}).text, ProgramHelp());
  const ProgramCommand two = ParseProgramCommand({"a.txt", "b.txt"});
  EXPECT_EQ(two.kind, ProgramCommand::Kind::Refused);
  EXPECT_TRUE(two.text.starts_with("more than one file to open\n")) << two.text;
}

// One run of the executable and its expected answer. An empty stdoutStart demands that standard
// output be empty, not that anything is accepted; stderrText is compared whole, so an empty one
// demands silence there.
struct Run {
  const char* name;
  QStringList args;
  int status;
  QString stdoutStart;  // what standard output begins with
  QString stderrText;   // all of standard error
};

// GoogleTest finds this overload by argument lookup and prints the case's name in its messages
// instead of the raw bytes of the struct.
void PrintTo(const Run& r, std::ostream* os) { *os << r.name; }

class ProgramRuns : public ::testing::TestWithParam<Run> {};

// The real program, without a display: none of these may open a window.
TEST_P(ProgramRuns, AnswerAndExitAtOnce) {
  QProcess program;
  QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
  // A platform chosen in the test environment, such as offscreen, would let a window start
  // unnoticed; without it and the display variables an attempt to open one shows up as a failure.
  env.remove("QT_QPA_PLATFORM");
  env.remove("DISPLAY");
  env.remove("WAYLAND_DISPLAY");
  program.setProcessEnvironment(env);
  program.start(CURVELLA_PROGRAM, GetParam().args);
  ASSERT_TRUE(program.waitForFinished(60000)) << "still running";
  EXPECT_EQ(program.exitStatus(), QProcess::NormalExit);
  EXPECT_EQ(program.exitCode(), GetParam().status);
  const QString out = QString::fromUtf8(program.readAllStandardOutput());
  if (GetParam().stdoutStart.isEmpty())
    EXPECT_TRUE(out.isEmpty()) << out.left(200).toStdString();
  else
    EXPECT_TRUE(out.startsWith(GetParam().stdoutStart)) << out.left(200).toStdString();
  EXPECT_EQ(QString::fromUtf8(program.readAllStandardError()), GetParam().stderrText);
}

// The hints end in a newline because standard error is compared to the last character. They are
// defined above the instantiation, which builds its expected texts from them.
const QString kHint =
    "usage: curvella [FILE] | curvella render ... | curvella points ... | curvella --help | curvella --version\n";
const QString kRenderHint = QString::fromStdString(RenderUsage()) + "\n";
const QString kPointsHint = QString::fromStdString(PointsUsage()) + "\n";

INSTANTIATE_TEST_SUITE_P(
    Curvella, ProgramRuns,
    ::testing::Values(Run{"Help", {"--help"}, 0, "usage: curvella [FILE]\n", ""},
                      Run{"ShortHelp", {"-h"}, 0, "usage: curvella [FILE]\n", ""},
                      Run{"Version", {"--version"}, 0, "Curvella 1.00\n", ""},
                      Run{"RenderHelp", {"render", "--help"}, 0, "usage: curvella render", ""},
                      Run{"UnknownOption", {"--frobnicate"}, 2, "", "Unknown option 'frobnicate'.\n" + kHint},
                      Run{"UnknownRenderOption",
                          {"render", "--eq", "y=x", "-o", "x.png", "--frobnicate"},
                          2,
                          "",
                          "Unknown option 'frobnicate'.\n" + kRenderHint},
                      Run{"BadRenderValue",
                          {"render", "--eq", "y=x", "-o", "x.png", "--width", "0"},
                          2,
                          "",
                          "bad --width 0 (give a whole number from 1 to 9)\n" + kRenderHint},
                      Run{"PointsHelp", {"points", "--help"}, 0, "usage: curvella points", ""},
                      // A usage error of points prints nothing on standard output.
                      Run{"BadPointsKind",
                          {"points", "--eq", "y=x", "--kind", "poles"},
                          2,
                          "",
                          "bad --kind poles (give roots, extrema, intersections or all)\n" + kPointsHint},
                      Run{"BadThreads",
                          {"render", "--eq", "y=x", "-o", "x.png", "--threads", "0"},
                          2,
                          "",
                          "bad --threads 0 (give a whole number from 1 to 64)\n" + kRenderHint}),
    [](const ::testing::TestParamInfo<Run>& info) { return std::string(info.param.name); });

// One way for the window module to be unusable, with the dynamic loader's own wording as the
// expected reason.
struct BrokenModule {
  const char* name;
  bool present;  // an empty file stands in for the module
  const char* why;
};

void PrintTo(const BrokenModule& m, std::ostream* os) { *os << m.name; }

class WindowModule : public ::testing::TestWithParam<BrokenModule> {};

// The program copied into a bare installed layout: the window's module is
// missing or cannot be loaded, and the program names its file and fails.
TEST_P(WindowModule, WhenItCannotBeLoadedTheProgramSaysWhichFile) {
  QTemporaryDir root;
  ASSERT_TRUE(QDir(root.path()).mkpath("bin") && QDir(root.path()).mkpath("lib/curvella"));
  // The expected message is built from this path, so symbolic links in the temporary folder's path
  // are resolved first; otherwise the texts could differ while naming the same file.
  const QString bin = QFileInfo(root.filePath("bin")).canonicalFilePath();
  ASSERT_TRUE(QFile::copy(CURVELLA_PROGRAM, bin + "/curvella"));
  // With no help folder beside the program, the lookup takes the installed layout: from bin it
  // leads to lib/curvella/curvella_window.so.
  const QString module = FindProgramFolders(bin, QString()).windowModule;
  if (GetParam().present) {
    // Opening for writing creates the file, and the destructor closes it at zero length before the
    // program starts.
    QFile empty(module);
    ASSERT_TRUE(empty.open(QIODevice::WriteOnly));
  }
  QProcess program;
  QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
  env.remove("DISPLAY");
  env.remove("WAYLAND_DISPLAY");
  program.setProcessEnvironment(env);
  // A lone file name selects the window, which is what makes the program need the module. The file
  // itself does not exist; the error expected below is about the module alone.
  program.start(bin + "/curvella", {"equations.txt"});
  ASSERT_TRUE(program.waitForFinished(60000)) << "still running";
  EXPECT_EQ(program.exitStatus(), QProcess::NormalExit);
  EXPECT_EQ(program.exitCode(), 1);
  EXPECT_TRUE(program.readAllStandardOutput().isEmpty());
  EXPECT_EQ(QString::fromUtf8(program.readAllStandardError()),
            "Cannot open the window: " + module + ": " + GetParam().why + "\n");
}

INSTANTIATE_TEST_SUITE_P(
    Curvella, WindowModule,
    ::testing::Values(BrokenModule{"Missing", false, "cannot open shared object file: No such file or directory"},
                      BrokenModule{"NotALibrary", true, "file too short"}),
    [](const ::testing::TestParamInfo<BrokenModule>& info) { return std::string(info.param.name); });

// Every option render takes is in its help, one line each.
TEST(RenderHelp, ListsEveryOption) {
  const std::string help = RenderHelp();
  // The search includes the preceding newline and two spaces, so an option merely mentioned inside
  // another option's description does not count as listed.
  for (const char* option :
       {"-o FILE", "--size",    "--view",    "--calc2d",          "--calc3d",     "--scan",     "--threads",
        "--eq",    "--timeout", "--quality", "--colour, --color", "--width",      "--mode",     "--centre, --center",
        "--zoom",  "--units",   "--grid",    "--background",      "--frames DIR", "--slider N", "-h, --help"})
    EXPECT_NE(help.find("\n  " + std::string(option)), std::string::npos) << option;
  std::size_t start = 0;
  while (start < help.size()) {
    const std::size_t end = help.find('\n', start);
    // The length leaves out the newline: a line of exactly 80 characters passes and one of 81
    // fails.
    EXPECT_LE(end - start, 80u) << help.substr(start, end - start);
    start = end + 1;
  }
}

}  // namespace
}  // namespace curvella
