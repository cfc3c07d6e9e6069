#pragma once
// What a slider on a number of an equation is set to, and how an equation
// file names the number: by its box and its place among the box's numbers.
#include <vector>

namespace curvella {

enum class SliderEnds { Loop, BackAndForth, Once };

struct SliderSettings {
  double min = 0;
  double max = 0;
  double step = 0;
  double speed = 10;  // steps per second while playing
  SliderEnds ends = SliderEnds::Loop;
  bool operator==(const SliderSettings&) const = default;
};

struct SliderEntry {
  int box = 0;     // index among the file's boxes
  int number = 0;  // 0-based count of the numbers before it in the box
  SliderSettings settings;
  bool operator==(const SliderEntry&) const = default;
};

using SliderEntries = std::vector<SliderEntry>;

}  // namespace curvella
