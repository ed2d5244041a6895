// Tween shortcuts for graphics: fade, colour and fill, over the generic Tweens::To.
//
//   DoFade(image, 0, 0.3f)->SetUpdate(true);
//   DoFade(canvasGroup, 1, 0.25f);
//   DoFillAmount(timerBar, 0, 5.0f)->SetEase(Ease::Linear);
//
// TweenExt.cpp also gives the TweenAnimation component its "alpha", "color" and "fill"
// values (a CanvasGroup's alpha comes before a Graphic's).
#pragma once
#include "engine/core/Tween.h"
#include "engine/render/CanvasGroup.h"
#include "engine/render/Graphic.h"
#include "engine/ui/Image.h"

namespace tv {

TweenRef DoFade(Graphic* g, float endAlpha, float duration);
TweenRef DoFade(CanvasGroup* g, float endAlpha, float duration);
TweenRef DoColor(Graphic* g, Color end, float duration);
TweenRef DoFillAmount(Image* image, float end, float duration);

}  // namespace tv
