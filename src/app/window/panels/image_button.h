#pragma once
// A button drawn only by its pictures (normal, hover, pressed); the owner
// decides which one shows. A missing picture leaves the button blank.
#include <QAbstractButton>
#include <QPixmap>
#include <array>

#include "app/window/panels/menu_hover.h"

namespace curvella {

class ImageButton : public QAbstractButton {
  Q_OBJECT
 public:
  ImageButton(int index, QSize size, QWidget* parent = nullptr);

  int index() const { return index_; }
  void setPicture(ButtonLook look, const QPixmap& picture);
  void setLook(ButtonLook look);
  ButtonLook look() const { return look_; }
  QSize sizeHint() const override { return size_; }

 signals:
  void hovered(int index);
  void left(int index);
  void pressedDown(int index);
  void released(int index);

 protected:
  void paintEvent(QPaintEvent* event) override;
  void enterEvent(QEnterEvent* event) override;
  void leaveEvent(QEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;

 private:
  int index_;
  QSize size_;
  ButtonLook look_ = ButtonLook::Normal;
  std::array<QPixmap, 3> pictures_;
};

}  // namespace curvella
