#include "app/sound_player.h"

#include <QSoundEffect>
#include <QUrl>

namespace curvella {

void SoundPlayer::Play(const QString& file) {
  if (muted_) return;
  const QString path = folder_.filePath(file);
  if (!QFile::exists(path)) return;
  QSoundEffect*& effect = effects_[file];
  if (!effect) {
    effect = new QSoundEffect(this);
    effect->setSource(QUrl::fromLocalFile(path));
  }
  effect->play();
}

}  // namespace curvella
