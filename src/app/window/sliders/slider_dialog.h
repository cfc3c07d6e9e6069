#pragma once
// The Slider dialog (SliderDialog): minimum (SliderMin), maximum
// (SliderMax), step (SliderStep), playing speed in steps per second
// (SliderSpeed) and what happens at the ends (SliderEnds). OK keeps the
// dialog open with a message while a field does not read as it must.
#include <QDialog>
#include <optional>

#include "document/slider_settings.h"

class QComboBox;
class QLineEdit;

namespace curvella {

class Prompts;

inline constexpr const char* SliderDialogTitle = "Slider";
inline constexpr const char* BadSliderSettingsText =
    "The minimum must be below the maximum, the step positive and at most 100000 steps between them, and the "
    "speed above 0 and at most 1000 steps per second!";

class SliderDialog : public QDialog {
  Q_OBJECT
 public:
  SliderDialog(Prompts& prompts, QWidget* parent = nullptr);

  void setSettings(const SliderSettings& settings);
  // What OK accepted.
  SliderSettings settings() const { return accepted_; }

 private:
  std::optional<SliderSettings> Read() const;
  void Confirm();

  Prompts& prompts_;
  QLineEdit* min_;
  QLineEdit* max_;
  QLineEdit* step_;
  QLineEdit* speed_;
  QComboBox* ends_;
  SliderSettings accepted_;
};

}  // namespace curvella
