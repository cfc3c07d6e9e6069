#pragma once
// "Matrix 2D" and "Matrix 3D": the transformation shown for row vectors
// and changed by multiplying or adding typed matrices. Hidden, not
// discarded, between uses, so the boxes and the saved copy persist.
#include <QDialog>
#include <memory>

class QLabel;
class QLineEdit;

namespace curvella {

class Prompts;
struct TransformState;
class MatrixEditor;

class MatrixDialog : public QDialog {
  Q_OBJECT
 public:
  // dim 2 or 3.
  MatrixDialog(TransformState& transform, Prompts& prompts, int dim, QWidget* parent = nullptr);
  ~MatrixDialog() override;

 signals:
  void helpRequested(const QString& keyword);

 public slots:
  void reject() override;  // Cancel and the Escape key

 private:
  void multiply(bool add);
  void showMatrix();

  std::unique_ptr<MatrixEditor> editor_;
  Prompts& prompts_;
  int dim_;
  QLabel* shown_[9] = {};
  QLineEdit* typed_[9] = {};
};

}  // namespace curvella
