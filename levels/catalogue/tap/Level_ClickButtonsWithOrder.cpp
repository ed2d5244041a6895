/*
 * OnFrame first plays the sequence on the lamp, one entry per step, while presses are ignored.
 * Once the entries run out it sets isStart, which ends the playback and opens OnPointDown to the
 * player. From there currentIndexTab marks the next expected button, going back to zero on a
 * mistake, and isEnd stops all input once the last one is right.
 */
#include "levels/catalogue/tap/Level_ClickButtonsWithOrder.h"

#include "engine/core/Time.h"
#include "engine/core/Tween.h"
#include "engine/core/TypeRegistry.h"
#include "levels/catalogue/tap/TapCommon.h"

void Level_ClickButtonsWithOrder::OnFirstFrame() {
  BaseLevel::OnFirstFrame();
  *isStart = *isEnd = false;
  *indexLight = *currentIndexTab = 0;
  ShowGo(false);
  tap::Show(turnTxt.get(), "0/0");
  *timeLight = kStepSeconds;  // the first light at once
}

void Level_ClickButtonsWithOrder::ShowLight(const std::string& sprite) {
  if (tv::Image* img = imgLight.get()) {
    img->sprite = sprite;
    img->SetNativeSize();
  }
}

void Level_ClickButtonsWithOrder::ShowGo(bool shown) {
  for (auto& g : GoTxt)
    if (g) g->SetActive(shown);
}

void Level_ClickButtonsWithOrder::ShowTurn(int done, int of) {
  tap::Show(turnTxt.get(), std::to_string(done) + "/" + std::to_string(of));
}

void Level_ClickButtonsWithOrder::OnFrame() {
  BaseLevel::OnFrame();
  if (*isStart || *isEnd) return;
  *timeLight += tv::Time::deltaTime;
  // The timer starts full, so three entries light at about 0, 0.8 and 1.6 seconds, and the
  // player's turn opens at about 2.4.
  if (*timeLight < kStepSeconds) return;
  *timeLight = 0;
  if (*indexLight < static_cast<int>(oderTab.size())) {
    // Button numbers start at 1 and sprites at 0, so button 3 takes arrSPLight[2]. A number out of
    // range leaves the lamp as it is but still uses up its step.
    const int light = oderTab[*indexLight] - 1;
    if (light >= 0 && light < static_cast<int>(arrSPLight.size())) ShowLight(arrSPLight[light]);
    ++*indexLight;
    // During playback the second number grows with the lights shown so far; in the player's turn
    // it is the full length.
    tap::Show(turnTxt.get(), "0/" + std::to_string(*indexLight));
  } else {
    ShowLight(defaultLight);
    *isStart = true;
    ShowGo(true);
  }
}

void Level_ClickButtonsWithOrder::OnPointerDownScale(tv::Transform* t) {
  if (!*isStart || *isEnd || !t) return;
  // Drops a pulse still running and starts from full size, so quick presses do not build on a
  // half-grown button.
  tv::Tweens::Kill(t);
  t->SetLocalScale({1, 1, 1});
  tv::Tweens::Sequence(t)
      .Append(tv::Tweens::Scale(t, 1.1f, 0.3f))
      .Append(tv::Tweens::Scale(t, 1.0f, 0.3f));
}

void Level_ClickButtonsWithOrder::OnPointDown(int n) {
  // The empty test must come before the sequence is indexed below.
  if (!*isStart || *isEnd || oderTab.empty()) return;
  ShowGo(false);
  const int len = static_cast<int>(oderTab.size());
  if (n == oderTab[*currentIndexTab]) {
    if (n - 1 >= 0 && n - 1 < static_cast<int>(arrSPLight.size())) ShowLight(arrSPLight[n - 1]);
    ShowTurn(*currentIndexTab + 1, len);
    // With three entries the last press comes at index 2, where 2 + 1 reaches the length.
    if (*currentIndexTab + 1 >= len) {
      *isEnd = true;
      RightAnswer();
    } else {
      ++*currentIndexTab;
    }
  } else {
    // The wrong press is not counted as a new first one. For 2, 4, 1, pressing 2 and 2 again
    // fails, and the player must then press 2 once more.
    WrongAnswer();
    *currentIndexTab = 0;
    ShowLight(defaultLight);
    ShowTurn(0, len);
    ShowGo(true);
  }
}

TOLVARY_COMPONENT(Level_ClickButtonsWithOrder, BaseLevel,
    TV_FIELDS(imgLight, arrSPLight, defaultLight, objCenter, turnTxt, GoTxt, oderTab)
    TV_METHODS(OnPointerDownScale, OnPointDown));
