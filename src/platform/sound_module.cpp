// Built as a separate module that the program loads on its first sound, so
// the audio libraries never slow down a start (or `curvella render`).
#include <QSoundEffect>
#include <QUrl>

extern "C" Q_DECL_EXPORT QObject* CurvellaCreateSound(const char* utf8Path, QObject* parent) {
  auto* effect = new QSoundEffect(parent);
  effect->setSource(QUrl::fromLocalFile(QString::fromUtf8(utf8Path)));
  return effect;
}
