/*
 * Stacks two arrow buttons without gaps and turns their clicks into one stepped signal.
 */
#include "platform/up_down.h"

#include <QToolButton>
#include <QVBoxLayout>

namespace curvella {

UpDown::UpDown(const QString& name, QWidget* parent) : QWidget(parent) {
  setObjectName(name);
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);
  for (const auto& [arrow, delta, buttonName] :
       {std::tuple{Qt::UpArrow, 1, "Up"}, std::tuple{Qt::DownArrow, -1, "Down"}}) {
    auto* b = new QToolButton(this);
    b->setObjectName(buttonName);
    b->setArrowType(arrow);
    b->setFixedSize(16, 11);
    // A button held down keeps clicking, so stepped is emitted repeatedly.
    b->setAutoRepeat(true);
    // Copies delta, since the loop's binding is gone when a click arrives.
    connect(b, &QToolButton::clicked, this, [this, delta = delta] { emit stepped(delta); });
    layout->addWidget(b);
  }
}

}  // namespace curvella
