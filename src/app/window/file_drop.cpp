#include "app/window/file_drop.h"

#include <QApplication>
#include <QDropEvent>
#include <QMimeData>
#include <QUrl>
#include <optional>
#include <string>
#include <vector>

#include "document/file_commands.h"

namespace curvella {

namespace {

std::optional<QString> DroppedFile(const QMimeData* data) {
  if (!data || !data->hasUrls()) return std::nullopt;
  std::vector<std::string> paths;
  for (const QUrl& url : data->urls()) paths.push_back(url.toLocalFile().toStdString());
  const std::optional<std::string> file = DroppedEquationFile(paths);
  if (!file) return std::nullopt;
  return QString::fromStdString(*file);
}

}  // namespace

FileDrop::FileDrop(QWidget& window, std::function<void(const QString& path)> open)
    : window_(window), open_(std::move(open)) {
  // Where no child takes drops, the window itself is the target.
  window_.setAcceptDrops(true);
  qApp->installEventFilter(this);
}

FileDrop::~FileDrop() { qApp->removeEventFilter(this); }

bool FileDrop::eventFilter(QObject* watched, QEvent* event) {
  const QEvent::Type type = event->type();
  if (type != QEvent::DragEnter && type != QEvent::DragMove && type != QEvent::Drop) return false;
  if (!watched->isWidgetType() || static_cast<QWidget*>(watched)->window() != &window_) return false;
  auto* drop = static_cast<QDropEvent*>(event);
  const std::optional<QString> file = DroppedFile(drop->mimeData());
  if (!file) return false;
  drop->acceptProposedAction();
  // Open asks its question in a dialog of its own, which must not run
  // inside the drag.
  if (type == QEvent::Drop)
    QMetaObject::invokeMethod(
        this, [this, path = *file] { open_(path); }, Qt::QueuedConnection);
  return true;
}

}  // namespace curvella
