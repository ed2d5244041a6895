/*
 * Fills the GameHooks slots with lambdas that capture nothing: the effect and sound ones ask for
 * their singleton when they fire and do nothing if it is null. Vibration goes through
 * VibrateDevice, which tests the setting on each call, so no hook needs reinstalling when that
 * changes.
 */
#include "levels/framework/FeedbackHooks.h"

#include "audio/MusicManager.h"
#include "core/DataManager.h"
#include "core/GameHooks.h"
#include "engine/platform/Device.h"
#include "levels/framework/TouchEffect.h"
#include "levels/framework/WrongRightEffect.h"

void VibrateDevice() {
  if (DataManager::OnVibration()) tv::Device::Vibrate();
}

void CreateFeedbackObjects() {
  MusicManager::Instance();
  WrongRightEffect::Instance();
  TouchEffect::Instance();
}

void InstallFeedbackHooks() {
  GameHooks& h = GameHooks::Get();
  h.rightEffect = [] {
    if (WrongRightEffect* e = WrongRightEffect::Instance()) e->Right();
  };
  h.wrongEffect = [] {
    if (WrongRightEffect* e = WrongRightEffect::Instance()) e->Wrong();
  };
  h.playWinSound = [] {
    if (MusicManager* m = MusicManager::Instance()) m->PlayWinSound();
  };
  h.vibrateDevice = [] { VibrateDevice(); };
}
