#pragma once
// The main window (Algebra): title, formula panel, drawing frame with the
// 2D and 3D areas, menu frame with the information panel, status bar.
#include <QDir>
#include <QMainWindow>
#include <QTimer>
#include <array>
#include <functional>
#include <memory>

#include "app/menu_hover.h"
#include "app/startup_defaults.h"
#include "app/startup_log.h"
#include "app/window_layout.h"
#include "platform/qt_prompts.h"
#include "app/workspace.h"

class QLabel;
class QSlider;
class QTabBar;
class QGroupBox;
class QPlainTextEdit;

namespace curvella {

class AnimForm;
class Axis3DDialog;
class AxisSetupDialog;
class CalculationSetupDialog;
class DrawBox;
class DrawSetupDialog;
class FormulaList;
class GuiDrawHooks;
class ImageButton;
class MenuPanel;
class MessageLineWidget;
class SettingsPanel;
class SoundPlayer;
class StatusPanel;
class TableEditor;
struct EquationDocument;

struct StartupOptions {
  // Skips the splash pause, the progress pause and the sounds (tests; the
  // environment variable CURVELLA_QUICK_START=1 does it for the program).
  bool quick = false;
  // Width of the screen in pixels for the resolution check; 0: the real one.
  int screenWidth = 0;
  // Messages go here instead of real message boxes when set.
  Prompts* prompts = nullptr;
  // The sample equation is in box 0 when the constructor returns instead of
  // being typed by a timer, so nothing types into a box later (tests).
  bool sampleAtOnce = false;
};

class MainWindow : public QMainWindow {
  Q_OBJECT
 public:
  explicit MainWindow(StartupOptions options = {});
  ~MainWindow() override;

  Workspace& workspace() { return *workspace_; }
  const StartupLog& Bug() const { return bug_; }
  QString drawCaption() const { return drawCaption_; }

  // The formula panel replaces the placeholder TextFrame and gets its
  // place on every layout.
  void setFormulaPanel(QWidget* panel);
  // Types one character of the sample equation into the current box.
  void setSampleTyper(std::function<void(QChar)> typer) { sampleTyper_ = std::move(typer); }
  // The 100 ms power-mode check of the formula panel.
  void setPowerModeTick(std::function<void()> tick) { powerModeTick_ = std::move(tick); }
  // Whether the tool of button 14, 15, 21 or 22 is on.
  void setToolActive(ToolActiveFn toolActive);

  DrawBox* drawBox(bool view3D) const { return view3D ? drawBox3D_ : drawBox_; }
  StatusPanel* statusPanel() const { return status_; }
  MenuPanel* menuPanel() const { return menu_; }
  AnimForm* animForm() const { return animForm_; }
  FormulaList* formulaList() const { return formulaList_; }

  // Opens a dialog grown out of menu button b, modally.
  void OpenFromMenuButton(QDialog& dialog, int button);

  // The message line under the formula list.
  MessageLineWidget* messageLine() const;
  // Double click on the 3D area: Axis Setup prepared for 3D, opened at the
  // pointer (global pixels).
  void setAxisSetup3DOpener(std::function<void(QPoint)> open) { openAxisSetup3D_ = std::move(open); }
  // File commands. Open and Save return whether the document was replaced
  // or written; a failure leaves the document and the file as they were.
  void NewFile();
  bool OpenFile(const QString& path);
  bool SaveFile(const QString& path);
  QString currentFile() const { return CurrentFile_; }
  // The Coordinates Table window of table slot eq, created on first use.
  TableEditor* OpenTableEditor(int eq);
  SettingsPanel* settingsPanel() const { return settingsPanel_; }
  AxisSetupDialog* axisSetup() const { return axisSetup_; }

 public slots:
  // The Draw button (and Enter outside power mode): draws, or cancels the
  // running pass while the caption reads "Cancel".
  void DrawButtonClicked();
  // Esc: asks the running pass to stop.
  void StopDrawing();
  void ClearDrawing();
  void UpdateStatus();
  void UpdateSpeed();
  void ShowCentreMarker();
  void SelectDrawTab(bool view3D);
  void MenuCommand(int button);
  void TopButtonCommand(int button);

 signals:
  // "Draw" or "Cancel", for the panel's Draw button.
  void drawCaptionChanged(const QString& caption);
  // Commands handed on to the parts that own them.
  void menuCommandRequested(int button);
  // The help viewer at a keyword (partial search).
  void helpRequested(const QString& keyword);
  // New or Open replaced ws.axisAtt and the axis settings: the Axis Setup
  // dialog takes them into its fields.
  void axisSetupLoaded();

 protected:
  void closeEvent(QCloseEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void BuildWindow();
  void WireFormulaPanel();
  void WireFileCommands();
  void WireHelp();
  void WirePrint();
  void WireTutorial();
  void FileCommand(int button);
  void LoadDocument(const EquationDocument& doc);
  QString DocFolder() const;
  void ShowOperation(const QString& text);
  void FocusFormulaBox(int slot);
  void BuildDrawFrame();
  void BuildMenuFrame();
  void ConnectTimers();
  void Startup();
  void ShowSplashWhile(int milliseconds);
  void ValidateResolution();
  void LoadIcons();
  void InitBothAxis();
  void ApplyAxisSettings();
  void ApplyLayout(const WindowLayout& L);
  void RearrangeForm();
  void SetDrawCaption(const QString& caption);
  void ShowDrawSheetMenu(QPoint globalPos);
  void BuildSettings();
  void FillSettingFrame();
  void SettingsMenuCommand(int button);
  void OpenAtPointer(QDialog& dialog, QPoint globalPos);
  void ShowGrids(bool on);
  void UpdateColourMarks();
  void RulerTick();
  void CentreMarkerTick();
  void TypeSampleTick();
  void TypeWholeSample();
  void PlaceRulers(const struct RulerLayout& rulers);
  QRect ScreenRect() const;

  // View commands, pointer handling and analysis tools.
  struct ViewWiring;
  struct ToolWiring;
  void WireViewCommands();
  void WireTools();
  bool ToolCommand(int menuButton);

  StartupOptions options_;
  QtPrompts qtPrompts_;
  std::unique_ptr<Workspace> workspace_;
  StartupLog bug_;
  Axis3DOptions axis3D_;
  QDir programFolder_;
  QString versionText_;

  QWidget* central_ = nullptr;
  QWidget* titleFrame_ = nullptr;
  QLabel* titleLabel_ = nullptr;
  QWidget* textFrame_ = nullptr;
  FormulaList* formulaList_ = nullptr;
  QWidget* drawFrame_ = nullptr;
  QTabBar* drawTabs_ = nullptr;
  QWidget* topStrip_ = nullptr;
  std::array<ImageButton*, 5> topButtons_{};
  TopButtonsState topState_;
  DrawBox* drawBox_ = nullptr;
  DrawBox* drawBox3D_ = nullptr;
  std::array<QSlider*, 2> rulers_{};
  QWidget* centreMarker_ = nullptr;
  QWidget* menuFrame_ = nullptr;
  MenuPanel* menu_ = nullptr;
  QGroupBox* notePad_ = nullptr;
  StatusPanel* status_ = nullptr;
  QLabel* fileName_ = nullptr;
  QLabel* operation_ = nullptr;  // status bar panel 2
  QString CurrentFile_;
  TableEditor* coord_ = nullptr;
  AnimForm* animForm_ = nullptr;
  SoundPlayer* sounds_ = nullptr;
  std::unique_ptr<GuiDrawHooks> hooks_;
  // Made once and hidden between uses; owned by the central widget, so they
  // go before the workspace.
  SettingsPanel* settingsPanel_ = nullptr;
  AxisSetupDialog* axisSetup_ = nullptr;
  Axis3DDialog* axis3DSetup_ = nullptr;
  DrawSetupDialog* drawSetup_ = nullptr;
  CalculationSetupDialog* calculationSetup_ = nullptr;

  QString drawCaption_ = "Draw";
  std::optional<WindowLayout> layout_;
  double lastW_ = 0, lastH_ = 0;
  bool firstResize_ = true;
  bool started_ = false;
  double lastCentreX_ = 0;
  std::array<int, 2> rulerFrequency_{1, 1};

  QTimer statusTimer_;  // the speed timer of the draw button
  QTimer timer5_, timer8_, timer9_, timer11_;
  int typed_ = 0;
  int markerTicks_ = 0;
  bool markerBright_ = false;
  std::function<void(QChar)> sampleTyper_;
  std::function<void()> powerModeTick_;
  ToolActiveFn toolActive_;
  std::function<void(QPoint)> openAxisSetup3D_;
  // Last, so they go before the workspace they refer to.
  std::unique_ptr<ViewWiring> view_;
  std::unique_ptr<ToolWiring> tools_;
};

}  // namespace curvella
