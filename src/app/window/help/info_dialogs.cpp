/*
 * Builds the small About and Contact dialogs. Both go through one helper and differ only in object
 * name, caption and body text, so a change to the layout affects both. They are returned without
 * being shown.
 */
#include "app/window/help/info_dialogs.h"

#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace curvella {

namespace {

// The labels, the button and the layout belong to the dialog and go with it. The dialog belongs to
// parent; with a null parent the caller must delete it.
QDialog* MakeInfoDialog(const QString& name, const QString& caption, const QString& versionText, const QString& body,
                        QWidget* parent) {
  auto* dialog = new QDialog(parent);
  dialog->setObjectName(name);
  dialog->setWindowTitle(caption);
  auto* title = new QLabel("Curvella " + versionText, dialog);
  title->setObjectName("VersionLabel");
  title->setStyleSheet("font: bold 13pt 'DejaVu Sans'; color: rgb(0, 50, 120);");
  auto* text = new QLabel(body, dialog);
  text->setObjectName("InfoText");
  text->setWordWrap(true);
  auto* ok = new QPushButton("OK", dialog);
  // Lets Enter close the dialog as a click on OK does.
  ok->setDefault(true);
  QObject::connect(ok, &QPushButton::clicked, dialog, &QDialog::accept);
  auto* layout = new QVBoxLayout(dialog);
  layout->addWidget(title, 0, Qt::AlignHCenter);
  layout->addWidget(text);
  layout->addWidget(ok, 0, Qt::AlignHCenter);
  // The size does not follow the text: a longer body still has to fit into 320 by 170 pixels along
  // with the title and the button.
  dialog->setFixedSize(320, 170);
  return dialog;
}

}  // namespace

QDialog* MakeAboutDialog(const QString& versionText, QWidget* parent) {
  return MakeInfoDialog("frmAbout", "About Curvella", versionText,
                        "A graphing calculator for equations in x, y and z: curves, surfaces, "
                        "tables of points and the tools to study them.",
                        parent);
}

QDialog* MakeContactDialog(const QString& versionText, QWidget* parent) {
  return MakeInfoDialog("frmContact", "Contact", versionText,
                        "Questions, faults and ideas are welcome: please write to the makers of "
                        "Curvella and name the version shown above.",
                        parent);
}

}  // namespace curvella
