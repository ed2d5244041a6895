/*
 * Runs the race by stopping and restarting game time: time stands still from StartLevel until
 * onClickStart, and again after a crash. The dinosaur's component handles the jump and passes what
 * it touches to the level, which stops the race or wins. The swipe that removes the tree is read
 * separately in OnFrame. The position saved on the first frame is where onClickStart puts the
 * dinosaur back.
 */
#include "levels/catalogue/arcade/Level_JumpGame.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/TypeRegistry.h"
#include "engine/physics/Physics2D.h"
#include "engine/platform/Input.h"
#include "engine/ui/Image.h"
#include "levels/catalogue/arcade/ArcadeCommon.h"

void Level_JumpGame_Dinosaurs::Jump() {
  if (isJump) return;
  isJump = true;
  *airborne_ = false;
  if (tv::Rigidbody2D* rb = rb2D.get()) rb->AddForce(kJumpForce, tv::ForceMode2D::Force);
}

// A jump goes through standing (airborne_ false, isJump kept), off the ground (airborne_ true) and
// standing again, which clears isJump and lets Jump work once more.
void Level_JumpGame_Dinosaurs::Update() {
  if (!isJump || !checkGround) return;
  const tv::Vec3 feet = checkGround->position();
  const bool onGround = tv::Physics2D::OverlapCircle({feet.x, feet.y}, kFeetRadius, kGroundMask) != nullptr;
  // The jump ends on landing: the feet must first have left the ground, or the frames before
  // the push takes effect (still standing) would allow a second jump in the air.
  if (!onGround) *airborne_ = true;
  else if (*airborne_) isJump = false;
}

void Level_JumpGame_Dinosaurs::OnCollisionEnter2D(const tv::Collision2D& collision) { Touched(collision.gameObject); }

void Level_JumpGame_Dinosaurs::OnTriggerEnter2D(tv::Collider2D* other) {
  Touched(other ? other->gameObject() : nullptr);
}

// Solid collisions and triggers both end here, so either kind of collider works. The object names
// must match exactly.
void Level_JumpGame_Dinosaurs::Touched(tv::GameObject* other) {
  Level_JumpGame* l = level.get();
  if (!other || !l) return;
  if (other->name() == "Tree") l->CheckWrongAnswer();
  else if (other->name() == "ObjWin") l->CheckRightAnswer();
}

void Level_JumpGame::OnFirstFrame() {
  BaseLevel::OnFirstFrame();
  if (tv::Transform* d = dinos.get()) *dinoStart_ = d->position();
  if (tv::Button* b = btStart.get()) b->onClick.AddListener([this] { onClickStart(); });
}

void Level_JumpGame::StartLevel() {
  BaseLevel::StartLevel();
  // The race waits for the start button, as it does after a crash.
  tv::Time::timeScale = 0;
  ShowStart(sprStart);
}

// The first start and the retry share one button and panel, and only the sprite differs. The jump
// button is hidden while the panel is up.
void Level_JumpGame::ShowStart(const std::string& sprite) {
  if (tv::Button* b = btStart.get())
    if (tv::Image* i = b->gameObject()->GetComponent<tv::Image>()) i->sprite = sprite;
  if (tv::GameObject* p = panelStart.get()) p->SetActive(true);
  if (tv::Button* j = btnJump.get()) j->gameObject()->SetActive(false);
}

void Level_JumpGame::onClickStart() {
  tv::Time::timeScale = 1;
  if (tv::GameObject* p = panelStart.get()) p->SetActive(false);
  if (tv::Transform* d = dinos.get()) {
    d->SetPosition(*dinoStart_);
    // A crash can come just after Jump, before the feet have left the ground. With airborne_ still
    // false, isJump would then stay set while the dinosaur stands, and Jump would refuse.
    if (auto* dino = d->gameObject()->GetComponent<Level_JumpGame_Dinosaurs>()) dino->isJump = false;
  }
  if (tv::Button* j = btnJump.get()) j->gameObject()->SetActive(true);
}

void Level_JumpGame::OnFrame() {
  BaseLevel::OnFrame();
  CheckCutTree();
}

// Only the press and release points matter, joined by a straight line; the path between them is
// not followed.
void Level_JumpGame::CheckCutTree() {
  if (tv::Input::GetMouseButtonDown(0)) *pressPoint_ = arcade::PointerWorld();
  if (!tv::Input::GetMouseButtonUp(0)) return;
  const tv::Vec3 up = arcade::PointerWorld();
  tv::Vec3 d = up - *pressPoint_;
  d.z = 0;
  // The direction is not normalized, so the length goes in separately: from (0, 0) to (3, 4) the
  // ray is 5 long. Clearing d.z above keeps depth out of that length.
  tv::RaycastHit2D hit = tv::Physics2D::Raycast({pressPoint_->x, pressPoint_->y}, {d.x, d.y}, d.Length());
  if (hit && hit.collider->gameObject() && hit.collider->gameObject()->name() == "Tree")
    if (tv::GameObject* t = Tree.get()) t->SetActive(false);
}

void Level_JumpGame::CheckWrongAnswer() {
  tv::Time::timeScale = 0;
  WrongAnswer();
}

void Level_JumpGame::CheckRightAnswer() {
  tv::Time::timeScale = 1;
  RightAnswer();
}

// Overridden so that a wrong answer also brings up the restart panel, except once the level is
// solved.
void Level_JumpGame::WrongAnswer() {
  if (IsSolved()) return;
  BaseLevel::WrongAnswer();
  ShowStart(sprRestart);
}

TOLVARY_COMPONENT(Level_JumpGame_Dinosaurs, void,
    TV_FIELDS(boxDinosaurs, level, rectTransform, rb2D, checkGround, isJump) TV_METHODS(Jump));
TOLVARY_COMPONENT(Level_JumpGame, BaseLevel,
    TV_FIELDS(btStart, sprStart, sprRestart, panelStart, Tree, dinos, btnJump)
    TV_METHODS(onClickStart, CheckWrongAnswer, CheckRightAnswer));
