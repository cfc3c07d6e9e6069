/*
 * Sends simulated mouse input to a plain widget and checks, through a target that logs each call
 * as text, which handlers the bridge calls and in what order.
 */
#include "view/ui/pointer_bridge.h"

#include <gtest/gtest.h>

#include <QTest>
#include <QWidget>
#include <string>
#include <vector>

#include "view/pointer_target.h"

namespace curvella {
namespace {

struct EventLog : PointerTarget {
  void MouseDown(int b, double, double) override { log.push_back("down" + std::to_string(b)); }
  void MouseMove(int b, double, double) override { log.push_back("move" + std::to_string(b)); }
  void MouseUp(int b, double, double) override { log.push_back("up" + std::to_string(b)); }
  void Click() override { log.push_back("click"); }
  void DoubleClick() override { log.push_back("double"); }
  std::vector<std::string> log;
};

TEST(PointerBridge, ClickAndDoubleClickArriveInTheHandlersOrder) {
  QWidget area;
  area.resize(200, 100);
  area.show();
  EventLog target;
  PointerBridge bridge(&area, target);
  QTest::mouseClick(&area, Qt::RightButton, {}, QPoint(10, 10));
  // Button 2 is the right button here. It produces a press and a release but no click entry,
  // unlike the left button below.
  EXPECT_EQ(target.log, (std::vector<std::string>{"down2", "up2"}));
  // Cleared so that the next comparison covers the left-button sequence alone.
  target.log.clear();
  QTest::mouseClick(&area, Qt::LeftButton, {}, QPoint(10, 10));
  QTest::mouseDClick(&area, Qt::LeftButton, {}, QPoint(10, 10));
  QTest::mouseRelease(&area, Qt::LeftButton, {}, QPoint(10, 10));
  EXPECT_EQ(target.log, (std::vector<std::string>{"down1", "up1", "click", "double", "up1"}));
}

}  // namespace
}  // namespace curvella
