#pragma once
// A clickable colour box; crossed from corner to corner when its colour is
// not in use.
#include <QAbstractButton>

#include "base/colour.h"

namespace curvella {

class ColourSwatch : public QAbstractButton {
  Q_OBJECT
 public:
  explicit ColourSwatch(const QString& name, QWidget* parent = nullptr);

  Colour colour() const { return colour_; }
  bool crossed() const { return crossed_; }
  void setColour(Colour colour);
  void setCrossed(bool crossed);
  QSize sizeHint() const override { return {36, 20}; }

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  Colour colour_ = 0;
  bool crossed_ = false;
};

}  // namespace curvella
