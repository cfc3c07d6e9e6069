/*
 * Builds four rows of picture buttons under a tab strip and shows the row of the selected tab,
 * with a hint line below. Signals from the buttons pass through the hover rules, which change
 * state_, and ApplyLooks then copies state_ to the widgets. Clicks leave as commandRequested. An
 * event filter on the panel, the tabs and the rows notices the pointer on bare background and
 * takes the highlight away.
 */
#include "app/window/panels/menu_panel.h"

#include <QDir>
#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTabBar>
#include <QVBoxLayout>
#include <algorithm>

#include "app/artwork/icon_art.h"
#include "app/window/panels/image_button.h"

namespace curvella {

namespace {

// A string_view need not end in a null character, so its size is passed along.
QString Name(std::string_view s) { return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size())); }

// Buttons without a command look like any enabled push button without a
// caption, in the style's own normal, hover and pressed looks.
QPixmap BlankPicture(const QWidget& button, ButtonLook look) {
  QPixmap picture(button.size());
  picture.fill(Qt::transparent);
  QStyleOptionButton option;
  option.initFrom(&button);
  option.rect = picture.rect();
  // initFrom copies the live state of the widget. Pointer and focus are stripped so that the
  // picture depends on the look alone, wherever the pointer is while pictures load.
  option.state &= ~(QStyle::State_MouseOver | QStyle::State_HasFocus);
  option.state |= look == ButtonLook::Pressed ? QStyle::State_Sunken : QStyle::State_Raised;
  if (look == ButtonLook::Hover) option.state |= QStyle::State_MouseOver;
  QPainter painter(&picture);
  button.style()->drawControl(QStyle::CE_PushButton, &option, &painter, &button);
  return picture;
}

}  // namespace

MenuPanel::MenuPanel(QWidget* parent) : QFrame(parent) {
  setObjectName("Frame2");
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(2);
  tabs_ = new QTabBar(this);
  tabs_->setObjectName("MenuTabStrip");
  tabs_->setDrawBase(false);
  // All four tabs stay readable beside the Tutorial button: no scroll arrows.
  tabs_->setUsesScrollButtons(false);
  tabs_->setStyleSheet(
      "QTabBar::tab { padding: 3px 6px; border: 1px solid rgb(170, 170, 170); border-bottom: none;"
      " border-top-left-radius: 3px; border-top-right-radius: 3px; background: rgb(225, 225, 225); }"
      "QTabBar::tab:selected { background: white; font-weight: bold; }");
  for (auto caption : MenuTabCaptions) tabs_->addTab(Name(caption));
  tabLine_ = new QHBoxLayout;
  tabLine_->setSpacing(4);
  tabLine_->addWidget(tabs_);
  tabLine_->addStretch();
  layout->addLayout(tabLine_);
  // The filter and mouse tracking belong together: without tracking, Qt reports moves only while a
  // mouse button is held down.
  tabs_->installEventFilter(this);
  for (int r = 0; r < 4; ++r) {
    rows_[r] = new QWidget(this);
    rows_[r]->setObjectName(QString("MenuRow(%1)").arg(r));
    rows_[r]->installEventFilter(this);
    rows_[r]->setMouseTracking(true);
    auto* row = new QHBoxLayout(rows_[r]);
    row->setContentsMargins(2, 0, 2, 0);
    row->setSpacing(2);
    for (int k = 0; k < MenuRowLength; ++k) {
      // Buttons are numbered through the rows, so row 1 starts at MenuRowLength. InsertedAfter can
      // place one more button behind b. Together they must create every index below
      // MenuButtonCount, because ApplyLooks and LoadPictures dereference all of them.
      const int b = r * MenuRowLength + k;
      AddButton(*row, b);
      if (const auto next = InsertedAfter(b)) AddButton(*row, *next);
    }
    row->addStretch();
    layout->addWidget(rows_[r]);
  }
  hint_ = new QLabel(this);
  hint_->setObjectName("HintLine");
  hint_->setStyleSheet("color: rgb(0, 90, 220); font-weight: bold;");
  layout->addWidget(hint_);
  layout->addStretch();
  connect(tabs_, &QTabBar::currentChanged, this, &MenuPanel::SelectTab);
  // The panel filters its own events too, so its bare area is treated like the tabs and rows.
  installEventFilter(this);
  setMouseTracking(true);
  tabs_->setMouseTracking(true);
  // Adding the first tab selected it before the signal was connected, so this call is what hides
  // the other three rows.
  SelectTab(0);
}

// The button becomes a child of the row's widget, which deletes it; buttons_ only points to it.
void MenuPanel::AddButton(QHBoxLayout& row, int b) {
  auto* button = new ImageButton(b, QSize(MenuIconSize, MenuIconSize), row.parentWidget());
  button->setObjectName(QString("MenuButton(%1)").arg(b));
  WireButton(*button, b);
  row.addWidget(button);
  buttons_[b] = button;
}

// Every pointer signal first changes state_ through a rule and then shows the result.
void MenuPanel::WireButton(ImageButton& button, int b) {
  connect(&button, &ImageButton::hovered, this, [this](int i) {
    MenuButtonHover(state_, i, toolActive_);
    ApplyLooks();
  });
  connect(&button, &ImageButton::left, this, [this](int i) {
    MenuButtonLeft(state_, i, toolActive_);
    ApplyLooks();
  });
  connect(&button, &ImageButton::pressedDown, this, [this](int i) {
    MenuButtonDown(state_, i);
    ApplyLooks();
  });
  connect(&button, &ImageButton::released, this, [this](int i) {
    MenuButtonUp(state_, i, toolActive_);
    ApplyLooks();
  });
  // clicked does not carry the index, so b is captured. A button without a command still changes
  // its look but sends nothing.
  connect(&button, &ImageButton::clicked, this, [this, b] {
    if (const auto command = CommandOfButton(b)) emit commandRequested(*command);
  });
}

// The stretch is the last item and must stay last. With only the tabs and the stretch, count is 2
// and the widget goes in at 1; a second one lands to its right.
void MenuPanel::addBesideTabs(QWidget* widget) { tabLine_->insertWidget(tabLine_->count() - 1, widget); }

void MenuPanel::SelectTab(int tab) {
  // setCurrentIndex calls back here through currentChanged. The test stops the repetition, as the
  // index then matches.
  if (tabs_->currentIndex() != tab) tabs_->setCurrentIndex(tab);
  for (int r = 0; r < 4; ++r) rows_[r]->setVisible(r == tab);
}

void MenuPanel::LoadPictures(const QDir& icons) {
  // The order of looks is shared by suffixes here and by states below; the three arrays must be
  // changed together.
  constexpr std::array<ButtonLook, 3> looks{ButtonLook::Normal, ButtonLook::Pressed, ButtonLook::Hover};
  constexpr std::array<const char*, 3> suffixes{"_u.ico", "_d.ico", "_m.ico"};
  for (int b = 0; b <= LastIconFileButton; ++b) {
    for (int k = 0; k < 3; ++k) {
      const QPixmap picture(icons.filePath(Name(MenuButtons[b].icon) + suffixes[k]));
      // A file that fails to load leaves the button's earlier picture, or none, in place.
      if (!picture.isNull()) buttons_[b]->setPicture(looks[k], picture);
    }
    buttons_[b]->setLook(ButtonLook::Normal);
  }
  constexpr std::array<IconState, 3> states{IconState::Normal, IconState::Pressed, IconState::Hover};
  for (int b = LastIconFileButton + 1; b < MenuButtonCount; ++b) {
    for (int k = 0; k < 3; ++k) {
      const bool blank = MenuButtons[b].icon.empty();
      // Blank pictures take the size of the button, which its constructor has already fixed.
      buttons_[b]->setPicture(looks[k],
                              blank ? BlankPicture(*buttons_[b], looks[k])
                                    : QPixmap::fromImage(IconPicture(MenuButtons[b].icon, states[k], MenuIconSize)));
    }
  }
}

void MenuPanel::RestoreHotMenuButton() {
  // The qualifier is needed: inside the class the plain name finds the member, which takes no
  // arguments.
  curvella::RestoreHotMenuButton(state_, toolActive_);
  ApplyLooks();
}

void MenuPanel::ReleaseIdleToolButtons() {
  curvella::ReleaseIdleToolButtons(state_, toolActive_);
  ApplyLooks();
}

bool MenuPanel::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::Enter || event->type() == QEvent::MouseMove) {
    // Events from other watched objects pass untouched. The filter never swallows an event; the
    // base class decides.
    if (watched == this || watched == tabs_ || std::find(rows_.begin(), rows_.end(), watched) != rows_.end())
      RestoreHotMenuButton();
  }
  return QFrame::eventFilter(watched, event);
}

void MenuPanel::ApplyLooks() {
  // state_ is the single source of the looks, so all buttons are written each time; setLook
  // ignores those that did not change.
  for (int b = 0; b < MenuButtonCount; ++b) buttons_[b]->setLook(state_.Look[b]);
  hint_->setText(QString::fromStdString(state_.Hint));
}

}  // namespace curvella
