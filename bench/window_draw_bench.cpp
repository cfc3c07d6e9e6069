// One press of the Draw button in the offscreen main window, to the end of
// its pass, with all twenty boxes ticked: curves, implicit curves, surfaces,
// implicit surfaces and a table. The window starts as the program does, not
// quick, so whatever it does between plotters is measured too; building it
// shows the start-up splash once, before the timing.
// Run: curvella_bench --benchmark_filter=Draw/window20
#include <benchmark/benchmark.h>

#include <QPushButton>
#include <iterator>
#include <string>

#include "app/window/main_window.h"
#include "document/box_markup.h"
#include "editor/ui/formula_box.h"
#include "editor/ui/formula_list.h"
#include "first_message.h"

namespace curvella {
namespace {

// Nineteen equations; the twentieth box holds a table.
constexpr const char* Equations[] = {
    // y= curves
    "y=x/3+sin(x)", "y=x^2|/4-3", "y=cos(2x)", "y=x*sin(x)/2", "y=2-x/4", "y=sin(x)+cos(3x)", "y=x^3|/20",
    // implicit curves
    "x^2|+y^2|=16", "x^2|-y^2|=4", "x*y=3", "y^2|=x+2",
    // z= surfaces
    "z=x^2|+y^2|", "z=x*y", "z=sin(x)+cos(y)", "z=x^2|-y^2|",
    // implicit surfaces
    "x^2|+y^2|+z^2|=9", "x^2|+z^2|=4", "x^2|+y^2|+z^2|=16", "x+y+z=2"};

void FillBoxes(MainWindow& window) {
  FormulaList& list = *window.formulaList();
  Workspace& ws = window.workspace();
  for (int row = 0; row < static_cast<int>(std::size(Equations)); ++row) {
    if (row > 0) list.AddEquation();
    list.box(row)->setBoxChars(EquationFromMarkup(Equations[row]));
  }
  const int table = list.AddTable();
  ws.equations.boxes[table].equation.Points = {{-4, -2}, {-2, 1}, {0, 0}, {1, 2.5}, {3, 1}, {4, 3}};
  list.StoreBoxTexts(table);
  for (BoxRecord& box : ws.equations.boxes) box.ticked = true;
  list.syncRows();
}

void DrawWindow20(benchmark::State& state) {
  FirstMessage prompts;
  MainWindow window(StartupOptions{.screenWidth = 1024, .prompts = &prompts, .sampleAtOnce = true});
  window.resize(1000, 700);
  window.show();
  FillBoxes(window);
  auto* draw = window.findChild<QPushButton*>("DrawButton");
  if (!draw) {
    state.SkipWithError("no Draw button");
    return;
  }
  for (auto _ : state) {
    draw->click();
    if (!prompts.first.empty()) {
      state.SkipWithError(prompts.first.c_str());
      return;
    }
  }
}

BENCHMARK(DrawWindow20)->Name("Draw/window20")->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);

}  // namespace
}  // namespace curvella
