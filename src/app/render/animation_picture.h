#pragma once
// An animated PNG of a slider's steps, each frame drawn as render draws the
// picture of the text with that value; the texts of ws are left at the
// last frame's (the window draws on a copy).
#include <QByteArray>
#include <QSize>
#include <cstddef>
#include <functional>
#include <optional>

#include "app/workspace.h"
#include "plot/draw_hooks.h"

namespace curvella {

struct AnimationRequest {
  QSize size;
  int framesPerSecond = 10;
  bool view3D = false;
};

inline constexpr int MaxFramesPerSecond = 100;

// progress(done, total) after each frame; false stops. Empty when stopped,
// when a frame draws nothing (its faults went to ws.prompts) or encoding
// failed.
std::optional<QByteArray> DrawAnimation(Workspace& ws, std::size_t slider, const AnimationRequest& request,
                                        DrawHooks& hooks, const std::function<bool(int, int)>& progress);

}  // namespace curvella
