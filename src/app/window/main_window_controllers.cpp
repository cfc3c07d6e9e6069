// The controllers of the main window: built once the widgets exist, wired
// to each other and to the window, and handed the menu commands the menu
// table names them for.
#include <QStatusBar>
#include <memory>

#include "app/render/animation_export.h"
#include "app/window/controllers/file_controller.h"
#include "app/window/controllers/print_controller.h"
#include "app/window/controllers/settings_controller.h"
#include "app/window/controllers/tool_controller.h"
#include "app/window/controllers/undo_controller.h"
#include "app/window/controllers/view_controller.h"
#include "app/window/dialog_opener.h"
#include "app/window/draw_box.h"
#include "app/window/file_drop.h"
#include "app/window/gui_draw_hooks.h"
#include "app/window/help/help_controller.h"
#include "app/window/main_window.h"
#include "app/window/panels/menu_panel.h"
#include "app/window/sliders/slider_controller.h"
#include "app/window/tutorial/sample_typing.h"
#include "app/window/tutorial/tutorial_controller.h"
#include "app/window/window_keys.h"
#include "editor/ui/formula_box.h"
#include "editor/ui/formula_list.h"
#include "plot/pass_view.h"
#include "tools/overlay_shapes.h"
#include "tools/ui/message_line_widget.h"
#include "tools/zoom_commands.h"

namespace curvella {

// The formula panel's commands reach the window; the sample is typed into
// its current box.
void MainWindow::WireFormulaPanel() {
  // The list is held in a local so that the lambdas below can capture the pointer by value. Their
  // other targets, such as undo_ and files_, are reached through this when a callback runs, so
  // they need not exist yet at wiring time.
  FormulaList* list = formulaList_;
  connect(list, &FormulaList::drawRequested, this, &MainWindow::DrawButtonClicked);
  connect(list, &FormulaList::stopDrawingRequested, this, &MainWindow::StopDrawing);
  connect(list, &FormulaList::clearRequested, this, &MainWindow::ClearDrawing);
  // The numbers are positions in the TopButtons table: 0 zooms in, 1 zooms out and 3 centres the
  // axes. Reordering that table would change what these signals do.
  connect(list, &FormulaList::zoomInRequested, this, [this] { TopButtonCommand(0); });
  connect(list, &FormulaList::zoomOutRequested, this, [this] { TopButtonCommand(1); });
  connect(list, &FormulaList::axisCenterRequested, this, [this] { TopButtonCommand(3); });
  // The caption follows the pass: SetDrawCaption sends "Cancel" when a pass starts and "Draw" when
  // it ends. The button needs no second signal for cancelling, because Draw stops the pass when
  // one is already running.
  connect(this, &MainWindow::drawCaptionChanged, list->drawButton(), &QPushButton::setText);
  // New tables show their points as big dots.
  list->setTableDrawAttHook([this](int row) {
    // A reference into the workspace, so the style is changed in the document itself. The row
    // number doubles as the index of the equation box and must be a valid one.
    DrawAtt& att = workspace_->equations.boxes[row].style2D;
    att.DrawMode = DrawPoints;
    att.DrawWidth = 5;
  });
  sampleTyping_ = std::make_unique<SampleTyping>(
      [list](QChar c) {
        // Inserted as it stands: typed keys would expand s into sin.
        if (FormulaBox* box = list->currentBox()) box->insertAtCaret(QString(c));
      },
      [this] {
        // The typed sample leaves no undo steps and no unsaved mark behind.
        undo_->Clear();
        files_->MarkUnchanged();
      });
}

void MainWindow::FocusFormulaBox(int slot) {
  // Set before the widget is looked up, so the current equation changes even when the slot has no
  // box to focus.
  workspace_->equations.CurrentEq = static_cast<std::int16_t>(slot);
  if (FormulaBox* box = formulaList_->box(slot)) box->setFocus();
}

// The order matters: a controller handed over by reference must be built before the one that takes
// it. The opener comes before help, settings, view, tools and print, while hooks_ and view_ come
// before tools_. Moving one below its user would dereference a null pointer.
void MainWindow::BuildControllers() {
  Workspace& ws = *workspace_;
  opener_ = std::make_unique<DialogOpener>(*this, *menu_, layout_, *animForm_, *sounds_);
  files_ = std::make_unique<FileController>(ws, *formulaList_, *statusBar(), folders_.user, *this);
  help_ = std::make_unique<HelpController>(*this, *formulaList_, folders_.data, versionText_, *opener_);
  settings_ = std::make_unique<SettingsController>(ws, *this, *central_, *formulaList_, *drawBox_, *drawBox3D_,
                                                   *opener_, folders_.user);
  hooks_ = std::make_unique<GuiDrawHooks>(
      *status_,
      GuiDrawHooks::Window{[this] {
                             // repaint() paints at once, where update() would wait for the event
                             // loop, which a running pass may not have returned to.
                             drawBox_->repaint();
                             drawBox3D_->repaint();
                           },
                           [this](int slot) { FocusFormulaBox(slot); }, [this](bool view3D) { SelectDrawTab(view3D); },
                           [this] {
                             // Only the 2D area gets its shapes back here: both the surface and
                             // the last argument are fixed to it, whichever tab is showing.
                             RepaintOverlayShapes(workspace_->zoom, workspace_->readout, workspace_->view.View3D,
                                                  drawBox_->surface(), false);
                             drawBox_->update();
                           }});
  hooks_->setQuick(options_.quick);
  view_ = std::make_unique<ViewController>(ws, *this, *drawFrame_, *drawBox_, *drawBox3D_, *menu_, *opener_, *sounds_);
  tools_ = std::make_unique<ToolController>(ws, *this, *formulaList_, *drawBox_, *drawBox3D_, *hooks_, *view_, *menu_,
                                            *opener_, *centreMarker_, options_.quick);
  print_ = std::make_unique<PrintController>(ws, *this, folders_.user, *drawBox_, *drawBox3D_, *opener_);
  tutorial_ = std::make_unique<TutorialController>(ws.prompts, *this, *menu_, *formulaList_, options_.quick);
  // The undo hooks call sliders_, which is built one line later. That works because they look it
  // up only when a state is restored, so nothing may undo or redo between these two calls.
  BuildUndo();
  BuildSliders();
}

void MainWindow::BuildSliders() {
  // DrawFrame answers false when a pass is already running or the frame had faults, so the slider
  // controller can tell a drawn frame from a refused one.
  SliderController::Window hooks{
      [this] { return DrawFrame(); }, [this](const QString& text) { tools_->messageLine().ShowMessage(text, false); },
      [this] { return undo_->restoring(); }, [this](std::size_t slider) { SaveAnimation(slider); }};
  sliders_ = std::make_unique<SliderController>(*workspace_, *formulaList_, *this, std::move(hooks));
  connect(files_.get(), &FileController::documentReplacing, sliders_.get(), &SliderController::Forget);
  // BuildUndo has already connected MarkClean to this signal. Qt calls direct connections in the
  // order they were made, so the undo state is marked clean before the sliders sync.
  connect(files_.get(), &FileController::unchangedMarked, sliders_.get(), &SliderController::Sync);
}

// A restored state shows everywhere it is shown; graphs on show come back
// for a changed view or equation, as after a resize. An undo in the middle
// of typing brings back a text that may not compile: its fault goes to the
// message line, and the graphs stay as they were.
void MainWindow::BuildUndo() {
  UndoController::Window hooks{[this] { return files_->identity(); },
                               [this](const FileIdentity& file) { files_->SetIdentity(file); },
                               [this](const UndoState& restored) {
                                 settings_->UpdateColourMarks();
                                 sliders_->Sync();
                                 // The axes are set up again only when the restored state touched
                                 // the view; a change to an equation alone skips this.
                                 if (restored.view) InitBothAxis();
                                 UpdateStatus();
                               },
                               [this] {
                                 // With nothing on show an undo draws nothing. Draw(true) keeps
                                 // graphsShown_ set after a fault unless the pass was stopped, so
                                 // the next undo or redo tries again.
                                 if (graphsShown_) Draw(true);
                               }};
  undo_ = std::make_unique<UndoController>(*workspace_, *formulaList_, *this, std::move(hooks));
  settings_->setUndoActions(undo_->undoAction(), undo_->redoAction());
  connect(files_.get(), &FileController::unchangedMarked, undo_.get(), &UndoController::MarkClean);
}

// The area is the one the slider's box is drawn in.
void MainWindow::SaveAnimation(std::size_t slider) {
  // A copy, because the loop below changes the ticks and the document's own must stay as they are.
  auto alone = std::make_unique<EquationTable>(workspace_->equations);
  // Ticks just the slider's box: if that is box 2, boxes[2] ends up ticked and the rest unticked,
  // whatever the user had chosen.
  for (int k = 0; k < FormulaBoxCount; ++k) alone->boxes[k].ticked = k == workspace_->sliders[slider].box;
  // The copy serves only this question, whether a pass over that one box ends in 3D. The export
  // itself is given the real workspace.
  const bool view3D = PassEndsIn3D(*alone, workspace_->eval);
  const QPainterSurface& area = drawBox(view3D)->surface();
  const QString folder = folders_.user.filePath("ScreenShots");
  QDir().mkpath(folder);
  // lround rounds to the nearest whole number with halves away from zero, so a speed of 12.5 gives
  // a rate of 13.
  const auto rate = static_cast<int>(std::lround(workspace_->sliders[slider].settings.speed));
  SaveAnimationAs(*workspace_, slider, {QSize(area.Width(), area.Height()), rate, view3D}, folder.toStdString(), this);
}

// Needs the controllers, the menu and sampleTyping_ in place, since connect is given their
// pointers and the lambdas use them later.
void MainWindow::ConnectControllers() {
  connect(menu_, &MenuPanel::commandRequested, this, &MainWindow::RunMenuCommand);
  // A question rather than a stored flag: the menu asks the tool controller each time, so a tool
  // switched off elsewhere is seen without a notice.
  menu_->setToolActive([this](int button) { return tools_->ToolActive(button); });
  connect(this, &MainWindow::helpRequested, help_.get(), &HelpController::ShowKeyword);
  // Signal to signal: the window passes the request on through its own helpRequested, which is
  // connected to ShowKeyword above.
  connect(settings_.get(), &SettingsController::helpRequested, this, &MainWindow::helpRequested);
  connect(view_.get(), &ViewController::helpRequested, this, &MainWindow::helpRequested);
  connect(tools_.get(), &ToolController::helpRequested, this, &MainWindow::helpRequested);

  connect(files_.get(), &FileController::documentReplacing, this, [this] {
    // Typing still under way would otherwise go on into the document that replaces this one.
    sampleTyping_->Stop();
    tools_->messageLine().Clear();
  });
  connect(files_.get(), &FileController::axesReset, this, [this] {
    // The extra step against axesLoaded below: a reset applies the axis settings first, then
    // reloads the setup and rebuilds both axes from the result.
    settings_->ApplyAxisSettings();
    settings_->ReloadAxisSetup();
    InitBothAxis();
  });
  connect(files_.get(), &FileController::axesLoaded, this, [this] {
    settings_->ReloadAxisSetup();
    InitBothAxis();
  });
  connect(settings_.get(), &SettingsController::axesChanged, this, &MainWindow::InitBothAxis);
  connect(settings_.get(), &SettingsController::clearRequested, this, &MainWindow::ClearDrawing);
  // This is the Draw button's own slot, so a request that arrives during a pass cancels that pass
  // instead of starting another.
  connect(view_.get(), &ViewController::redrawRequested, this, &MainWindow::DrawButtonClicked);
  connect(view_.get(), &ViewController::clearRequested, this, &MainWindow::ClearDrawing);
  connect(view_.get(), &ViewController::drawSheetMenuRequested, settings_.get(),
          &SettingsController::ShowDrawSheetMenu);
  connect(view_.get(), &ViewController::axisSetup3DRequested, settings_.get(), &SettingsController::OpenAxisSetup3D);
  connect(view_.get(), &ViewController::pointerHandled, tools_.get(), &ToolController::ShowReadout);
  connect(tools_.get(), &ToolController::redrawRequested, this, &MainWindow::DrawButtonClicked);

  connect(tutorial_.get(), &TutorialController::commandRequested, this, &MainWindow::RunMenuCommand);
  connect(tutorial_.get(), &TutorialController::clearAxes2DRequested, this, [this] {
    // Unlike ClearDrawing, this clears the 2D area whichever tab is showing and does not paint the
    // overlay shapes again. ConnectTimers hooks the same signal to drop graphsShown_, so a later
    // resize does not bring the graphs back.
    ClearCommand(workspace_->viewSlice(), {&drawBox_->surface(), &drawBox3D_->surface()}, false);
    drawBox_->update();
  });
  // A pass the user started during a pause is left to run.
  connect(tutorial_.get(), &TutorialController::drawRequested, this, [this] {
    // Without this check DrawButtonClicked would take its cancelling branch.
    if (workspace_->draw.pass == PassState::Idle) DrawButtonClicked();
  });
}

void MainWindow::BuildKeysAndDrop() {
  keys_ = std::make_unique<WindowKeys>(*this, [this](KeyAction action, QWidget& front) { RunShortKey(action, front); });
  drop_ = std::make_unique<FileDrop>(*this, [this](const QString& path) { files_->OpenFile(path); });
}

// File and print keys take the same route as the menu buttons, so both behave alike. Help alone
// needs the front widget, to choose its topic.
void MainWindow::RunShortKey(KeyAction action, QWidget& front) {
  switch (action) {
    case KeyAction::Open: RunMenuCommand(MenuCommand::OpenFile); break;
    case KeyAction::Save: RunMenuCommand(MenuCommand::SaveFile); break;
    case KeyAction::SaveAs: RunMenuCommand(MenuCommand::SaveFileAs); break;
    case KeyAction::Print: RunMenuCommand(MenuCommand::Print); break;
    case KeyAction::Help: help_->ShowHelpOf(front); break;
    // Through the exit question, as closing the window.
    case KeyAction::Exit: close(); break;
    default: break;
  }
}

// This and the two forwarders below need BuildControllers to have run.
SettingsPanel* MainWindow::settingsPanel() const { return settings_->panel(); }

bool MainWindow::OpenFile(const QString& path) { return files_->OpenFile(path); }

QString MainWindow::currentFile() const { return files_->currentFile(); }

void MainWindow::RunMenuCommand(MenuCommand command) {
  // The handler comes from the button table, not from the row a button sits in: SavePicture shows
  // in the File row but runs in settings_, and RangeSetup runs in view_. A new command needs its
  // table entry at its own index, which the static_assert beside the table checks.
  switch (HandlerOf(command)) {
    case MenuHandler::Files: files_->Run(command); break;
    case MenuHandler::Help: help_->Run(command); break;
    case MenuHandler::Settings: settings_->Run(command); break;
    case MenuHandler::View: view_->Run(command); break;
    case MenuHandler::Print: print_->Run(command); break;
    case MenuHandler::Tools: tools_->Run(command); break;
    case MenuHandler::None: break;
  }
}

void MainWindow::TopButtonCommand(int button) { view_->TopButtonCommand(button); }

}  // namespace curvella
