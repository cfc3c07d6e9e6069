/*
 * Ties sliders to numbers inside the formula boxes and keeps box text, slider list and strip in
 * step. A move of a bar or a playing tick ends in SetStep, which rewrites the number, shows it in
 * the strip and draws a frame. Typing ends in BoxEdited, which compares the box with its
 * remembered text in known_ to move each slider's span or drop the slider. A slider is named by
 * its index in ws_.sliders, which is also its row in the strip, so changes to the list must be
 * followed by Sync.
 */
#include "app/window/sliders/slider_controller.h"

#include <QApplication>
#include <QKeyEvent>
#include <QPointer>
#include <cmath>

#include "app/window/sliders/slider_dialog.h"
#include "app/window/sliders/slider_strip.h"
#include "app/workspace.h"
#include "document/slider_document.h"
#include "editor/ui/formula_box.h"
#include "editor/ui/formula_list.h"

namespace curvella {

namespace {

QString RemovedText(const std::string& name) {
  return QString::fromStdString("The slider " + name + " was removed: its number is no longer in the box.");
}

}  // namespace

SliderController::SliderController(Workspace& ws, FormulaList& list, QWidget& window, Window hooks)
    : ws_(ws), list_(list), window_(window), hooks_(std::move(hooks)), strip_(new SliderStrip) {
  list_.insertPanelWidget(strip_);
  for (int k = 0; k < FormulaBoxCount; ++k) {
    FormulaBox* box = list_.box(k);
    connect(box, &QTextEdit::textChanged, this, [this, k] { BoxEdited(k); });
    connect(box, &FormulaBox::sliderRequested, this, &SliderController::OpenDialog);
  }
  connect(&list_, &FormulaList::stopDrawingRequested, this, &SliderController::Pause);
  connect(strip_, &SliderStrip::stepMoved, this, [this](int row, int k) { SetStep(static_cast<std::size_t>(row), k); });
  connect(strip_, &SliderStrip::playClicked, this, [this](int row) {
    // Compared before Pause, which clears playing_. A click on the playing row thus only pauses,
    // while a click on another row switches to it.
    const bool same = playing_ == static_cast<std::size_t>(row);
    Pause();
    if (!same) Play(static_cast<std::size_t>(row));
  });
  connect(strip_, &SliderStrip::removeClicked, this, [this](int row) { Remove(static_cast<std::size_t>(row)); });
  connect(strip_, &SliderStrip::saveClicked, this, [this](int row) {
    Pause();
    hooks_.saveAnimation(static_cast<std::size_t>(row));
  });
  playTimer_.setTimerType(Qt::PreciseTimer);
  connect(&playTimer_, &QTimer::timeout, this, &SliderController::Tick);
  qApp->installEventFilter(this);
}

SliderController::~SliderController() { qApp->removeEventFilter(this); }

BoxText SliderController::Chars(int box) const { return list_.box(box)->formulaChars(); }

// Esc anywhere in the window stops playing; the key goes on to do its own.
bool SliderController::eventFilter(QObject* watched, QEvent* event) {
  // The filter sits on the application and sees the events of all its widgets, so the cheap test
  // for playing comes first. The widget test makes the cast below valid.
  if (!playing_ || event->type() != QEvent::KeyPress || !watched->isWidgetType()) return false;
  if (static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape && static_cast<QWidget*>(watched)->window() == &window_)
    Pause();
  return false;
}

void SliderController::OpenDialog(int box, std::size_t position) {
  const auto span = NumberAt(Chars(box), position);
  if (!span) return;
  QPointer<SliderDialog> dialog = new SliderDialog(ws_.prompts, &window_);
  dialog->setAttribute(Qt::WA_DeleteOnClose);
  dialog->setWindowModality(Qt::ApplicationModal);
  const auto held = SliderOn(box, *span);
  dialog->setSettings(held ? ws_.sliders[*held].settings : DefaultSettings(SpanValue(Chars(box), *span)));
  // The dialog is shown without blocking, so the answer arrives here later. Attach gets the
  // position rather than the span and looks the number up again in the text of that moment.
  connect(dialog, &QDialog::accepted, this, [this, dialog, box, position] {
    if (dialog) Attach(box, position, dialog->settings());
  });
  dialog->show();
}

bool SliderController::Attach(int box, std::size_t position, const SliderSettings& settings) {
  if (!SettingsUsable(settings) || ws_.equations.boxes[static_cast<std::size_t>(box)].equation.EqType == EqTable)
    return false;
  const BoxText chars = Chars(box);
  const auto span = NumberAt(chars, position);
  if (!span) return false;
  // A number carries at most one slider through here: a second Attach on the same span replaces
  // the settings instead of adding a row.
  if (const auto held = SliderOn(box, *span))
    ws_.sliders[*held].settings = settings;
  else
    ws_.sliders.push_back({box, *span, settings});
  Sync();
  return true;
}

std::optional<std::size_t> SliderController::SliderOn(int box, const NumberSpan& span) const {
  for (std::size_t i = 0; i < ws_.sliders.size(); ++i)
    if (ws_.sliders[i].box == box && ws_.sliders[i].span == span) return i;
  return std::nullopt;
}

void SliderController::Remove(std::size_t slider) {
  if (slider >= ws_.sliders.size()) return;
  // Pause comes before the erase because playing_ is an index, which would otherwise point at
  // another slider or past the end.
  Pause();
  ws_.sliders.erase(ws_.sliders.begin() + static_cast<std::ptrdiff_t>(slider));
  Sync();
}

int SliderController::CurrentStep(std::size_t slider) const {
  const NumberSlider& s = ws_.sliders[slider];
  return NearestStep(s.settings, SpanValue(Chars(s.box), s.span));
}

void SliderController::SetStep(std::size_t slider, int k) {
  if (slider >= ws_.sliders.size()) return;
  const NumberSlider& s = ws_.sliders[slider];
  const BoxText chars = ApplySliderValue(ws_.sliders, slider, Chars(s.box), StepValue(s.settings, k));
  // setBoxChars can raise textChanged; the flag keeps BoxEdited from taking this write for the
  // user's typing. As BoxEdited then does nothing, known_ is set by hand below, or the next real
  // edit would be compared with an outdated text.
  writing_ = true;
  list_.box(s.box)->setBoxChars(chars);
  writing_ = false;
  known_[static_cast<std::size_t>(s.box)] = chars;
  ShowStep(slider);
  if (!hooks_.drawFrame()) Pause();
}

void SliderController::ShowStep(std::size_t slider) {
  const NumberSlider& s = ws_.sliders[slider];
  const BoxText chars = Chars(s.box);
  const double value = SpanValue(chars, s.span);
  // The value is read back from the box, so the strip shows the number as written there, which may
  // lie between two steps.
  strip_->showStep(static_cast<int>(slider), NearestStep(s.settings, value), QString::fromStdString(ValueText(value)));
}

void SliderController::Play(std::size_t slider) {
  if (slider >= ws_.sliders.size()) return;
  const SliderSettings& s = ws_.sliders[slider].settings;
  int k = CurrentStep(slider);
  // A slider that plays once starts over from its end.
  if (s.ends == SliderEnds::Once && k >= LastStep(s)) k = 0;
  // Set before the first frame so that a failed draw in SetStep can cancel playing through Pause;
  // the test after SetStep catches that.
  playing_ = slider;
  playFrom_ = {k, 1};
  stepsPlayed_ = 0;
  strip_->setPlaying(static_cast<int>(slider), true);
  SetStep(slider, k);
  if (!playing_) return;
  // The clock starts after the first frame, so the time spent drawing it does not count. At 30
  // steps per second the timer fires every 33 ms, and never more often than every 1 ms.
  playClock_.start();
  playTimer_.start(std::max(1, static_cast<int>(std::lround(1000 / s.speed))));
}

void SliderController::Pause() {
  if (!playing_) return;
  playTimer_.stop();
  // Sync also calls this after the list has changed, when the index may already be past its end.
  if (*playing_ < ws_.sliders.size()) strip_->setPlaying(static_cast<int>(*playing_), false);
  playing_.reset();
}

// The step is the one due by the clock: a frame that took longer than a
// step is followed by the value due now, never by the ones it missed.
void SliderController::Tick() {
  if (!playing_ || *playing_ >= ws_.sliders.size()) return Pause();
  // A tick during a running draw is dropped without being counted in stepsPlayed_, so a later tick
  // makes up for it.
  if (ws_.draw.pass != PassState::Idle) return;
  const std::size_t slider = *playing_;
  const SliderSettings& s = ws_.sliders[slider].settings;
  // Steps due since the start: at 20 steps per second, 170 ms give floor(3.4) = 3. With
  // stepsPlayed_ at 1, the slider then moves on by 2 steps in one frame.
  const auto due = static_cast<long long>(std::floor(playClock_.elapsed() * s.speed / 1000.0));
  if (due <= stepsPlayed_) return;
  const auto next = NextPlayStep(s, playFrom_, static_cast<int>(due - stepsPlayed_));
  if (!next) return Pause();
  stepsPlayed_ = due;
  playFrom_ = *next;
  SetStep(slider, next->k);
  if (s.ends == SliderEnds::Once && next->k >= LastStep(s)) Pause();
}

void SliderController::BoxEdited(int box) {
  if (writing_) return;
  const BoxText now = Chars(box);
  BoxText& before = known_[static_cast<std::size_t>(box)];
  // While undo restores a state, spans are not followed; only the text is remembered.
  if (hooks_.restoring()) {
    before = now;
    return;
  }
  bool removed = false;
  for (std::size_t i = 0; i < ws_.sliders.size();) {
    NumberSlider& s = ws_.sliders[i];
    if (s.box != box) {
      ++i;
      continue;
    }
    const bool equation = ws_.equations.boxes[static_cast<std::size_t>(box)].equation.EqType != EqTable;
    // FollowEdit finds the span's place in the new text. Without a result, or when the box has
    // become a table, the slider is removed, and i stays put because the next slider moves into
    // its place.
    if (const auto span = equation ? FollowEdit(s.span, before, now) : std::nullopt) {
      s.span = *span;
      ++i;
      continue;
    }
    if (playing_ == i) Pause();
    // The name comes from the old text, which the slider's span still fits, and is built before
    // the erase ends the life of s.
    hooks_.message(RemovedText(SliderName(s, before)));
    ws_.sliders.erase(ws_.sliders.begin() + static_cast<std::ptrdiff_t>(i));
    removed = true;
  }
  before = now;
  if (removed) Sync();
}

void SliderController::Forget() {
  Pause();
  ws_.sliders.clear();
  Sync();
}

void SliderController::Sync() {
  Pause();
  // The texts are refreshed first because the row names below are read from them. Value and step
  // are only placeholders until ShowStep fills them in, which needs the rows to exist.
  for (int k = 0; k < FormulaBoxCount; ++k) known_[static_cast<std::size_t>(k)] = Chars(k);
  std::vector<SliderRow> rows;
  for (std::size_t i = 0; i < ws_.sliders.size(); ++i) {
    const NumberSlider& s = ws_.sliders[i];
    const BoxText& chars = known_[static_cast<std::size_t>(s.box)];
    rows.push_back({QString::fromStdString(SliderName(s, chars)), {}, LastStep(s.settings), 0});
  }
  strip_->setRows(rows);
  for (std::size_t i = 0; i < ws_.sliders.size(); ++i) ShowStep(i);
}

}  // namespace curvella
