// File > Open in the offscreen main window of an equation file whose one
// box line is 10,000, 100,000 or 1,000,000 characters long, to the end of
// the open and of the layout and paint it leaves behind. Each open replaces
// a short document, opened untimed before it. Raised runs cost the most, so
// the line repeats a term with powers: "terms" has a raised run every 8.5
// characters, "squares" one every 6. The time per character should stay
// flat.
// Run: curvella_bench --benchmark_filter=Open/longline
#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QFile>
#include <QTemporaryDir>
#include <string>

#include "app/window/main_window.h"
#include "document/file_commands.h"

namespace curvella {
namespace {

// Yes to the open question, the chosen file to the open dialog; keeps any
// other message, which means an open failed.
class OpenPrompts : public Prompts {
 public:
  PromptAnswer Message(const std::string& text, const std::string&, PromptIcon, PromptButtons) override {
    if (text == OpenFileQuestion) return PromptAnswer::Yes;
    if (other.empty()) other = text;
    return PromptAnswer::Ok;
  }
  std::optional<std::string> OpenFileName(const std::string&, const std::string&) override { return file; }
  std::string file;
  std::string other;
};

// y=x followed by the term (file markup) over and over, cut to length.
std::string LongLine(std::string_view term, std::size_t length) {
  std::string line = "y=x";
  while (line.size() < length) line += term;
  line.resize(length);
  return line;
}

bool WriteLine(const QString& path, const std::string& line) {
  QFile file(path);
  const std::string bytes = line + "\r\n";
  return file.open(QIODevice::WriteOnly) &&
         file.write(bytes.data(), static_cast<qint64>(bytes.size())) == static_cast<qint64>(bytes.size());
}

void Open(MainWindow& window, OpenPrompts& prompts, const QString& path) {
  prompts.file = path.toStdString();
  window.RunMenuCommand(MenuCommand::OpenFile);
  QCoreApplication::processEvents();
}

void OpenLongLine(benchmark::State& state, std::string_view term) {
  QTemporaryDir dir;
  const QString shortFile = dir.filePath(QStringLiteral("short.txt"));
  const QString longFile = dir.filePath(QStringLiteral("long.txt"));
  const auto length = static_cast<std::size_t>(state.range(0));
  if (!dir.isValid() || !WriteLine(shortFile, "y=x^2|") || !WriteLine(longFile, LongLine(term, length))) {
    state.SkipWithError("cannot write the equation files");
    return;
  }
  OpenPrompts prompts;
  MainWindow window(StartupOptions{.quick = true, .screenWidth = 1024, .prompts = &prompts, .sampleAtOnce = true});
  window.resize(1000, 700);
  window.show();
  QCoreApplication::processEvents();
  for (auto _ : state) {
    state.PauseTiming();
    Open(window, prompts, shortFile);
    state.ResumeTiming();
    Open(window, prompts, longFile);
    if (!prompts.other.empty()) {
      state.SkipWithError(prompts.other.c_str());
      return;
    }
  }
  state.SetComplexityN(state.range(0));
  state.SetItemsProcessed(state.iterations() * state.range(0));
}

void Lengths(benchmark::internal::Benchmark* b) {
  b->Arg(10'000)->Arg(100'000)->Arg(1'000'000);
  b->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3)->Complexity(benchmark::oN);
}

BENCHMARK_CAPTURE(OpenLongLine, terms, "+3*sin(x)^2|-x^3|/7")->Name("Open/longline/terms")->Apply(Lengths);
BENCHMARK_CAPTURE(OpenLongLine, squares, "+x^2|/3")->Name("Open/longline/squares")->Apply(Lengths);

}  // namespace
}  // namespace curvella
