#pragma once
// An equation file dropped anywhere on the window opens as File > Open
// opens it, its question first. The formula boxes and the note pad would
// take the file's name as text: the drag is the window's before it reaches
// them.
#include <QObject>
#include <QString>
#include <functional>

class QWidget;

namespace curvella {

class FileDrop : public QObject {
  Q_OBJECT
 public:
  FileDrop(QWidget& window, std::function<void(const QString& path)> open);
  ~FileDrop() override;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  QWidget& window_;
  std::function<void(const QString&)> open_;
};

}  // namespace curvella
