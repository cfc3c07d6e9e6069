#pragma once
// The menu (Frame2): the tab strip over four rows of seven image buttons
// and the hint line naming the button under the pointer.
#include <QFrame>
#include <array>

#include "app/window/panels/menu_hover.h"

class QHBoxLayout;
class QLabel;
class QTabBar;
class QDir;

namespace curvella {

class ImageButton;

class MenuPanel : public QFrame {
  Q_OBJECT
 public:
  explicit MenuPanel(QWidget* parent = nullptr);

  void setToolActive(ToolActiveFn toolActive) { toolActive_ = std::move(toolActive); }
  // Pictures of buttons 0-20 from the icon folder, 21-27 drawn in.
  void LoadPictures(const QDir& icons);
  void RestoreHotMenuButton();
  void ReleaseIdleToolButtons();
  void SelectTab(int tab);
  // Places a widget on the tab strip's line, right of the tabs.
  void addBesideTabs(QWidget* widget);

  ImageButton* button(int i) const { return buttons_[i]; }
  const MenuButtonsState& state() const { return state_; }
  QLabel* hintLine() const { return hint_; }

 signals:
  // Buttons without a command stay silent.
  void commandRequested(curvella::MenuCommand command);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void AddButton(QHBoxLayout& row, int b);
  void WireButton(ImageButton& button, int b);
  void ApplyLooks();

  QTabBar* tabs_;
  QHBoxLayout* tabLine_;
  std::array<QWidget*, 4> rows_{};
  std::array<ImageButton*, MenuButtonCount> buttons_{};
  QLabel* hint_;
  MenuButtonsState state_;
  ToolActiveFn toolActive_;
};

}  // namespace curvella
