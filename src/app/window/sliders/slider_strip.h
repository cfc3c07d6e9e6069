#pragma once
// The slider strip under the formula list (SliderStrip): one row per slider
// with its name, value, the slider itself (SliderBar(i)), Play/Pause
// (SliderPlay(i)), Save Animation (SliderSave(i)) and Remove
// (SliderRemove(i)). It shows what it is given
// and reports what the user does; the controller owns the sliders.
#include <QScrollArea>
#include <QString>
#include <vector>

class QLabel;
class QSlider;
class QToolButton;
class QVBoxLayout;

namespace curvella {

struct SliderRow {
  QString name;
  QString value;
  int lastStep = 0;
  int step = 0;
};

class SliderStrip : public QScrollArea {
  Q_OBJECT
 public:
  explicit SliderStrip(QWidget* parent = nullptr);

  // Replaces every row; the strip hides while there is none.
  void setRows(const std::vector<SliderRow>& rows);
  void showStep(int row, int step, const QString& value);
  void setPlaying(int row, bool playing);
  int rowCount() const { return static_cast<int>(rows_.size()); }
  QSlider* bar(int row) const { return rows_[static_cast<std::size_t>(row)].bar; }

 signals:
  void stepMoved(int row, int step);
  void released(int row);
  void playClicked(int row);
  void removeClicked(int row);
  void saveClicked(int row);

 private:
  struct Widgets {
    QWidget* frame;
    QLabel* value;
    QSlider* bar;
    QToolButton* play;
  };
  Widgets AddRow(int index, const SliderRow& row);
  void FitHeight();

  QWidget* content_;
  QVBoxLayout* layout_;
  std::vector<Widgets> rows_;
};

}  // namespace curvella
