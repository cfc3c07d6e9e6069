/*
 * Steps a slider through its values, draws each one as a PNG picture and collects the decoded
 * images into one animation. The first failure or a false from progress ends the loop, and the
 * frames gathered so far are dropped.
 */
#include "app/render/animation_picture.h"

#include <QImage>

#include "app/render/render_picture.h"
#include "document/slider_document.h"
#include "picture/animated_png.h"

namespace curvella {

// The index slider must be valid for ws.sliders; it is not checked here.
std::optional<QByteArray> DrawAnimation(Workspace& ws, std::size_t slider, const AnimationRequest& request,
                                        DrawHooks& hooks, const std::function<bool(int, int)>& progress) {
  // Works on its own list, so ws.sliders keeps its values while ws.equations is rewritten.
  SliderList sliders = ws.sliders;
  const SliderSettings settings = sliders[slider].settings;
  const std::vector<int> steps = AnimationSteps(settings);
  AnimatedPng animation(request.framesPerSecond);
  bool drawn = true;
  for (std::size_t i = 0; i < steps.size() && drawn; ++i) {
    ApplySliderValue(sliders, slider, ws.equations, StepValue(settings, steps[i]));
    const Picture picture = DrawPicture(ws, {request.size, request.view3D, PictureFormat::Png}, hooks);
    // The order matters: a frame that was not drawn is not added, and one that was not added is
    // not reported. With 5 steps, progress sees (1, 5) to (5, 5).
    drawn = picture.status == Picture::Status::Drawn && animation.Add(QImage::fromData(picture.bytes, "PNG")) &&
            progress(static_cast<int>(i + 1), static_cast<int>(steps.size()));
  }
  if (!drawn) return std::nullopt;
  return animation.Finish();
}

}  // namespace curvella
