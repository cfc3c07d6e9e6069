#pragma once
// The main window (Algebra): title, formula panel, drawing frame with the
// 2D and 3D areas, menu frame with the information panel, status bar. It
// owns the workspace and composes the controllers that run the commands.
#include <QDir>
#include <QMainWindow>
#include <QTimer>
#include <memory>
#include <optional>
#include <utility>

#include "app/program_folders.h"
#include "app/window/panels/menu_table.h"
#include "app/window/startup_defaults.h"
#include "app/window/window_layout.h"
#include "app/workspace.h"
#include "document/document_snapshot.h"
#include "document/undo_state.h"
#include "editor/short_keys.h"
#include "platform/qt_prompts.h"
#include "plot/startup_log.h"

class QLabel;
class QTabBar;
class QGroupBox;

namespace curvella {

class AnimForm;
class CentreMarker;
class DialogOpener;
class DrawBox;
class DrawRulers;
class FileController;
class FileDrop;
class FormulaList;
class GuiDrawHooks;
class HelpController;
class MenuPanel;
class PrintController;
class SampleTyping;
class SettingsController;
class SettingsPanel;
class SliderController;
class SoundPlayer;
class StatusPanel;
class ToolController;
class TutorialController;
class UndoController;
class ViewController;
class WindowKeys;
struct RulerLayout;

struct StartupOptions {
  // Skips the splash pause, the tools' pauses and the sounds (tests; the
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

  DrawBox* drawBox(bool view3D) const { return view3D ? drawBox3D_ : drawBox_; }
  StatusPanel* statusPanel() const { return status_; }
  MenuPanel* menuPanel() const { return menu_; }
  FormulaList* formulaList() const { return formulaList_; }
  UndoController* undo() const { return undo_.get(); }
  SliderController* sliders() const { return sliders_.get(); }
  // What the passes report progress to and yield through.
  GuiDrawHooks& drawHooks() const { return *hooks_; }
  SettingsPanel* settingsPanel() const;

  // Returns whether the document was replaced; a failure leaves the
  // document and the file as they were.
  bool OpenFile(const QString& path);
  QString currentFile() const;

 public slots:
  // The Draw button (and Enter outside power mode): draws, or cancels the
  // running pass while the caption reads "Cancel".
  void DrawButtonClicked();
  // A slider's frame: the Draw button's pass without its pauses, progress
  // and focus moves. False when nothing was drawn (a fault is shown in the
  // message line) or a pass is running.
  bool DrawFrame();
  // Esc: asks the running pass to stop.
  void StopDrawing();
  void ClearDrawing();
  void UpdateStatus();
  void SelectDrawTab(bool view3D);
  // Hands the command to the controller the menu table names.
  void RunMenuCommand(curvella::MenuCommand command);
  void TopButtonCommand(int button);

 signals:
  // "Draw" or "Cancel", for the panel's Draw button.
  void drawCaptionChanged(const QString& caption);
  // The help viewer at a keyword (partial search).
  void helpRequested(const QString& keyword);

 protected:
  void closeEvent(QCloseEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void BuildWindow();
  void BuildDrawFrame();
  void BuildMenuFrame();
  void BuildControllers();
  void BuildUndo();
  void BuildSliders();
  // The slider's steps as an animated PNG of the area on show.
  void SaveAnimation(std::size_t slider);
  void ConnectControllers();
  // The window's short keys and the file dropped on it.
  void BuildKeysAndDrop();
  void RunShortKey(KeyAction action, QWidget& front);
  void WireFormulaPanel();
  void ConnectTimers();
  void Startup();
  void ShowSplashWhile(int milliseconds);
  void ValidateResolution();
  void LoadIcons();
  void InitBothAxis();
  void ApplyLayout(const WindowLayout& L);
  void PlaceSettingsFrame(const SettingsFrameLayout& settings);
  void RearrangeForm();
  void SetDrawCaption(const QString& caption);
  void FocusFormulaBox(int slot);
  void PlaceRulers(const RulerLayout& rulers);
  void UpdateSpeed();
  void RedrawAfterResize();
  // The pass of the Draw button; faults go to message boxes, or for a
  // redraw nobody asked for by name (after an undo) to the message line.
  void Draw(bool faultsInMessageLine);
  // Results in the message line belong to the document and view they were
  // found in; once either changed they are cleared.
  void ClearMessagesOfAnotherState();
  QRect ScreenRect() const;

  StartupOptions options_;
  QtPrompts qtPrompts_;
  std::unique_ptr<Workspace> workspace_;
  StartupLog bug_;
  Axis3DOptions axis3D_;
  ProgramFolders folders_;
  QString versionText_;

  QWidget* central_ = nullptr;
  QWidget* titleFrame_ = nullptr;
  QLabel* titleLabel_ = nullptr;
  FormulaList* formulaList_ = nullptr;
  QWidget* drawFrame_ = nullptr;
  QTabBar* drawTabs_ = nullptr;
  DrawBox* drawBox_ = nullptr;
  DrawBox* drawBox3D_ = nullptr;
  std::unique_ptr<DrawRulers> rulers_;
  CentreMarker* centreMarker_ = nullptr;
  QWidget* menuFrame_ = nullptr;
  MenuPanel* menu_ = nullptr;
  QGroupBox* notePad_ = nullptr;
  StatusPanel* status_ = nullptr;
  AnimForm* animForm_ = nullptr;
  SoundPlayer* sounds_ = nullptr;
  std::unique_ptr<GuiDrawHooks> hooks_;

  QString drawCaption_ = "Draw";
  std::optional<WindowLayout> layout_;
  double lastW_ = 0, lastH_ = 0;
  bool firstResize_ = true;
  bool started_ = false;

  QTimer statusRefreshTimer_;  // the speed timer of the draw button
  QTimer powerModeTimer_;
  // Restarted by each resize; when the size has settled the graphs shown
  // before are drawn again for the new size.
  QTimer resizeRedrawTimer_;
  std::optional<std::pair<ViewCapture, DocumentSnapshot>> messagesFor_;
  bool graphsShown_ = false;        // the last pass drew to its end; nothing erased them since
  bool redrawAfterCancel_ = false;  // a resize cancelled the running pass
  std::unique_ptr<SampleTyping> sampleTyping_;
  // Last, so they go before the workspace they refer to.
  std::unique_ptr<DialogOpener> opener_;
  std::unique_ptr<FileController> files_;
  std::unique_ptr<HelpController> help_;
  std::unique_ptr<SettingsController> settings_;
  std::unique_ptr<ViewController> view_;
  std::unique_ptr<ToolController> tools_;
  std::unique_ptr<PrintController> print_;
  std::unique_ptr<TutorialController> tutorial_;
  std::unique_ptr<UndoController> undo_;
  std::unique_ptr<SliderController> sliders_;
  std::unique_ptr<WindowKeys> keys_;
  std::unique_ptr<FileDrop> drop_;
};

}  // namespace curvella
