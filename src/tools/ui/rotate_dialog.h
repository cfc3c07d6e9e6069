#pragma once
// "Rotate": the transformation from an angle around z and one around y,
// picked on two dials or typed. Hidden, not discarded, between uses.
#include <QDialog>

class QLineEdit;

namespace curvella {

class Prompts;
struct EquationTable;
struct TransformState;
struct ViewState;
class RotateDial;

class RotateDialog : public QDialog {
  Q_OBJECT
 public:
  RotateDialog(TransformState& transform, const ViewState& view, const EquationTable& equations, Prompts& prompts,
               QWidget* parent = nullptr);

 signals:
  void helpRequested(const QString& keyword);
  // OK changed the matrix while an equation is ticked: run the Draw button's action.
  void drawRequested();

 public slots:
  void reject() override;  // Cancel and the Escape key

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void ok();
  void setDefault();
  void updateNeedle(int i);

  TransformState& transform_;
  const ViewState& view_;
  const EquationTable& equations_;
  Prompts& prompts_;
  QLineEdit* text_[2];
  RotateDial* dial_[2];
  QString saved_[2];
};

}  // namespace curvella
