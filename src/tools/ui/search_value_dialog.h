#pragma once
// "Search Value": the missing coordinate of a point on the first ticked
// equation, and moving the axis centre to that point. Made anew for each
// opening, with the 2D or 3D layout of the current drawing area.
#include <QDialog>

#include "tools/find_value.h"

class QLineEdit;

namespace curvella {

class Prompts;

class SearchValue : public QDialog {
  Q_OBJECT
 public:
  SearchValue(const SearchInputs& inputs, Prompts& prompts, QWidget* parent = nullptr);

 signals:
  // The axis centre was moved and the dialog closed: the window blinks the
  // centre marker, redraws the axes and runs the Draw command.
  void makeCenterRequested();

 private:
  void find();
  void makeCenter();

  SearchInputs in_;
  Prompts& prompts_;
  bool mode3d_;
  QLineEdit* box_[3];
};

}  // namespace curvella
