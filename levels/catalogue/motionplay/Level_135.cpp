/*
 * Runs a side-scroller in which the map slides and the runner only jumps. Keys call the same
 * methods that are exposed for buttons; these set the move flags that OnFrame turns into map
 * motion. The runner reports back through controller, set on the first frame: gifts go to
 * CheckDoneLevel, a fatal hit to WrongAnswer and PlayerDie. The last gift can also come from
 * tapping the coin.
 */
#include "levels/catalogue/motionplay/Level_135.h"

#include "engine/core/Time.h"
#include "engine/core/Tween.h"
#include "engine/core/TypeRegistry.h"
#include "engine/platform/Input.h"

// ---- The runner ----

void Level_135_Player::Awake() {
  // A body already set in the template is kept.
  if (!rb) rb = GetComponent<tv::Rigidbody2D>();
}

void Level_135_Player::Jump() {
  // isJumping lasts until the runner hits something tagged Ground, which rules out a second jump
  // in the air.
  if (isJumping || isDie || !rb) return;
  rb->AddForce(tv::Vec2{0, 1} * speedJump);
  isJumping = true;
}

void Level_135_Player::OnCollisionEnter2D(const tv::Collision2D& collision) {
  if (collision.gameObject && collision.gameObject->CompareTag("Ground")) isJumping = false;
}

void Level_135_Player::OnTriggerEnter2D(tv::Collider2D* other) {
  if (isDie || !other) return;
  tv::GameObject* g = other->gameObject();
  if (!g->activeInHierarchy()) return;  // a gift already taken in this step
  if (g->CompareTag("Objects")) {
    Die();
  } else if (g->CompareTag("Finish")) {
    g->SetActive(false);
    if (controller) controller->CheckDoneLevel();
  }
}

void Level_135_Player::Die() {
  if (controller) controller->WrongAnswer();
  isDie = true;
  if (controller) controller->PlayerDie();
  if (rb) {
    // With no gravity, no velocity and a kinematic body, a runner hit in mid-jump hangs where he
    // was.
    rb->SetGravityScale(0);
    rb->SetIsKinematic(true);
    rb->SetVelocity({});
  }
}

// ---- The level ----

void Level_135::OnFirstFrame() {
  BaseLevel::OnFirstFrame();
  if (player) player->controller = this;
}

void Level_135::OnFrame() {
  BaseLevel::OnFrame();
  // Keys are read even after death, so a key released under the panel still clears its move flag.
  ReadKeys();
  // A dead runner's world stands still under the restart panel.
  if (isPlayerDie_ || !mapObj) return;
  const float dx = kWorldSpeed * tv::Time::deltaTime;
  // The map moves against the run: going left shifts it right.
  if (isMoveLeft) mapObj->Translate({dx, 0, 0});
  if (isMoveRight) mapObj->Translate({-dx, 0, 0});
}

void Level_135::ReadKeys() {
  using tv::Input;
  using tv::Key;
  if (Input::GetKeyDown(Key::Space)) Jump();
  if (Input::GetKeyDown(Key::LeftArrow)) BtnLeft();
  if (Input::GetKeyUp(Key::LeftArrow)) BtnNotMoveLeft();
  if (Input::GetKeyDown(Key::RightArrow)) BtnRight();
  if (Input::GetKeyUp(Key::RightArrow)) BtnNotMoveRight();
}

void Level_135::BtnLeft() {
  // The direction pressed first wins. The other press is dropped, not remembered, so it must be
  // made again after the first is released.
  if (isMoveRight) return;
  isMoveLeft = true;
  if (imgPlayer) imgPlayer->SetLocalEulerAngles({0, 180, 0});
  if (anim) anim->SetBool("isRun", true);
}

void Level_135::BtnRight() {
  if (isMoveLeft) return;
  isMoveRight = true;
  if (imgPlayer) imgPlayer->SetLocalEulerAngles({0, 0, 0});
  if (anim) anim->SetBool("isRun", true);
}

void Level_135::BtnNotMoveLeft() {
  isMoveLeft = false;
  if (anim) anim->SetBool("isRun", false);
}

void Level_135::BtnNotMoveRight() {
  isMoveRight = false;
  if (anim) anim->SetBool("isRun", false);
}

void Level_135::Jump() {
  if (player) player->Jump();
}

void Level_135::CheckDoneLevel() {
  // Five slots: a gift beyond them (one more on the way, the coin's after the win) is not counted.
  if (numObjectPass_ >= kGifts || numObjectPass_ >= static_cast<int>(lsGifts.size())) return;
  // A slot with no image still counts its gift.
  if (tv::Image* slot = lsGifts[numObjectPass_].get()) slot->sprite = spGift;
  ++numObjectPass_;
  if (numObjectPass_ == kGifts) RightAnswer();
}

void Level_135::GetCoin() {
  // The coin wakes up only when a single gift is missing; earlier taps are not saved up.
  if (numObjectPass_ < kGifts - 1) return;
  ++countOnclick_;
  // Only the tap that brings the count to exactly kCoinTaps pays out, so further tapping cannot
  // start a second gift.
  if (countOnclick_ != kCoinTaps) return;
  if (anim) anim->SetBool("isCoin", true);
  if (!giftPlayer) {
    CheckDoneLevel();
    return;
  }
  // The gift counts when its slide ends. If the runner picks one up meanwhile, that one fills the
  // last slot and CheckDoneLevel ignores this one.
  tv::Tweens::LocalMoveX(giftPlayer.get(), kGiftOutX, kGiftOutSeconds)->SetLink(gameObject())->OnComplete([this] {
    CheckDoneLevel();
  });
}

void Level_135::PlayerDie() {
  isPlayerDie_ = true;
  if (restatPanel) restatPanel->SetActive(true);
}

void Level_135::RestartLevel() {
  countOnclick_ = 0;
  ResetLevel();
}

TOLVARY_COMPONENT(Level_135_Player, void, TV_FIELDS(controller, speedJump, rb));

TOLVARY_COMPONENT(Level_135_Object, void, TV_FIELDS(isRewards));

TOLVARY_COMPONENT(Level_135, BaseLevel,
    TV_FIELDS(player, restatPanel, mapObj, imgPlayer, anim, lsGifts, spGift, giftPlayer)
    TV_METHODS(BtnLeft, BtnNotMoveLeft, BtnRight, BtnNotMoveRight, Jump, GetCoin, RestartLevel));
