#pragma once
// The splash (frmSplash) and the small-screen warning (ResWarn).
#include <QDialog>

class QCheckBox;

namespace curvella {

class Splash : public QDialog {
  Q_OBJECT
 public:
  Splash(const QString& versionText, QWidget* parent = nullptr);

 protected:
  void paintEvent(QPaintEvent* event) override;
};

inline constexpr const char* ResWarnMarker = "ResWarn.dat";

// Narrower than 800 pixels (12000 units) without the marker: warn.
inline bool ResolutionWarningDue(double screenWidthTwips, bool dontShowTicked, bool markerReadable) {
  return screenWidthTwips < 12000 && !dontShowTicked && !markerReadable;
}

class ResWarn : public QDialog {
  Q_OBJECT
 public:
  explicit ResWarn(QWidget* parent = nullptr);

 private:
  // OK: a ticked box leaves the marker in the current directory.
  void Ok();
  QCheckBox* check_;
};

}  // namespace curvella
