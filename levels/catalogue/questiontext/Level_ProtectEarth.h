// Meteorites rain on the Earth. The word "Protect" of the question drags down onto the Earth,
// where it becomes a shield: then the Earth only has to last three seconds.
//
// Companions: PosSpawnMeteorite marks where meteorites come from (and which way they fly),
// MeteoriteObj moves one meteorite and bursts on the Earth or the shield, EarthLv84Obj tells
// the level when a meteorite reached the Earth (METEORITE_COLLISION_EARTH).
#pragma once
#include <map>
#include <string>
#include <vector>

#include "core/EventDispatcher.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Scheduler.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "levels/framework/BaseLevel.h"
#include "localization/LocalizeComponents.h"

#include "engine/physics/Collider2D.h"

// Which way a spawn point's meteorites fly: Left flies leftwards (the point is right of the
// Earth), Right rightwards, Botton upwards, Top downwards.
enum class TypePosSpawn : int { Left = 0, Right = 1, Botton = 2, Top = 3 };
bool ReadField(const tv::Json& j, TypePosSpawn& out, tv::LoadContext& ctx);

class PosSpawnMeteorite : public tv::Component {
 public:
  TypePosSpawn typePosSpawn = TypePosSpawn::Left;
};

// A pool of hit effects made from a template object on first need.
struct HitPool {
  static tv::GameObject* Get(std::vector<tv::Ref<tv::GameObject>>& pool, tv::GameObject* prefab, tv::Transform* parent);
};

class MeteoriteObj : public tv::Component {
 public:
  static constexpr float kLifeSeconds = 1.f;

  bool IsMove = false;
  tv::Vec3 directionMove;
  float speedMove = 0;  // units a second
  tv::Ref<tv::GameObject> hitEffectPrefab;
  std::vector<tv::Ref<tv::GameObject>> poolHits;
  tv::Ref<tv::Transform> parrentHit;

  // The angle range (whole degrees, lower inclusive, upper exclusive) by spawn type; the
  // direction is straight down turned by the angle.
  static void AngleRange(TypePosSpawn type, int* lo, int* hi);
  void SetMove(TypePosSpawn type, tv::Vec3 position, tv::Transform* parent);
  void Attacked();
  tv::GameObject* GetEffectHit();

  void Update() override;
  void OnTriggerEnter2D(tv::Collider2D* other) override;

 private:
  tv::TimerId life_ = 0;
};

class EarthLv84Obj : public tv::Component {
 public:
  tv::Ref<tv::GameObject> hitEffectPrefab;
  std::vector<tv::Ref<tv::GameObject>> poolHits;
  tv::Ref<tv::Transform> parrentHit;

  tv::GameObject* GetEffectHit();
  void OnTriggerEnter2D(tv::Collider2D* other) override;
};

class Level_ProtectEarth : public BaseLevel {
 public:
  static constexpr float kFirstDelay = 0.5f;
  static constexpr float kDelayStep = 0.05f;
  static constexpr float kMinDelay = 0.05f;
  static constexpr float kReach = 0.2f;          // world units from the Earth
  static constexpr float kWinSeconds = 3.f;
  static constexpr float kLoseSeconds = 1.f;

  std::vector<tv::Ref<PosSpawnMeteorite>> posSpawnMeteorites;
  tv::Ref<MeteoriteObj> meteoritePrefab;
  std::vector<tv::Ref<MeteoriteObj>> poolMeteorite;
  tv::Ref<tv::Transform> parentMeteorites;
  std::map<std::string, LocalizeAnswer> protectedsTxt;
  LocalizeAnswer persianProtectedsTxt;
  tv::Ref<tv::Transform> ProtectedTxt;
  tv::Ref<tv::Collider2D> earthObj;
  tv::Ref<tv::GameObject> shieldObj, panelRestartLevel, handObj;
  tv::Ref<tv::Transform> parrentHit;

  void OnFirstFrame() override;
  void UpdateText() override;
  void OnDestroyed() override;

  void StartControllerEarth();
  void OnClickStart();
  void RestartHanle();
  void BeginDrag(tv::Transform* t) { currentTransform.Reset(t); }
  void EndDrag(tv::Transform* rect);

  bool Spawning() const { return isSpawning_; }
  bool IsStartedGame() const { return isStartedGame_; }
  int SpawnSequences() const { return sequences_; }

 private:
  void StartSpawning();
  tv::Routine SpawnSequence();
  MeteoriteObj* GetMeteorite();
  void Win();
  void Lose();

  tv::Ref<tv::Transform> currentTransform;
  tv::RuntimeOnly<EventHandler> actionPlayerDie;
  tv::RuntimeOnly<bool> listening_;
  bool isSpawning_ = false, isStartedGame_ = false, shielded_ = false, lost_ = false;
  int sequences_ = 0;  // spawn sequences running
};
