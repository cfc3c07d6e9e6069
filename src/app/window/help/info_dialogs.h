#pragma once
// The About and Contact windows: the program name with its version and a
// few lines of text.
#include <QDialog>

namespace curvella {

// objectName frmAbout; the label "VersionLabel" reads "Curvella " + version.
QDialog* MakeAboutDialog(const QString& versionText, QWidget* parent);
// objectName frmContact, with the same version label.
QDialog* MakeContactDialog(const QString& versionText, QWidget* parent);

}  // namespace curvella
