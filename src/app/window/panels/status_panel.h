#pragma once
// The information panel (InfoFrame): axis centre, zoom factor, division
// and speed lines, the speed lamps, and the progress bar Perc with its
// label Digital.
#include <QFrame>
#include <QTimer>
#include <array>

#include "base/colour.h"

class QLabel;

namespace curvella {

struct SpeedLampColours;

struct Workspace;

// The progress bar: a green bar growing from the left.
class ProgressBar : public QWidget {
  Q_OBJECT
 public:
  explicit ProgressBar(QWidget* parent = nullptr);
  void setProgress(double fraction, Colour colour);
  double fraction() const { return fraction_; }

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  double fraction_ = 0;
  Colour colour_ = 0;
};

class StatusPanel : public QFrame {
  Q_OBJECT
 public:
  explicit StatusPanel(QWidget* parent = nullptr);

  // Writes the view lines whose text changed and starts their fades; the
  // centre takes the form of the area the user sees.
  void UpdateStatus(const Workspace& ws, bool tab3D);
  void ShowSpeed(double speed);
  void StartFade(int line);

  QLabel* info(int line) const;
  QWidget* lamp(int i) const { return lamps_[i]; }
  ProgressBar* perc() const { return perc_; }
  QLabel* digital() const { return digital_; }

 private:
  // Fading lines: axis centre, zoom factor, each division.
  static constexpr std::array<int, 3> FadeLines{0, 1, 3};
  void FadeTick(int k);
  void SetLine(int k, const std::string& text);
  void LightLamps(const SpeedLampColours& colours);

  std::array<QLabel*, 5> info_{};
  std::array<QWidget*, 3> lamps_{};
  std::array<QTimer, 3> fadeTimers_;
  std::array<int, 3> fadeCounters_{};
  ProgressBar* perc_;
  QLabel* digital_;
};

}  // namespace curvella
