#pragma once
// The equation keyboard (EquPanel): a calculator pad with its own display
// (Screen) that mirrors the current formula box.
#include <QDialog>
#include <QPointer>

#include "editor/ui/formula_box.h"

class QFrame;
class QGridLayout;
class QPushButton;

namespace curvella {

// The keyboard's display: a formula box with the keyboard's typing rules.
class KeyboardScreen : public FormulaBox {
  Q_OBJECT
 public:
  explicit KeyboardScreen(QWidget* parent = nullptr);

  int pendingKeys() const { return pending_; }
  // Caret at the end, typing at the base line.
  void MoveToEnd();
  // Outside power mode the next character is typed in the normal font.
  void ResetInsertionFont();

 protected:
  void keyPressEvent(QKeyEvent* event) override;

 private:
  void typeKey(QKeyEvent* event);

  int pending_ = 0;  // letters still to arrive from the name completion
};

class EquPanel : public QDialog {
  Q_OBJECT
 public:
  explicit EquPanel(QWidget* parent = nullptr);

  // Hides the power frame and copies the box into the display, caret at
  // the end; from then on every change of the display goes to the box.
  void init(FormulaBox* box);

  KeyboardScreen* screen() const { return screen_; }
  bool powerFrameShown() const { return powerFrameShown_; }

 private:
  void BuildRows();
  QPushButton* AddButton(const QString& caption, const QString& name, const QColor& colour, int row, int column,
                         int span = 1);
  void InsertCaption(const QString& caption);
  void FeedKey(int key, const QString& text);
  void Mirror();
  void ShowPowerFrame(bool shown);

  KeyboardScreen* screen_;
  QGridLayout* grid_ = nullptr;
  QFrame* shape1_ = nullptr;
  QPointer<FormulaBox> box_;
  bool loading_ = false;
  bool powerFrameShown_ = false;
};

}  // namespace curvella
