// Signals around `curvella render`: the handlers in the process, and the
// real program under a file-size limit and started with SIGINT ignored.
#include "app/render/render_signals.h"

#include <gtest/gtest.h>
#include <sys/resource.h>

#include <QProcess>
#include <QProcessEnvironment>
#include <csignal>
#include <filesystem>
#include <fstream>

#include "support/scratch_folder.h"

namespace curvella {
namespace {

sighandler_t Disposition(int signal) {
  struct sigaction now {};
  sigaction(signal, nullptr, &now);
  return now.sa_handler;
}

// A background job's shell ignores SIGINT for it; the render must not take
// the Ctrl+C meant for the shell.
TEST(StopSignals, LeaveASignalIgnoredAtStartIgnored) {
  struct sigaction ignore {
  }, saved{};
  ignore.sa_handler = SIG_IGN;
  sigaction(SIGINT, &ignore, &saved);
  {
    StopSignals stop;
    EXPECT_EQ(Disposition(SIGINT), SIG_IGN);
    EXPECT_NE(Disposition(SIGTERM), SIG_IGN);
    std::raise(SIGINT);
    EXPECT_EQ(stop.Caught(), 0);
  }
  EXPECT_EQ(Disposition(SIGINT), SIG_IGN);
  sigaction(SIGINT, &saved, nullptr);
}

class SignalWhileWriting : public ::testing::TestWithParam<int> {};

// Once the picture is being written a signal ends the process at once, by
// that signal, and takes the temporary file with it.
TEST_P(SignalWhileWriting, RemovesTheTemporaryFileAndEndsTheProcess) {
  testing::ScratchFolder dir;
  const std::filesystem::path temporary = dir / ".out.png.00112233445566ff";
  const int signal = GetParam();
  EXPECT_EXIT(
      {
        StopSignals stop;
        stop.EndAtOnce();
        stop.Making(temporary);
        std::ofstream(temporary) << "half a picture";
        std::raise(signal);
        std::exit(0);
      },
      ::testing::KilledBySignal(signal), "");
  EXPECT_FALSE(std::filesystem::exists(temporary));
}

INSTANTIATE_TEST_SUITE_P(StopSignals, SignalWhileWriting, ::testing::Values(SIGINT, SIGTERM),
                         [](const ::testing::TestParamInfo<int>& info) {
                           return std::string(info.param == SIGINT ? "Interrupt" : "Terminate");
                         });

struct Finished {
  int code;
  QString err;
};

// Standard error holds only what the program says: Qt's own warning about
// a missing runtime folder is kept out.
Finished RunProgram(const QStringList& args, std::function<void()> inChild, bool interrupt = false) {
  testing::ScratchFolder runtime;
  QProcess program;
  QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
  env.insert("QT_QPA_PLATFORM", "offscreen");
  env.insert("XDG_RUNTIME_DIR", QString::fromStdString(runtime.path().string()));
  program.setProcessEnvironment(env);
  program.setChildProcessModifier(std::move(inChild));
  program.start(CURVELLA_PROGRAM, args);
  EXPECT_TRUE(program.waitForStarted(60000));
  if (interrupt) ::kill(static_cast<pid_t>(program.processId()), SIGINT);
  EXPECT_TRUE(program.waitForFinished(120000)) << "still running";
  EXPECT_EQ(program.exitStatus(), QProcess::NormalExit);
  return {program.exitCode(), QString::fromUtf8(program.readAllStandardError())};
}

// The limit fails the write instead of killing the process halfway: the
// old file stays and no temporary file is left.
TEST(RenderProcess, AFileSizeLimitFailsTheSaveAndLeavesNothingBehind) {
  testing::ScratchFolder dir;
  const auto target = dir / "out.png";
  testing::Put(target, "old picture");
  const auto before = dir.Snapshot();
  const Finished run = RunProgram({"render", "--eq", "y=x", "-o", QString::fromStdString(target.string())}, [] {
    const rlimit limit{16, 16};
    setrlimit(RLIMIT_FSIZE, &limit);
  });
  EXPECT_EQ(run.code, 1);
  EXPECT_EQ(run.err.toStdString(), "Error Saving File!\n" + target.string() + ": File too large\n");
  EXPECT_EQ(dir.Snapshot(), before);
}

// SIGINT arrives at once and is ignored; only the time limit ends the pass.
TEST(RenderProcess, StartedWithSigintIgnoredItKeepsIgnoringIt) {
  testing::ScratchFolder dir;
  const Finished run = RunProgram(
      {"render", "--eq", "z=sin(x)*cos(y)", "--view", "3d", "--quality", "32767", "--timeout", "1", "-o",
       QString::fromStdString((dir / "out.png").string())},
      [] { std::signal(SIGINT, SIG_IGN); }, true);
  EXPECT_EQ(run.code, 124);
  EXPECT_EQ(run.err.toStdString(), "Render timed out after 1 s; nothing was written.\n");
}

}  // namespace
}  // namespace curvella
