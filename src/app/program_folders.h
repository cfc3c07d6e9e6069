#pragma once
// Where the program finds its pictures, sounds and help, and where it keeps
// the user's equation files and pictures: beside the program in a build or
// an unpacked folder, in the system's shared and user folders once installed.
#include <QDir>
#include <QString>

namespace curvella {

struct ProgramFolders {
  QDir data;             // icons/, sounds/, help/
  QDir user;             // Doc/, ScreenShots/, printed PDFs
  QString soundModule;   // the audio module's file, without its suffix
  QString windowModule;  // the window's module file
};

// programDir: the folder of the running program; documentsDir: the user's
// documents folder, used only when the program is installed.
ProgramFolders FindProgramFolders(const QString& programDir, const QString& documentsDir);

}  // namespace curvella
