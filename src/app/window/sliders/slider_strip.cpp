/*
 * Shows one row per slider, with name, value, buttons and a bar, in an area that scrolls when
 * there are many. setRows replaces the rows as a whole, while showStep and setPlaying update a row
 * in place. User actions leave as signals that carry the row index, and the strip itself changes
 * no slider. Row indexes passed in are not checked, so they must come from the last setRows.
 */
#include "app/window/sliders/slider_strip.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QSlider>
#include <QStyle>
#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>

namespace curvella {

namespace {

// More rows than this scroll, so the formula list keeps its room.
constexpr int VisibleRows = 3;

QString Indexed(const char* name, int index) { return QStringLiteral("%1(%2)").arg(QLatin1String(name)).arg(index); }

}  // namespace

SliderStrip::SliderStrip(QWidget* parent) : QScrollArea(parent), content_(new QWidget), layout_(new QVBoxLayout) {
  setObjectName("SliderStrip");
  setWidgetResizable(true);
  setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  setFrameShape(QFrame::StyledPanel);
  setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Maximum);
  layout_->setContentsMargins(2, 2, 2, 2);
  layout_->setSpacing(2);
  content_->setLayout(layout_);
  // The layout is already set on content_ here, as QScrollArea requires; from now on the scroll
  // area owns content_.
  setWidget(content_);
  hide();
}

SliderStrip::Widgets SliderStrip::AddRow(int index, const SliderRow& row) {
  auto* frame = new QWidget(content_);
  frame->setObjectName(Indexed("SliderRow", index));
  auto* grid = new QVBoxLayout(frame);
  grid->setContentsMargins(0, 0, 0, 0);
  grid->setSpacing(0);
  auto* top = new QHBoxLayout;
  top->setSpacing(4);
  auto* name = new QLabel(row.name, frame);
  name->setObjectName(Indexed("SliderName", index));
  // The tooltip keeps the full name readable when the label is cut short.
  name->setToolTip(row.name);
  // In a narrow panel the name gives way to the value and the buttons.
  name->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
  name->setMinimumWidth(0);
  auto* value = new QLabel(row.value, frame);
  value->setObjectName(Indexed("SliderValue", index));
  value->setStyleSheet("font-weight: bold;");
  auto* play = new QToolButton(frame);
  play->setObjectName(Indexed("SliderPlay", index));
  play->setIcon(style()->standardIcon(QStyle::SP_MediaPlay));
  play->setToolTip("Play");
  play->setAutoRaise(true);
  auto* save = new QToolButton(frame);
  save->setObjectName(Indexed("SliderSave", index));
  save->setIcon(style()->standardIcon(QStyle::SP_DialogSaveButton));
  save->setToolTip("Save Animation...");
  save->setAutoRaise(true);
  auto* remove = new QToolButton(frame);
  remove->setObjectName(Indexed("SliderRemove", index));
  remove->setIcon(style()->standardIcon(QStyle::SP_TitleBarCloseButton));
  remove->setToolTip("Remove the slider");
  remove->setAutoRaise(true);
  top->addWidget(name, 1);
  top->addWidget(value);
  top->addWidget(play);
  top->addWidget(save);
  top->addWidget(remove);
  auto* bar = new QSlider(Qt::Horizontal, frame);
  bar->setObjectName(Indexed("SliderBar", index));
  bar->setRange(0, row.lastStep);
  bar->setValue(row.step);
  // A page is a tenth of the range: 50 steps give 5. For fewer than 10 the division gives 0, so
  // the page is raised to 1.
  bar->setPageStep(std::max(1, row.lastStep / 10));
  grid->addLayout(top);
  grid->addWidget(bar);
  // Connected after setRange and setValue, so filling in a new row does not report a move. The
  // index is fixed in each lambda, which is why a changed list needs new rows rather than a
  // removal from the middle.
  connect(bar, &QSlider::valueChanged, this, [this, index](int step) { emit stepMoved(index, step); });
  connect(bar, &QSlider::sliderReleased, this, [this, index] { emit released(index); });
  connect(play, &QToolButton::clicked, this, [this, index] { emit playClicked(index); });
  connect(remove, &QToolButton::clicked, this, [this, index] { emit removeClicked(index); });
  connect(save, &QToolButton::clicked, this, [this, index] { emit saveClicked(index); });
  layout_->addWidget(frame);
  return {frame, value, bar, play};
}

void SliderStrip::setRows(const std::vector<SliderRow>& rows) {
  // The label, bar and buttons of a row are children of its frame and are deleted with it.
  for (const Widgets& w : rows_) delete w.frame;
  rows_.clear();
  for (std::size_t i = 0; i < rows.size(); ++i) rows_.push_back(AddRow(static_cast<int>(i), rows[i]));
  setVisible(!rows_.empty());
  FitHeight();
}

void SliderStrip::showStep(int row, int step, const QString& value) {
  const Widgets& w = rows_[static_cast<std::size_t>(row)];
  // Without the blocker, setValue would emit stepMoved, and the receiver would treat a mere
  // display update as a move by the user.
  const QSignalBlocker block(w.bar);
  w.bar->setValue(step);
  w.value->setText(value);
}

void SliderStrip::setPlaying(int row, bool playing) {
  QToolButton* play = rows_[static_cast<std::size_t>(row)].play;
  play->setIcon(style()->standardIcon(playing ? QStyle::SP_MediaPause : QStyle::SP_MediaPlay));
  play->setToolTip(playing ? "Pause" : "Play");
}

void SliderStrip::FitHeight() {
  // With no rows the strip is hidden, and front() below would have no element to return.
  if (rows_.empty()) return;
  content_->adjustSize();
  // The first row stands for the height of all. With a row hint of 40, spacing 2, margins of 2 and
  // a frame of 1, a row counts 42 and the edges 6; five rows then give a minimum of 48 and a
  // maximum of 3 * 42 + 6 = 132.
  const int row = rows_.front().frame->sizeHint().height() + layout_->spacing();
  const int shown = std::min(VisibleRows, static_cast<int>(rows_.size()));
  const int edges = layout_->contentsMargins().top() + layout_->contentsMargins().bottom() + 2 * frameWidth();
  // A small window keeps one row in view and the list its room; the rest
  // scroll.
  setMinimumHeight(row + edges);
  setMaximumHeight(shown * row + edges);
}

}  // namespace curvella
