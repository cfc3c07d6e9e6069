#pragma once
// The formula list panel (TextFrame): the equation toolbar, twenty formula
// rows in a scrolled frame, the power-mode indicator and the Draw button.
// The list state lives in the workspace; this widget mirrors it, keeps each
// box's texts in its record and turns the boxes' events into list
// operations and into signals for the window.
#include <QElapsedTimer>
#include <QGroupBox>
#include <array>

#include "document/equation_list.h"
#include "editor/formula_typing.h"
#include "editor/power_hint.h"

class QLabel;
class QPushButton;
class QScrollBar;
class QVBoxLayout;

namespace curvella {

class EquationToolbar;
class FormulaBox;
class FormulaRow;

class FormulaList : public QGroupBox {
  Q_OBJECT
 public:
  explicit FormulaList(FormulaRows list, QWidget* parent = nullptr);
  ~FormulaList() override;

  // List operations; each returns the row it made current, -1 for none.
  int AddEquation();
  int AddTable();
  int DeleteCurrentEquation();
  void MarkAllBoxes();
  void UnmarkAllBoxes();
  void ArrangeFormulaFrames();
  // Hides, empties and unticks every row (New and Open; the caller resets
  // the draw attributes).
  void ClearEquationList();

  // Stores the compile text and the file line of row in its record, from
  // the box and the record's type and points. Every change of a box's
  // content stores them, so the records are current whenever anyone reads
  // them; a table's points change outside the box, and whoever changes
  // them calls this.
  void StoreBoxTexts(int row);
  // Adds a box built from box k's loadLine; false when the line is not a
  // readable table or every row is in use.
  bool FillFormulaBox(int k);

  // Applies the workspace's rows, ticks, backgrounds and box kinds.
  void syncRows();
  void setSwatch(int row, bool solid, Colour colour1, Colour colour2);
  void setTableDrawAttHook(TableDrawAttHook hook) { tableDrawAtt_ = std::move(hook); }

  FormulaBox* box(int row) const;
  FormulaBox* currentBox() const;
  EquationToolbar* toolbar() const { return toolbar_; }
  QPushButton* drawButton() const { return drawButton_; }
  QLabel* powerIndicator() const { return powerIndicator_; }
  QScrollBar* scrollBar() const { return scroll_; }
  // Widgets the window places between the list and the Draw button (the
  // message line and the settings frame).
  void insertPanelWidget(QWidget* widget);

  // The 100 ms check: shows the indicator while the current box is in power
  // mode; true when the power-mode hint is due in the message line.
  bool powerIndicatorTick();

 signals:
  // Draw button, or Enter outside power mode. While a drawing runs the
  // window treats it as Cancel.
  void drawRequested();
  void stopDrawingRequested();  // Esc
  void clearRequested();        // Ctrl+Delete
  void zoomInRequested();       // Ctrl+keypad plus
  void zoomOutRequested();      // Ctrl+keypad minus
  void axisCenterRequested();   // Ctrl+X
  void currentBoxChanged(int eq);
  void settingsRefreshRequested(int eq);
  void tableEditorRequested(int eq);
  void equationKeyboardRequested(int eq);
  void shortKeysRequested();
  void clickSoundRequested();
  // Enter ended a raised run: the message line gets a line break.
  void powerModeLeft(int eq);
  // Table box eq refused a character its name cannot hold.
  void tableNameRefused(int eq, char c);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  // Focuses a row just added and scrolls it into view.
  void ShowNewRow(int row);
  void buildRows();
  void connectBox(FormulaBox* box);
  void onCommand(BoxCommand command);
  void onFocused(int eq);
  void onTicked(int eq, bool ticked);
  void insertFunction(const QString& name);
  void scrollToBottom();
  void syncBackgrounds();
  void watchHover(QWidget* widget);

  FormulaRows list_;
  EquationToolbar* toolbar_;
  QWidget* container_;
  QWidget* moving_;
  QScrollBar* scroll_;
  QLabel* powerIndicator_;
  QVBoxLayout* panelLayout_;
  QPushButton* drawButton_;
  std::array<FormulaRow*, FormulaBoxCount> rows_{};
  TableDrawAttHook tableDrawAtt_;
  PowerHint powerHint_;
  QElapsedTimer clock_;
};

}  // namespace curvella
