#pragma once
// The pointer tools and the area command as the main window calls them:
// each runs the tool on the 2D area and hands its result to the message
// line through a signal.
#include <QObject>
#include <functional>

#include "plot/draw_driver.h"
#include "plot/plot_slice.h"
#include "tools/polygon_tool.h"

class QDialog;
class QWidget;

namespace curvella {

class Prompts;
class DrawHooks;
class AreaForm;

class ToolActions : public QObject {
  Q_OBJECT
 public:
  ToolActions(const PlotSlice& plot, ToolState& tools, Prompts& prompts, const DrawAreas& areas, DrawHooks& hooks,
              QWidget* dialogParent);

  // Mouse up over the 2D area while SlopeOn: the slope, then a one-second
  // wait that lets events run.
  void slopeAt(double pixelX);
  // Mouse up while DistanceToolOn, pixel position of the pointer.
  void distancePick(double pixelX, double pixelY);
  // Click and double click while PolygonToolOn; the world point is the
  // pointer's as the last mouse move converted it.
  void polygonClick(double worldX, double worldY);
  void polygonDoubleClick();
  // Menu button 16, once the tool is available; zoomBoxWidth is the width
  // of the last drag rectangle. open shows the options dialog modally, where
  // the window places its dialogs.
  void runAreaCommand(double zoomBoxWidth, const std::function<void(QDialog&)>& open);

 signals:
  // Typed into the message line with the frame (ShowMessage with true).
  void showMessage(const QString& text);
  // The message line's text is emptied (the finished distance pick).
  void clearMessageLine();
  // Show or hide the drag rectangle around the area dialog.
  void zoomBoxVisible(bool visible);
  // A tool finished; the window restores the hover picture of HotMenuButton.
  void restoreHotMenuButton();

 private:
  void emitMessage(const std::optional<std::string>& text);

  PolygonInputs polygonInputs() const;

  PlotSlice plot_;
  ToolState& tools_;
  Prompts& prompts_;
  DrawAreas areas_;
  DrawHooks& hooks_;
  QWidget* dialogParent_;
  AreaForm* areaForm_ = nullptr;
};

}  // namespace curvella
