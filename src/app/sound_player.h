#pragma once
// Plays the program's wave sounds without waiting for them; a missing
// file (or no audio device) is silent.
#include <QDir>
#include <QObject>
#include <map>

class QSoundEffect;

namespace curvella {

class SoundPlayer : public QObject {
  Q_OBJECT
 public:
  explicit SoundPlayer(QObject* parent = nullptr) : QObject(parent) {}
  void setFolder(const QDir& sounds) { folder_ = sounds; }
  void setMuted(bool muted) { muted_ = muted; }
  // "open.wav", "close.wav" or "type.wav".
  void Play(const QString& file);

 private:
  QDir folder_;
  bool muted_ = false;
  std::map<QString, QSoundEffect*> effects_;
};

}  // namespace curvella
