#include "platform/sound_player.h"

#include <QFile>

namespace curvella {

// Without the audio module (or without an audio device) every sound is
// silent.
SoundPlayer::CreateSound SoundPlayer::Factory() {
  if (!moduleTried_) {
    moduleTried_ = true;
    module_.setFileName(moduleFile_);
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
