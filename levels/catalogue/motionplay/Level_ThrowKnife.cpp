#include "levels/catalogue/motionplay/Level_ThrowKnife.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Scheduler.h"
#include "engine/core/Time.h"
#include "engine/core/TypeRegistry.h"
#include "engine/platform/Input.h"
#include "engine/ui/EventSystem.h"
#include "levels/catalogue/tap/TapCommon.h"

// ---- The knife ----

void Level_ThrowKnife_Knife::Init(Level_ThrowKnife* c) {
  controller = c;
  isMoveKinfe = false;
}

void Level_ThrowKnife_Knife::Update() {
  if (!isMoveKinfe) return;
  transform()->Translate(transform()->up() * (speed * tv::Time::deltaTime));
}

void Level_ThrowKnife_Knife::Stop() {
  isMoveKinfe = false;
  if (auto* rb = GetComponent<tv::Rigidbody2D>()) {
    rb->SetVelocity({});
    rb->SetIsKinematic(true);  // it stays where it stopped (and turns with the log)
  }
}

void Level_ThrowKnife_Knife::OnTriggerEnter2D(tv::Collider2D* other) {
  // Only a flying knife reacts; its own handle is not something it hits.
  if (!isMoveKinfe || !other || other->gameObject() == gameObject()) return;
  if (!controller || controller->isEnd()) return;
  Stop();
  if (other->gameObject()->CompareTag("Wood")) {
    tv::Transform* log = other->transform();
    transform()->SetParent(log, true);
    transform()->SetAsFirstSibling();  // behind the log
    controller->AddScore();
  } else {
    // The point met something else first (the handle of a stuck knife): a knife left
    // hanging in the air would stop the game, so it is the same crash as a knock.
    controller->KnifeCrashed();
  }
}

void Level_ThrowKnife_Knife::OnCollisionEnter2D(const tv::Collision2D& collision) {
  if (!collision.gameObject || collision.gameObject == gameObject() || collision.gameObject->CompareTag("Wood")) return;
  Stop();
  if (controller && !controller->isEnd()) controller->KnifeCrashed();
}

// ---- The level ----

void Level_ThrowKnife::OnFirstFrame() {
  BaseLevel::OnFirstFrame();
  currentScore_ = 0;
  maxScore = 10;
  ShowScore();
  SpawnKnife();
}

void Level_ThrowKnife::UpdateText() {
  BaseLevel::UpdateText();
  ShowScore();
}

void Level_ThrowKnife::ShowScore() {
  tap::Show(scoreTxt.get(), std::to_string(currentScore_) + "/" + std::to_string(maxScore));
}

Level_ThrowKnife_Knife* Level_ThrowKnife::GetKnife() {
  for (auto& k : pool)
    if (k && !k->gameObject()->activeSelf()) {
      k->gameObject()->SetActive(true);
      return k.get();
    }
  if (!knife || !posStartKnife) return nullptr;
  tv::GameObject* g = tv::Instantiate(knife->gameObject(), posStartKnife.get());
  g->SetActive(true);
  auto* k = g->GetComponent<Level_ThrowKnife_Knife>();
  pool.emplace_back(k);
  return k;
}

void Level_ThrowKnife::SpawnKnife() {
  if (Leaving()) return;
  Level_ThrowKnife_Knife* k = GetKnife();
  if (!k) return;
  k->Init(this);
  k->transform()->SetPosition(posStartKnife->position());
  knifeObj = k;
}

void Level_ThrowKnife::RotateWood() {
  if (!wood) return;
  tv::Vec3 e = wood->localEulerAngles();
  e.z += kWoodDegreesPerFrame;
  wood->SetLocalEulerAngles(e);
}

void Level_ThrowKnife::OnFrame() {
  BaseLevel::OnFrame();
  RotateWood();
  if (isEnd_) return;
  // A tap on a control (the hint button, say) is not a throw.
  if (tv::Input::GetMouseButtonDown(0) && !tv::EventSystem::currentSelectedGameObject() && knifeObj) {
    knifeObj->MoveKnife();
    knifeObj.Reset();
    tv::Timers::After(this, kRespawnSeconds, [this] { SpawnKnife(); });
  }
}

void Level_ThrowKnife::AddScore() {
  ++currentScore_;
  ShowScore();
  if (currentScore_ >= maxScore) {
    RightAnswer();
    isEnd_ = true;
  }
}

void Level_ThrowKnife::KnifeCrashed() {
  WrongAnswer();  // the template restarts the level on a wrong answer (restartOnWrong)
}

TOLVARY_COMPONENT(Level_ThrowKnife_Knife, void, TV_FIELDS(speed, isMoveKinfe, controller));

TOLVARY_COMPONENT(Level_ThrowKnife, BaseLevel, TV_FIELDS(knife, scoreTxt, posStartKnife, wood, knifeObj));
