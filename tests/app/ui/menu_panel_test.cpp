#include "app/menu_panel.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QMouseEvent>

#include "app/image_button.h"

namespace curvella {
namespace {

// A pointer move over a button reaches the button only; passed on to its
// row it would undo the hover look at once.
TEST(MenuPanel, MovingOverAButtonShowsItsHintAndHoverLook) {
  MenuPanel panel;
  panel.show();
  auto* button = panel.findChild<ImageButton*>("MenuButton(2)");
  ASSERT_NE(button, nullptr);
  const QPointF at(5, 5);
  QMouseEvent move(QEvent::MouseMove, at, button->mapToGlobal(at), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
  QApplication::sendEvent(button, &move);
  EXPECT_EQ(panel.findChild<QLabel*>("HintLine")->text(), "SAVE current file");
  EXPECT_EQ(button->look(), ButtonLook::Hover);
}

}  // namespace
}  // namespace curvella
