#pragma once
// Plays the program's wave sounds without waiting for them; a missing
// file (or no audio device) is silent.
#include <QDir>
#include <QLibrary>
#include <QObject>
#include <map>

namespace curvella {

class SoundPlayer : public QObject {
  Q_OBJECT
 public:
  explicit SoundPlayer(QObject* parent = nullptr) : QObject(parent) {}
  void setFolder(const QDir& sounds) { folder_ = sounds; }
  // The audio module's file, without its suffix.
  void setModule(const QString& file) { moduleFile_ = file; }
  void setMuted(bool muted) { muted_ = muted; }
  // "open.wav", "close.wav" or "type.wav".
  void Play(const QString& file);

 private:
  using CreateSound = QObject* (*)(const char*, QObject*);
  CreateSound Factory();

  QDir folder_;
  bool muted_ = false;
  QString moduleFile_;
  QLibrary module_;
  bool moduleTried_ = false;
  CreateSound create_ = nullptr;
  std::map<QString, QObject*> effects_;
};

}  // namespace curvella
