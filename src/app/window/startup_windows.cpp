/*
 * Two small start-up dialogs. The splash paints its own background of curves and lets its child
 * labels draw over it, while the warning reports a small screen and records the user's wish not to
 * see it again as a marker file.
 */
#include "app/window/startup_windows.h"

#include <QCheckBox>
#include <QFile>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>
#include <QVBoxLayout>
#include <cmath>

namespace curvella {

Splash::Splash(const QString& versionText, QWidget* parent) : QDialog(parent, Qt::Dialog | Qt::FramelessWindowHint) {
  setObjectName("frmSplash");
  setFixedSize(420, 240);
  auto* layout = new QVBoxLayout(this);
  // The stretch takes up the free height and pushes both labels to the bottom, clear of the name
  // painted at the top.
  layout->addStretch();
  const char* style = "color: rgb(128, 255, 255); font-weight: bold;";
  auto* version = new QLabel("Version " + versionText, this);
  version->setObjectName("lblVersion");
  version->setStyleSheet(style);
  auto* legal = new QLabel("Copyright (C) the Curvella developers", this);
  legal->setObjectName("lblCopyright");
  legal->setStyleSheet(style);
  layout->addWidget(version);
  layout->addWidget(legal);
}

// The splash picture: a few curves on black under the name.
void Splash::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.setRenderHint(QPainter::Antialiasing);
  p.fillRect(rect(), Qt::black);
  const QColor colours[] = {QColor(0, 160, 255), QColor(255, 80, 80), QColor(80, 220, 80)};
  for (int k = 0; k < 3; ++k) {
    QPainterPath path;
    for (int x = 0; x <= width(); x += 4) {
      // Each later curve is flatter, longer and shifted by one radian: the first swings 40 pixels
      // about the middle with a period of about 188, the third 20 pixels with a period of about
      // 339.
      const double y = height() / 2.0 - (40 - 10 * k) * std::sin(x / (30.0 + 12 * k) + k);
      // The first point, x = 0, opens the path; the others extend it. Steps of 4 end exactly on
      // the width of 420.
      x ? path.lineTo(x, y) : path.moveTo(x, y);
    }
    p.setPen(QPen(colours[k], 2));
    p.drawPath(path);
  }
  QFont f("DejaVu Sans", 28, QFont::Bold);
  p.setFont(f);
  p.setPen(Qt::white);
  p.drawText(rect().adjusted(0, 20, 0, 0), Qt::AlignHCenter | Qt::AlignTop, "Curvella");
}

ResWarn::ResWarn(QWidget* parent) : QDialog(parent) {
  setObjectName("ResWarn");
  setWindowTitle("Resulution Warning");
  auto* layout = new QVBoxLayout(this);
  auto* text = new QLabel(
      "The recommended resolution for Curvella II is 800 X 600 or more, which is not currently the resolution of "
      "your screen! If you do not want to see this message again please checkmark the check box below.",
      this);
  text->setWordWrap(true);
  check_ = new QCheckBox("Don't show this message again", this);
  check_->setObjectName("Check1");
  auto* ok = new QPushButton("OK", this);
  ok->setObjectName("OKButton");
  ok->setDefault(true);
  layout->addWidget(text);
  layout->addWidget(check_);
  layout->addWidget(ok, 0, Qt::AlignRight);
  connect(ok, &QPushButton::clicked, this, &ResWarn::Ok);
}

void ResWarn::Ok() {
  if (check_->isChecked()) {
    QFile marker(ResWarnMarker);
    // Opening for writing creates the file, and nothing needs to be written, since its presence is
    // the message. The destructor closes it. Leaving the dialog with Escape does not pass through
    // here, so a tick is then not recorded.
    marker.open(QIODevice::WriteOnly);
  }
  accept();
}

}  // namespace curvella
