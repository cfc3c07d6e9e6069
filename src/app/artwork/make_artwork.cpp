// Writes the button pictures into icons/ and the wave sounds into sounds/
// under the folder given on the command line (the program folder).
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <cstdlib>
#include <iostream>

#include "app/artwork/icon_art.h"
#include "app/artwork/wave_art.h"
#include "app/window/panels/menu_table.h"

namespace {

bool WriteIcons(const QDir& icons) {
  using namespace curvella;
  bool ok = true;
  auto write = [&](std::string_view name, IconState state, std::string_view suffix, int size) {
    const QString file = icons.filePath(QString::fromUtf8(name.data(), name.size()) +
                                        QString::fromUtf8(suffix.data(), suffix.size()) + ".ico");
    // The save stands before "&& ok" so that it runs even after a failure: the remaining files are
    // still written and the result stays false.
    ok = IconPicture(name, state, size).save(file, "ICO") && ok;
  };
  // LastIconFileButton is itself included; each of these buttons gets three files.
  for (int b = 0; b <= LastIconFileButton; ++b) {
    write(MenuButtons[b].icon, IconState::Normal, "_u", MenuIconSize);
    write(MenuButtons[b].icon, IconState::Hover, "_m", MenuIconSize);
    write(MenuButtons[b].icon, IconState::Pressed, "_d", MenuIconSize);
  }
  for (const auto& top : TopButtons) {
    write(top.icon, IconState::Normal, "_u", TopIconSize);
    // Here "_d" holds the hover picture, while for the menu buttons above it holds the pressed
    // one.
    write(top.icon, IconState::Hover, "_d", TopIconSize);
  }
  return ok;
}

bool WriteSounds(const QDir& sounds) {
  bool ok = true;
  for (const char* name : {"open", "close", "type"}) {
    const auto bytes = curvella::WaveSound(name);
    QFile file(sounds.filePath(QString(name) + ".wav"));
    // A short write counts as a failure too; as with the icons, ok comes last so that every sound
    // is tried.
    ok = file.open(QIODevice::WriteOnly) &&
         file.write(reinterpret_cast<const char*>(bytes.data()), static_cast<qint64>(bytes.size())) ==
             static_cast<qint64>(bytes.size()) &&
         ok;
  }
  return ok;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::cerr << "usage: make_artwork PROGRAM_FOLDER\n";
    return 2;
  }
  // Has to be set before the application is constructed, which picks its platform then; a value
  // already set is respected.
  if (std::getenv("QT_QPA_PLATFORM") == nullptr) setenv("QT_QPA_PLATFORM", "offscreen", 1);
  QGuiApplication app(argc, argv);
  QDir root(QString::fromLocal8Bit(argv[1]));
  if (!root.mkpath("icons") || !root.mkpath("sounds")) return 1;
  // The sounds are written only if every icon was saved.
  const bool ok = WriteIcons(QDir(root.filePath("icons"))) && WriteSounds(QDir(root.filePath("sounds")));
  return ok ? 0 : 1;
}
