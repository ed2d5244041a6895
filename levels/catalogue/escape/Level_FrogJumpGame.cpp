/*
 * Runs the jumping game as three cooperating components. The level switches on the entries of
 * objectPrefab in list order from a timer and gives each the screen's left edge through Init. An
 * obstacle then moves itself and reports back through ObjectPassed, while the frog reports a hit
 * through PlayerDie. Two flags hold the outcome: playerDie_ stops the obstacles and the releases,
 * done_ stops the releases and keeps the win from running twice.
 */
#include "levels/catalogue/escape/Level_FrogJumpGame.h"

#include "engine/core/Time.h"
#include "engine/core/Tween.h"
#include "engine/core/TypeRegistry.h"
#include "engine/platform/Input.h"
#include "engine/platform/Screen.h"

// ---- An obstacle ----

void Level_FrogJumpGame_Object::Init(Level_FrogJumpGame* level, tv::Vec3 checkPoint) {
  controller = level;
  posCheckDone = checkPoint;
}

void Level_FrogJumpGame_Object::Update() {
  Level_FrogJumpGame* level = controller.get();
  if (!level || level->IsPlayerDie()) return;
  transform()->Translate({-speedMove * tv::Time::deltaTime, 0, 0});
  // With the left edge at x = -9, an obstacle counts as passed once its x is below -12.
  if (transform()->position().x < posCheckDone.x - Level_FrogJumpGame::kPassedBehind) {
    // Switched off before the report: ObjectPassed may run Done at once, and Done shrinks whatever
    // is still active.
    gameObject()->SetActive(false);
    level->ObjectPassed(this);
  }
}

// ---- The frog ----

void Level_FrogJumpGame_Player::Jump() {
  // isJumping stays true until the frog touches the ground again, so a second press in the air
  // adds no force.
  if (isJumping || isDie) return;
  if (animPlayer) animPlayer->SetAnimation(0, "animation", false);
  if (rb) rb->AddForce(tv::Vec2{0, 1} * speedJump);
  isJumping = true;
}

void Level_FrogJumpGame_Player::Update() {
  if (tv::Input::GetKeyDown(tv::Key::Space)) Jump();
}

void Level_FrogJumpGame_Player::OnCollisionEnter2D(const tv::Collision2D& collision) {
  if (collision.gameObject && collision.gameObject->CompareTag("Ground")) isJumping = false;
}

void Level_FrogJumpGame_Player::OnTriggerEnter2D(tv::Collider2D* other) {
  if (isDie || !other || !other->gameObject()->CompareTag("Objects")) return;
  Level_FrogJumpGame* level = controller.get();
  // Once the frog is through, the obstacle still on its way can no longer end the game: the
  // restart panel would offer to undo a level that is already won.
  if (!level || level->IsSolved()) return;
  level->WrongAnswer();
  isDie = true;
  level->PlayerDie();
  // Without gravity and velocity the frog stays where it was hit, behind the restart panel.
  if (rb) {
    rb->SetGravityScale(0);
    rb->SetIsKinematic(true);
    rb->SetVelocity({});
  }
}

// ---- The level ----

void Level_FrogJumpGame::OnFirstFrame() {
  BaseLevel::OnFirstFrame();
  *timer_ = 0;
  *interval_ = kFirstRelease;
  *released_ = *passed_ = 0;
  *done_ = *playerDie_ = false;
  if (player) player->controller = this;
  if (restatPanel) restatPanel->SetActive(false);
  if (winObj) winObj->SetActive(false);
}

void Level_FrogJumpGame::OnFrame() {
  BaseLevel::OnFrame();
  if (*done_ || *playerDie_ || *released_ >= static_cast<int>(objectPrefab.size())) return;
  *timer_ += tv::Time::deltaTime;
  if (*timer_ < *interval_) return;
  // An empty entry releases nothing but still uses up its turn and its interval.
  if (Level_FrogJumpGame_Object* o = objectPrefab[*released_].get()) {
    o->gameObject()->SetActive(true);
    tv::Vec3 corner = tv::Camera::ScreenToWorldPoint({0, 0});
    o->Init(this, corner);
  }
  // The timer restarts from zero instead of keeping the surplus, so releases are never closer than
  // kReleaseInterval: about 0.7 s, 1.8 s, 2.9 s.
  ++*released_;
  *timer_ = 0;
  *interval_ = kReleaseInterval;
}

void Level_FrogJumpGame::ObjectPassed(Level_FrogJumpGame_Object*) {
  ++*passed_;
  // With five obstacles the fourth pass wins, as 4 is no longer below 5 - 1. A later pass still
  // raises the count but stops here.
  if (*done_ || *passed_ < static_cast<int>(objectPrefab.size()) - 1) return;
  Done();
}

void Level_FrogJumpGame::Done() {
  *done_ = true;
  RightAnswer();
  // The frog is through: what is still on its way sinks into the grass, and the frog cheers.
  for (auto& ref : objectPrefab) {
    Level_FrogJumpGame_Object* o = ref.get();
    if (!o || !o->gameObject()->activeSelf()) continue;
    tv::GameObject* g = o->gameObject();
    tv::Tweens::Scale(o->transform(), 0.f, 0.3f)->OnComplete([g] { g->SetActive(false); });
  }
  if (winObj) winObj->SetActive(true);
  // A frog still in the air keeps its jump animation; only one on the ground switches to the
  // looping cheer.
  if (player && player->animPlayer && !player->isJumping) player->animPlayer->SetAnimation(0, "win", true);
}

void Level_FrogJumpGame::PlayerDie() {
  *playerDie_ = true;
  if (restatPanel) restatPanel->SetActive(true);
}

void Level_FrogJumpGame::RestartLevel() { ResetLevel(); }

TOLVARY_COMPONENT(Level_FrogJumpGame_Object, void, TV_FIELDS(controller, speedMove, posCheckDone));
TOLVARY_COMPONENT(Level_FrogJumpGame_Player, void,
    TV_FIELDS(controller, speedJump, rb, isJumping, isDie, animPlayer) TV_METHODS(Jump));
TOLVARY_COMPONENT(Level_FrogJumpGame, BaseLevel, TV_FIELDS(objectPrefab, player, restatPanel, winObj)
    TV_METHODS(RestartLevel));
