#include "app/sound_player.h"

#include <QCoreApplication>
#include <QFile>

namespace curvella {

// The audio module sits beside the program; without it (or without an audio
// device) every sound is silent.
SoundPlayer::CreateSound SoundPlayer::Factory() {
  if (!moduleTried_) {
    moduleTried_ = true;
    module_.setFileName(QCoreApplication::applicationDirPath() + "/curvella_sound");
    if (module_.load()) create_ = reinterpret_cast<CreateSound>(module_.resolve("CurvellaCreateSound"));
  }
  return create_;
}

void SoundPlayer::Play(const QString& file) {
  if (muted_) return;
  const QString path = folder_.filePath(file);
  if (!QFile::exists(path)) return;
  QObject*& effect = effects_[file];
  if (!effect) {
    const CreateSound create = Factory();
    if (!create) return;
    effect = create(path.toUtf8().constData(), this);
  }
  QMetaObject::invokeMethod(effect, "play");
}

}  // namespace curvella
