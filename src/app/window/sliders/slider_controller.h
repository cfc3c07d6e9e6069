#pragma once
// Sliders on numbers of the formula boxes: attaching one from a box's
// pop-up menu, moving it (the number in the box is rewritten and the
// ticked boxes redrawn as one frame), playing it, removing it, and keeping
// each slider on its number while the user edits the box.
#include <QElapsedTimer>
#include <QObject>
#include <QTimer>
#include <array>
#include <functional>
#include <optional>

#include "document/number_slider.h"
#include "language/eq_slot.h"

class QWidget;

namespace curvella {

class FormulaList;
class SliderStrip;
struct Workspace;

class SliderController : public QObject {
  Q_OBJECT
 public:
  struct Window {
    // Draws the ticked boxes as a frame: the Draw button's pass without its
    // pauses and progress; false when it drew nothing.
    std::function<bool()> drawFrame;
    std::function<void(const QString&)> message;
    // True while undo puts a state back: box changes are not the user's.
    std::function<bool()> restoring;
    // "Save Animation..." of the slider.
    std::function<void(std::size_t)> saveAnimation;
  };
  SliderController(Workspace& ws, FormulaList& list, QWidget& window, Window hooks);
  ~SliderController() override;

  SliderStrip& strip() const { return *strip_; }

  // The Slider dialog for the number at position of box; OK attaches a
  // slider, or sets the one the number has.
  void OpenDialog(int box, std::size_t position);
  // False when no number is there (or the settings are not usable).
  bool Attach(int box, std::size_t position, const SliderSettings& settings);
  void Remove(std::size_t slider);
  // Writes step k of the slider into its box and draws the frame.
  void SetStep(std::size_t slider, int k);
  // The step the slider's number is nearest to.
  int CurrentStep(std::size_t slider) const;
  void Play(std::size_t slider);
  void Pause();
  bool playing() const { return playing_.has_value(); }
  // The strip and the remembered box texts follow the workspace's sliders
  // (after Open, New and undo).
  void Sync();
  // The document is about to be replaced: its sliders go without a word.
  void Forget();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void BoxEdited(int box);
  void Tick();
  void ShowStep(std::size_t slider);
  BoxText Chars(int box) const;
  std::optional<std::size_t> SliderOn(int box, const NumberSpan& span) const;

  Workspace& ws_;
  FormulaList& list_;
  QWidget& window_;
  Window hooks_;
  SliderStrip* strip_;
  std::array<BoxText, FormulaBoxCount> known_{};
  bool writing_ = false;
  std::optional<std::size_t> playing_;
  PlayStep playFrom_;
  long long stepsPlayed_ = 0;
  QElapsedTimer playClock_;
  QTimer playTimer_;
};

}  // namespace curvella
