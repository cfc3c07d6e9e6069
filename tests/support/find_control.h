#pragma once
// A named control of a window, with a test failure when it is missing.
#include <gtest/gtest.h>
#include <QString>
#include <QWidget>

namespace curvella::testing {

template <typename T>
T* Find(QWidget& window, const QString& name) {
  T* w = window.findChild<T*>(name);
  EXPECT_NE(w, nullptr) << name.toStdString();
  return w;
}

}  // namespace curvella::testing
