// A slider's frame against a press of the Draw button on the same text, in
// the offscreen main window at 800x600 as the program starts it: the circle
// x²+y²=2² at Quality 200 with a slider on its base (1 to 5, step 0.1), and
// the surface z=2·sin(x)·cos(y) at its start-up style with a slider on its
// 2. A frame writes the next value into the box and draws, a press draws
// the box as it is; both then paint the area on the screen.
// Run: curvella_bench --benchmark_filter=Slider/ --benchmark_repetitions=5
//      --benchmark_enable_random_interleaving=true
#include <benchmark/benchmark.h>

#include "app/window/draw_box.h"
#include "app/window/main_window.h"
#include "app/window/sliders/slider_controller.h"
#include "document/box_markup.h"
#include "editor/ui/formula_box.h"
#include "editor/ui/formula_list.h"
#include "first_message.h"

namespace curvella {
namespace {

struct Scene {
  const char* markup;
  std::size_t numberAt;  // a position just after the number
  bool surface;
};

constexpr Scene Circle{"x^2|+y^2|=2^2|", 7, false};
constexpr Scene Surface{"z=2*sin(x)*cos(y)", 3, true};

class SliderWindow {
 public:
  explicit SliderWindow(const Scene& scene)
      : window_(StartupOptions{.screenWidth = 1024, .prompts = &prompts, .sampleAtOnce = true}) {
    window_.resize(800, 600);
    window_.show();
    Workspace& ws = window_.workspace();
    window_.formulaList()->box(0)->setBoxChars(EquationFromMarkup(scene.markup));
    if (!scene.surface) ws.equations.boxes[0].style2D.Quality = 200;
    ws.equations.boxes[0].ticked = true;
    window_.SelectDrawTab(scene.surface);
    window_.sliders()->Attach(0, scene.numberAt, {1, 5, 0.1, 10, SliderEnds::Loop});
    window_.DrawButtonClicked();
  }
  MainWindow& window() { return window_; }
  FirstMessage prompts;

 private:
  MainWindow window_;
};

void Frames(benchmark::State& state, const Scene& scene) {
  SliderWindow w(scene);
  SliderController& sliders = *w.window().sliders();
  int k = 0;
  for (auto _ : state) {
    k = (k + 1) % 41;
    sliders.SetStep(0, k);
    // On the screen: the frame leaves its painting to the event loop.
    w.window().drawBox(scene.surface)->repaint();
  }
  // A frame's faults go to the message line.
  const MessageLineState& line = w.window().workspace().messageLine;
  const std::string fault = line.Text + line.PendingMessage;
  if (!fault.empty()) state.SkipWithError(fault.c_str());
}

void Presses(benchmark::State& state, const Scene& scene) {
  SliderWindow w(scene);
  for (auto _ : state) {
    w.window().DrawButtonClicked();
    w.window().drawBox(scene.surface)->repaint();
  }
  if (!w.prompts.first.empty()) state.SkipWithError(w.prompts.first.c_str());
}

BENCHMARK_CAPTURE(Frames, circle, Circle)
    ->Name("Slider/circleFrame")
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(41);
BENCHMARK_CAPTURE(Presses, circle, Circle)
    ->Name("Slider/circleDraw")
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(41);
BENCHMARK_CAPTURE(Frames, surface, Surface)
    ->Name("Slider/surfaceFrame")
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(41);
BENCHMARK_CAPTURE(Presses, surface, Surface)
    ->Name("Slider/surfaceDraw")
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(41);

}  // namespace
}  // namespace curvella
