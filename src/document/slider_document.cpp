/*
 * Converts sliders between workspace and file naming, and writes a slider's value into its
 * equation text. Both conversions count numbers in the box's characters. The table overload of
 * ApplySliderValue leaves the text and span work to the BoxText overload, then rebuilds the record
 * from the result.
 */
#include "document/slider_document.h"

#include <algorithm>

#include "document/box_markup.h"

namespace curvella {

SliderEntries SliderEntriesOf(const SliderList& sliders, const EquationTable& table) {
  SliderEntries entries;
  for (const NumberSlider& s : sliders) {
    const BoxRecord& box = table.boxes[static_cast<std::size_t>(s.box)];
    if (!box.shown || box.equation.EqType == EqTable) continue;
    int saved = 0;
    // With boxes 0 and 2 shown and box 1 hidden, a slider on box 2 is saved under box 1.
    for (int k = 0; k < s.box; ++k) saved += table.boxes[static_cast<std::size_t>(k)].shown ? 1 : 0;
    entries.push_back({saved, NumberOrdinal(EquationFromMarkup(box.storedLine), s.span), s.settings});
  }
  return entries;
}

SliderList SlidersOf(const EquationDocument& doc) {
  SliderList sliders;
  for (const SliderEntry& e : doc.Sliders) {
    // Only the upper bounds are tested, so box must already be 0 or more, as ReadSliderLine
    // ensures.
    if (e.box >= static_cast<int>(doc.Boxes.size()) || e.box >= FormulaBoxCount) continue;
    const auto* equation = std::get_if<EquationBox>(&doc.Boxes[static_cast<std::size_t>(e.box)].Content);
    if (!equation) continue;
    const auto span = NumberWithOrdinal(equation->Chars, e.number);
    if (!span) continue;
    const NumberSlider slider{e.box, *span, e.settings};
    const bool taken = std::any_of(sliders.begin(), sliders.end(), [&slider](const NumberSlider& s) {
      return s.box == slider.box && s.span == slider.span;
    });
    if (!taken) sliders.push_back(slider);
  }
  return sliders;
}

BoxText ApplySliderValue(SliderList& sliders, std::size_t index, const BoxText& chars, double value) {
  NumberSlider& slider = sliders[index];
  // Kept because the shift below needs to know where the number ended before the write.
  const NumberSpan old = slider.span;
  NumberSpan written;
  BoxText out = WriteValue(chars, old, value, written);
  slider.span = written;
  // If a number at 2 of length 1 becomes 4 characters long, a slider at 6 moves to 9.
  for (NumberSlider& other : sliders)
    if (&other != &slider && other.box == slider.box && other.span.start >= old.start + old.length)
      other.span.start = other.span.start + written.length - old.length;
  return out;
}

void ApplySliderValue(SliderList& sliders, std::size_t index, EquationTable& table, double value) {
  BoxRecord& box = table.boxes[static_cast<std::size_t>(sliders[index].box)];
  const BoxText chars = ApplySliderValue(sliders, index, EquationFromMarkup(box.storedLine), value);
  const CollectedText text = CollectFormulaText(EquationBox{chars});
  box.sourceText = text.SourceText;
  box.storedLine = text.StoredLine;
}

}  // namespace curvella
