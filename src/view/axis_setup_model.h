#pragma once
// The Axis Setup dialog without its window: the recomputation rules between
// divisions, units, range and centre, the dependent check boxes, the
// snapshot for Cancel, and OK. The live settings stay in the view slice's
// axis settings; this holds only what the dialog itself keeps.
#include <array>
#include <functional>
#include <string>

#include "base/colour.h"
#include "base/fault.h"
#include "base/surface.h"
#include "view/view_slice.h"

namespace curvella {

enum class AxisSetupTab { Center, Div, Unit, Range, Appear };

// The check boxes of the dialog.
enum class AxisCheck {
  SameDivisions,
  SameUnits,
  PiXAxis,
  ShowAxis,
  ShowTicks,
  ShowTickNumbers,
  ShowGrid,
  ShowArrows,
  ShowXYLabels,
  SameLengthAxes,
  KeepAxisCenter,
};

// Slider ranges: whole division counts 1-50 and units 1-100 per division.
// A field whose value falls outside leaves its slider where it was.
inline constexpr int DivSliderMin = 1, DivSliderMax = 50;
inline constexpr int UnitSliderMin = 1, UnitSliderMax = 100;

// The values the three size lists offer.
inline constexpr std::array<const char*, 7> AxisSizeChoices{"1", "2", "3", "4", "5", "6", "9"};

inline constexpr const char* InvalidCoordinatesText = "Invalid Coordinates Value!";

class AxisSetupModel {
 public:
  explicit AxisSetupModel(ViewSlice v);

  // The dialog's own fields, beside the live axis settings.
  struct Fields {
    std::array<int, 8> slider{5, 5, 5, 5, 1, 1, 1, 1};  // beside Div(0)-Div(7)
    bool divisionsKeepRange = true;                     // else "Keep same units"
    bool unitsKeepRange = true;                         // else "Keep same number of divisions"
    bool rangeKeepsDivisions = true;                    // else "Keep same units"
    bool preview3D = false;
    AxisSetupTab tab = AxisSetupTab::Center;
  };

  // Where the preview is drawn and who hears of it; the dialog sets them.
  Surface* preview = nullptr;
  std::function<void()> previewDrawn;
  // OK of a visible dialog redraws both main areas (InitBothAxis).
  std::function<void()> redrawBothAreas;

  const Fields& fields() const { return fields_; }
  bool visible() const { return visible_; }
  void setVisible(bool visible) { visible_ = visible; }

  // First use and after Default: units from the fields, snapshot of
  // entries 0-29, init().
  void Load();
  void init();
  // Every opening starts here, so Cancel knows what to put back.
  void InitForMode3D();

  void RefreshAxisPreview(bool force);

  // A field of the dialog took a new text (typing or the program).
  void SetDiv(int i, const std::string& text);
  void SetRangeText(int i, const std::string& text);
  void SetCenter(int axis, const std::string& text);
  void MoveSlider(int i, int value);
  // The spinner beside a centre (0-2) or range (0-5) field: the field's
  // number plus or minus one; a field without a number is left alone.
  void StepCenter(int axis, int delta);
  void StepRange(int i, int delta);

  void SetCheck(AxisCheck box, bool value);
  bool Check(AxisCheck box) const;
  void SetAxisColor(int k, Colour colour);
  void SetSizeCombo(int k, const std::string& text);
  void SetAxisFont(const FontSpec& font);
  void SetPreview3D(bool mode3d);
  void SetOption(bool Fields::*option, bool value);
  void SelectTab(AxisSetupTab tab) { fields_.tab = tab; }

  void updateRange();
  void updateDiv();
  void updateUnit();

  // OK: false after adding "Invalid Coordinates Value!" (the dialog stays
  // open).
  bool Ok(Faults& faults);
  // Puts back the view slice and the dialog's own fields exactly as they
  // were at the opening (or the last OK): a centre moved since the last OK
  // by Axis Center or a zoom stays, and so does the view the preview
  // derived over.
  void Cancel();
  void LoadCurrentAtt();
  // All fields back to their defaults, the loading steps again, the same tab.
  void Default();

  // "Center = (x,y,z)" for the centre label.
  std::string CenterLabelText() const;

 private:
  void DivChanged(int i);
  void CheckClicked(AxisCheck box);
  void SyncSlider(int i, const std::string& text);
  void WriteRange(int i, const std::string& text);
  // Reads the unit fields and gives the view their numbers.
  void TakeUnits();

  // What Cancel puts back.
  struct Opened {
    ViewState view;
    AxisSettings axis;
    AxisAttList axisAtt;
    RangeSettings range;
    Fields fields;
    std::string rememberedUnit;
  };
  void RememberForCancel();

  ViewSlice v_;
  Fields fields_;
  Opened opened_;
  bool visible_ = false;
  bool guard_ = false;
  bool sliderSync_ = false;
  std::string rememberedUnit_ = "1";
};

}  // namespace curvella
