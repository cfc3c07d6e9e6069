#include "app/program_folders.h"

#include "app/window/help/help_topics.h"

namespace curvella {

ProgramFolders FindProgramFolders(const QString& programDir, const QString& documentsDir) {
  const QDir program(programDir);
  // A build tree or an unpacked folder carries its help beside the program.
  if (program.exists(QString::fromLatin1(HelpFolderName)))
    return {program, program, program.filePath("curvella_sound"), program.filePath("curvella_window.so")};
  // The relative paths come from the install layout the build was set up with.
  const QDir modules(QDir::cleanPath(program.filePath(QStringLiteral(CURVELLA_MODULES_FROM_PROGRAM))));
  return {QDir(QDir::cleanPath(program.filePath(QStringLiteral(CURVELLA_DATA_FROM_PROGRAM)))),
          QDir(QDir(documentsDir).filePath("Curvella")), modules.filePath("curvella_sound"),
          modules.filePath("curvella_window.so")};
}

}  // namespace curvella
