#pragma once
// Sliders between the workspace, where they name formula boxes by index and
// numbers by their characters, and the equation file, where they name the
// saved boxes in order and numbers by their place in the box.
#include <cstddef>

#include "document/number_slider.h"
#include "language/eq_slot.h"

namespace curvella {

// Entries for the shown boxes as Save writes them (hidden boxes are left
// out of the file, so the boxes after them move up).
SliderEntries SliderEntriesOf(const SliderList& sliders, const EquationTable& table);

// The sliders of an opened document, its boxes filling formula boxes 0, 1,
// …; an entry that names no number of an equation box, or a number that
// already has a slider, is passed over.
SliderList SlidersOf(const EquationDocument& doc);

// Writes the value into the slider's number and moves the sliders after it
// in the same box by what the text grew or shrank.
BoxText ApplySliderValue(SliderList& sliders, std::size_t index, const BoxText& chars, double value);

// The same for a box known only by its record (no window): its compile text
// and file line follow.
void ApplySliderValue(SliderList& sliders, std::size_t index, EquationTable& table, double value);

}  // namespace curvella
