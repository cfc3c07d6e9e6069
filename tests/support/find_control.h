#pragma once
// A named control of a window, with a test failure when it is missing.
#include <QString>
#include <QWidget>
#include <gtest/gtest.h>

namespace curvella::testing {

template <typename T>
T* Find(QWidget& window, const QString& name) {
  T* w = window.findChild<T*>(name);
  EXPECT_NE(w, nullptr) << name.toStdString();
  return w;
}

}  // namespace curvella::testing
