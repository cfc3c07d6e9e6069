#pragma once
// "Save Animation...": a slider's steps as an animated PNG, at a chosen
// size and frame rate, drawn through the render command's pass onto a copy
// of the window's state (its view, and the ticked boxes as they are), with
// a progress bar while the frames are drawn.
#include <QSize>
#include <cstddef>
#include <optional>
#include <string>

#include "app/render/animation_picture.h"

class QWidget;

namespace curvella {

inline constexpr const char* AnimationExportFilter = "Animated PNG Pictures (*.png)";
inline constexpr const char* AnimationExportTitle = "Save Animation";

// The dialog "AnimationSize": spin boxes "animationWidth", "animationHeight"
// and "animationRate" (frames per second); empty when cancelled.
std::optional<AnimationRequest> AskAnimation(QWidget* parent, const AnimationRequest& initial);

// The file, the size and rate, the frames and the write, which replaces the
// file whole or leaves it as it was. False when nothing was written; every
// fault has been shown through ws.prompts.
bool SaveAnimationAs(const Workspace& ws, std::size_t slider, const AnimationRequest& initial,
                     const std::string& folder, QWidget* parent);

}  // namespace curvella
