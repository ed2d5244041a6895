/*
 * Runs a group of zombies as a state machine while the player holds a gate to fill a bar. Each
 * frame steps the zombies first, then the gate, and both act on the shared state. If the bar
 * passes a random threshold, or a zombie is facing the hero's way while the gate is held, the
 * group goes after the hero and the level is lost. Switching on the radio draws them off, so the
 * bar can fill, the gate sinks and the hero runs out.
 */
#include "levels/catalogue/escape/Level_EscapeZombies.h"

#include <cmath>
#include <cstdio>

#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/Tween.h"
#include "engine/core/TypeRegistry.h"
#include "localization/Localization.h"

namespace {
// Moves in x and y and keeps the z of from. It never overshoots: with 1.5 left and a step of 2 it
// returns the target's x and y. The second length test keeps the division away from a near-zero
// length.
tv::Vec3 MoveTowards(tv::Vec3 from, tv::Vec3 to, float step) {
  tv::Vec3 d = to - from;
  d.z = 0;
  const float len = d.Length();
  if (len <= step || len < 1e-6f) return {to.x, to.y, from.z};
  return from + d * (step / len);
}

float Distance2D(tv::Vec3 a, tv::Vec3 b) {
  a.z = b.z = 0;
  return (a - b).Length();
}
}  // namespace

// Replaces the x scale outright, size as well as sign, and keeps y and z. The sign is what
// WatchTest reads as the way a zombie looks.
void Level_EscapeZombies::SetXScale(tv::Transform* t, float x) {
  if (!t) return;
  tv::Vec3 s = t->localScale();
  t->SetLocalScale({x, s.y, s.z});
}

void Level_EscapeZombies::PlayAll(const char* name) {
  for (auto& z : zombies)
    if (z) z->SetAnimation(0, name, true);
}

void Level_EscapeZombies::FaceAll(float xScale) {
  for (auto& z : zombies)
    if (z) SetXScale(z->transform(), xScale);
}

void Level_EscapeZombies::OnFirstFrame() {
  BaseLevel::OnFirstFrame();
  *isRight_ = false;
  *checkPoint_ = 0;
  PlayAll("run");
  if (panelRestartLevel) panelRestartLevel->SetActive(false);
  *state_ = StateZombie::Patrol;
  *isOpenGate_ = false;
  if (tabTutObj) tabTutObj->SetActive(true);
  if (player) player->SetAnimation(0, "sit", true);
}

void Level_EscapeZombies::OnFrame() {
  BaseLevel::OnFrame();
  // Set as soon as the bar is full, so the zombies and the bar stand still while the gate and hero
  // tweens play.
  if (*isRight_) return;
  if (!*zombieEndState_) StepZombies();
  StepGate();
}

void Level_EscapeZombies::StepZombies() {
  switch (*state_) {
    case StateZombie::Patrol: StepPatrol(); break;
    case StateZombie::Idle: StepIdle(); break;
    case StateZombie::LookPlayer: StepLookPlayer(); break;
    case StateZombie::Attack: StepAttack(); break;
    case StateZombie::WatchRadio: StepWatchRadio(); break;
    case StateZombie::None: break;
  }
}

// All zombies walk to the same point, and the first to arrive puts the whole group into Idle. That
// return also skips WatchTest, which StepIdle runs at the start of the next frame.
void Level_EscapeZombies::StepPatrol() {
  if (checkPointZombie.empty()) return;
  tv::Transform* point = checkPointZombie[*checkPoint_ % checkPointZombie.size()].get();
  if (!point) return;
  const tv::Vec3 target = point->position();
  for (auto& ref : zombies) {
    tv::SkeletonAnimation* z = ref.get();
    if (!z) continue;
    tv::Transform* t = z->transform();
    t->SetPosition(MoveTowards(t->position(), target, speedPatrolZombie * tv::Time::deltaTime));
    const float x = t->position().x <= target.x ? kFacing : -kFacing;
    SetXScale(t, x);
    if (!*isTuted_ && tabTutObj) tabTutObj->SetActive(x < 0);
    const tv::Vec3 p = t->position();
    if (std::abs(p.x - target.x) <= kArrived && std::abs(p.y - target.y) <= kArrived) {
      *state_ = StateZombie::Idle;
      *timeIdle_ = 0;
      *randomTimeIdle_ = tv::Random::Range(minRandomTimeIdle, maxRandomTimeIdle);
      PlayAll("idle");
      return;
    }
  }
  WatchTest();
}

// One zombie with a positive x scale is enough to send the whole group after the hero, but only
// while the gate is held.
void Level_EscapeZombies::WatchTest() {
  if (!*isOpenGate_) return;
  for (auto& z : zombies) {
    if (z && z->transform()->localScale().x > 0) {
      PlayAll("run");
      *state_ = StateZombie::LookPlayer;
      return;
    }
  }
}

void Level_EscapeZombies::StepIdle() {
  WatchTest();
  // WatchTest may just have switched to LookPlayer; without this test an idle time that has run
  // out would overwrite it with Patrol.
  if (*state_ != StateZombie::Idle) return;
  *timeIdle_ += tv::Time::deltaTime;
  if (*timeIdle_ < *randomTimeIdle_) return;
  // Wraps round at the end: with three points the index runs 0, 1, 2 and back to 0.
  if (!checkPointZombie.empty()) *checkPoint_ = (*checkPoint_ + 1) % static_cast<int>(checkPointZombie.size());
  PlayAll("run");
  *state_ = StateZombie::Patrol;
}

// Letting go of the gate does not call off the chase, since isOpenGate_ is not tested here. The
// first zombie within kReach starts the attack for all.
void Level_EscapeZombies::StepLookPlayer() {
  if (!posPlayer) return;
  const tv::Vec3 target = posPlayer->position();
  for (auto& ref : zombies) {
    tv::SkeletonAnimation* z = ref.get();
    if (!z) continue;
    tv::Transform* t = z->transform();
    // Half the set speed: with a speed of 4 and a frame of 0.02 seconds, the step is 0.04 units.
    t->SetPosition(MoveTowards(t->position(), target, speedMoveToPlayerZombie * 0.5f * tv::Time::deltaTime));
    if (Distance2D(t->position(), target) < kReach) {
      *state_ = StateZombie::Attack;
      *timeAttack_ = 0;
      PlayAll("attack");
      if (player) player->SetAnimation(0, "get_hit", true);
      return;
    }
  }
}

void Level_EscapeZombies::StepAttack() {
  *timeAttack_ += tv::Time::deltaTime;
  if (*timeAttack_ < kAttackSeconds) return;
  // Reported once, because the state then becomes None, in which neither StepZombies nor StepGate
  // does anything more.
  BaseLevel::WrongAnswer();
  if (panelRestartLevel) panelRestartLevel->SetActive(true);
  *state_ = StateZombie::None;
}

// On arrival zombieEndState_ stops the zombie steps, but the state stays WatchRadio, which
// StepGate needs in order to open the gate.
void Level_EscapeZombies::StepWatchRadio() {
  if (!posRadio) return;
  const tv::Vec3 target = posRadio->position();
  for (auto& ref : zombies) {
    tv::SkeletonAnimation* z = ref.get();
    if (!z) continue;
    tv::Transform* t = z->transform();
    t->SetPosition(MoveTowards(t->position(), target, speedMoveToRadioZombie * tv::Time::deltaTime));
    if (Distance2D(t->position(), target) < kReach) {
      *zombieEndState_ = true;
      PlayAll("attack");
      return;
    }
  }
}

// Fills the bar while the gate is held. The value is kept when the finger lifts, so short holds
// add up: at a speedOpenGate of 0.25, four seconds in all fill it.
void Level_EscapeZombies::StepGate() {
  // Once the zombies have caught the hero (state None, under the restart panel) a finger still
  // on the gate must not start the chase, and count the loss, again.
  const StateZombie s = *state_;
  if (!*isOpenGate_ || *isRight_) return;
  if (s == StateZombie::LookPlayer || s == StateZombie::Attack || s == StateZombie::None) return;
  *percentOpenGate_ = std::fmin(1.f, *percentOpenGate_ + speedOpenGate * tv::Time::deltaTime);
  *isTuted_ = true;
  if (tabTutObj) tabTutObj->SetActive(false);
  if (progessBar) progessBar->SetActive(true);
  if (valueBar) valueBar->fillAmount = *percentOpenGate_;
  if (valueBarTxt) {
    char buf[32];
    // The value is a fraction, so 0.375 is printed as 37.50 %.
    std::snprintf(buf, sizeof buf, "%.2f %%", *percentOpenGate_ * 100.f);
    valueBarTxt->SetText(LocalFigures(buf));
  }
  // At the radio the random threshold no longer matters and only a full bar counts. In Patrol or
  // Idle, reaching the threshold turns the group on the hero.
  if (s == StateZombie::WatchRadio) {
    if (*percentOpenGate_ >= 1.f) {
      if (progessBar) progessBar->SetActive(false);
      if (lockObj) lockObj->SetActive(false);
      *isRight_ = true;
      OpenTheGate();
    }
  } else if (*percentOpenGate_ >= *randomPercentGate_) {
    // The zombies have already been stepped this frame, so they set off on the next one.
    FaceAll(kFacing);
    *state_ = StateZombie::LookPlayer;
  }
}

// The tweens are chained: the gate sinks, then the hero runs out, and the win waits for the last
// of them. Without a player it follows the gate directly.
void Level_EscapeZombies::OpenTheGate() {
  if (!gateObj) return;
  tv::Tweens::LocalMoveY(gateObj.get(), kGateSunkY, kOpenSeconds)->OnComplete([this] {
    if (player) {
      player->SetAnimation(0, "run2", true);
      tv::Tweens::LocalMoveX(player->transform(), kHeroOutX, kOpenSeconds)->OnComplete([this] { RightAnswer(); });
    } else {
      RightAnswer();
    }
  });
}

// Each press draws a new threshold while the bar keeps its value. A bar at 0.6 that meets a new
// threshold of 0.5 sets off the chase at the next gate step, unless the radio is on.
void Level_EscapeZombies::OpenGate() {
  *isOpenGate_ = true;
  if (player) player->SetAnimation(0, "open", true);
  *randomPercentGate_ = tv::Random::Range(kMinTurnPercent, kMaxTurnPercent);
}

void Level_EscapeZombies::OnPointerUp() {
  *isOpenGate_ = false;
  // A hero caught by the zombies keeps reeling from their blows when the finger is lifted.
  const bool caught = *state_ == StateZombie::Attack || *state_ == StateZombie::None;
  if (player && !*isRight_ && !caught) player->SetAnimation(0, "sit", true);
}

void Level_EscapeZombies::OpenRadio() {
  // The radio works once. It can still save the hero during LookPlayer, but not after the attack
  // has begun.
  if (*radioOn_ || *state_ == StateZombie::Attack || *state_ == StateZombie::None) return;
  *radioOn_ = true;
  if (onRadioObj) onRadioObj->SetActive(true);
  if (radioMusicObj) radioMusicObj->SetActive(true);
  *state_ = StateZombie::WatchRadio;
  FaceAll(-kFacing);
  PlayAll("run");
}

void Level_EscapeZombies::RestartHanle() { ResetLevel(); }

void Level_EscapeZombies::RightAnswer() {
  BaseLevel::RightAnswer();
  *isRight_ = true;
}

TOLVARY_COMPONENT(Level_EscapeZombies, BaseLevel,
    TV_FIELDS(zombies, checkPointZombie, posPlayer, posRadio, player, gateObj, lockObj, onRadioObj, radioMusicObj,
              tabTutObj, progessBar, valueBar, valueBarTxt, panelRestartLevel, speedPatrolZombie,
              speedMoveToPlayerZombie, speedMoveToRadioZombie, minRandomTimeIdle, maxRandomTimeIdle, speedOpenGate)
    TV_METHODS(OpenGate, OnPointerUp, OpenRadio, RestartHanle));
