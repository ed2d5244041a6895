/*
 * Rains pooled meteorites on the Earth at a quickening pace and settles the level by what happens
 * first. A meteorite touching the unshielded Earth posts an event that leads to Lose, while
 * dropping the question's word close enough to the Earth turns on the shield and leads to Win. The
 * flags shielded_ and lost_ shut out the opposite outcome, so one attempt cannot end both ways.
 * Both endings run on timers: the rain goes on until the timer fires, and then the spawning
 * routine is stopped.
 */
#include "levels/catalogue/questiontext/Level_ProtectEarth.h"

#include <algorithm>

#include "core/GameController.h"
#include "core/Tag.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "levels/catalogue/questiontext/QuestionTextCommon.h"
#include "levels/framework/DragUI.h"
#include "levels/framework/Helper.h"

namespace {
// Indexed by the enum's value, so the order must match TypePosSpawn. The spellings are what a
// string in the data has to match exactly.
const char* const kSpawnNames[] = {"Left", "Right", "Botton", "Top"};
}  // namespace

// Accepts the side as a number or a name: 2 and "Botton" both give TypePosSpawn::Botton. On
// anything else, such as 4 or "left", it reports an error and leaves `out` as it was.
bool ReadField(const tv::Json& j, TypePosSpawn& out, tv::LoadContext& ctx) {
  if (j.is_number_integer()) {
    const int v = j.get<int>();
    if (v >= 0 && v < 4) {
      out = static_cast<TypePosSpawn>(v);
      return true;
    }
  } else if (j.is_string()) {
    const std::string s = j.get<std::string>();
    for (int i = 0; i < 4; ++i)
      if (s == kSpawnNames[i]) {
        out = static_cast<TypePosSpawn>(i);
        return true;
      }
  }
  ctx.Error("expected a spawn side (Left, Right, Botton, Top or 0..3)");
  return false;
}

// ---- Hit effects ----------------------------------------------------------------------

tv::GameObject* HitPool::Get(std::vector<tv::Ref<tv::GameObject>>& pool, tv::GameObject* prefab, tv::Transform* parent) {
  // An inactive object counts as free, so the caller must activate what it gets; otherwise the
  // next call hands out the same one. The pool grows when all its objects are in use.
  for (auto& g : pool)
    if (g && !g->activeSelf()) return g.get();
  if (!prefab) return nullptr;
  tv::GameObject* made = tv::Instantiate(prefab, parent);
  pool.emplace_back(made);
  return made;
}

// ---- Meteorite ------------------------------------------------------------------------

void MeteoriteObj::AngleRange(TypePosSpawn type, int* lo, int* hi) {
  // Each range spans 90 degrees around the side's main direction, measured from straight down: Top
  // around 0, Left around 90, Botton around 180, Right around 270. As the upper end is exclusive,
  // Left gives 45 to 134.
  switch (type) {
    case TypePosSpawn::Left: *lo = 45; *hi = 135; break;
    case TypePosSpawn::Botton: *lo = 135; *hi = 225; break;
    case TypePosSpawn::Right: *lo = 225; *hi = 315; break;
    case TypePosSpawn::Top: *lo = -45; *hi = 45; break;  // around straight down, as wide as the others
  }
}

void MeteoriteObj::SetMove(TypePosSpawn type, tv::Vec3 position, tv::Transform* parent) {
  parrentHit.Reset(parent);
  IsMove = true;
  transform()->SetPosition(position);
  int lo = 0, hi = 0;
  AngleRange(type, &lo, &hi);
  const int angle = tv::Random::Range(lo, hi);
  directionMove = Helper::GetDirectionFromAngle_2({0, -1, 0}, static_cast<float>(angle), position);
  // A pooled meteorite may still have the timer of its previous flight; left running, that would
  // switch off the new flight too early.
  tv::Timers::Cancel(life_);
  life_ = tv::Timers::After(this, kLifeSeconds, [this] {
    IsMove = false;
    gameObject()->SetActive(false);  // back to the pool
  });
}

void MeteoriteObj::Update() {
  if (!IsMove) return;
  transform()->SetPosition(transform()->position() + directionMove * (speedMove * tv::Time::deltaTime));
}

tv::GameObject* MeteoriteObj::GetEffectHit() {
  // The effect must not become a child of the meteorite, which is deactivated right after the hit
  // and would hide the effect with it. Without parrentHit it therefore goes beside the meteorite,
  // under the same parent.
  return HitPool::Get(poolHits, hitEffectPrefab.get(), parrentHit ? parrentHit.get() : transform()->parent());
}

void MeteoriteObj::Attacked() {
  tv::Timers::Cancel(life_);
  life_ = 0;
  gameObject()->SetActive(false);
}

void MeteoriteObj::OnTriggerEnter2D(tv::Collider2D* other) {
  // IsMove is cleared on the first hit, so a meteorite touching the Earth and the shield together
  // bursts once.
  if (!other || !IsMove) return;
  tv::GameObject* g = other->gameObject();
  if (!g->CompareTag(Tag::EARTH_TAG) && !g->CompareTag(Tag::SHIELD_TAG)) return;
  IsMove = false;
  if (tv::GameObject* hit = GetEffectHit()) {
    hit->transform()->SetPosition(transform()->position());
    hit->SetActive(true);
  }
  Attacked();
}

// ---- Earth ----------------------------------------------------------------------------

tv::GameObject* EarthLv84Obj::GetEffectHit() {
  return HitPool::Get(poolHits, hitEffectPrefab.get(), parrentHit ? parrentHit.get() : transform()->parent());
}

// Tells the level about the hit, leaves an effect in the Earth's place and hides the Earth. The
// activeSelf test keeps a second meteorite from reporting again once the Earth is gone.
void EarthLv84Obj::OnTriggerEnter2D(tv::Collider2D* other) {
  if (!other || !other->gameObject()->CompareTag(Tag::METEORITE)) return;
  if (!gameObject()->activeSelf()) return;
  Events::PostEvent(EventID::METEORITE_COLLISION_EARTH);
  if (tv::GameObject* hit = GetEffectHit()) {
    hit->transform()->SetPosition(transform()->position());
    hit->SetActive(true);
  }
  gameObject()->SetActive(false);
}

// ---- Level ----------------------------------------------------------------------------

void Level_ProtectEarth::UpdateText() {
  SetNameText("lb_level", {std::to_string(ID)});
  qt::SelectQuestion(protectedsTxt, persianProtectedsTxt, [this](LocalizeAnswer& a) {
    if (shielded_) return;  // the word already is the shield
    if (tv::Transform* word = qt::WordOf(a)) ProtectedTxt.Reset(word);
  });
}

void Level_ProtectEarth::OnFirstFrame() {
  BaseLevel::OnFirstFrame();
  *actionPlayerDie = EventHandler(std::function<void()>([this] { Lose(); }));
  // The handler is kept in a member because OnDestroyed has to pass the same one to
  // RemoveListener.
  Events::RegisterListener(EventID::METEORITE_COLLISION_EARTH, *actionPlayerDie);
  *listening_ = true;
  if (shieldObj) shieldObj->SetActive(false);
  isStartedGame_ = false;
  if (earthObj) earthObj->SetEnabled(true);
}

// Starts the rain unless it has started before, whereas OnClickStart asks for it on every press
// and relies on the checks in StartSpawning.
void Level_ProtectEarth::StartControllerEarth() {
  if (handObj) handObj->SetActive(false);
  if (!isStartedGame_) StartSpawning();
}

void Level_ProtectEarth::OnClickStart() {
  if (handObj) handObj->SetActive(false);
  StartSpawning();
}

void Level_ProtectEarth::StartSpawning() {
  if (lost_ || IsSolved()) return;
  isSpawning_ = true;
  // One rain at a time: a second press while it runs must not start another.
  if (sequences_ > 0) return;
  tv::Routines::Start(this, SpawnSequence());
}

// Drops one meteorite per turn, the first without waiting, until isSpawning_ is cleared or there
// is no meteorite or spawn point to use.
tv::Routine Level_ProtectEarth::SpawnSequence() {
  ++sequences_;
  // The destructor lowers the count however the coroutine ends, by co_return or by being destroyed
  // while it waits. Were the count to stay up, StartSpawning would refuse any later rain.
  struct Count {
    int& n;
    ~Count() { --n; }
  } count{sequences_};
  float delay = kFirstDelay;
  isStartedGame_ = true;
  while (isSpawning_) {
    MeteoriteObj* m = GetMeteorite();
    if (!m || posSpawnMeteorites.empty()) co_return;
    m->gameObject()->SetActive(true);
    PosSpawnMeteorite* point = posSpawnMeteorites[tv::Random::Range(0, static_cast<int>(posSpawnMeteorites.size()))].get();
    if (point) m->SetMove(point->typePosSpawn, point->transform()->position(), parrentHit.get());
    // The step is taken before the wait, so the pauses run 0.45, 0.40, 0.35 and so on; from the
    // ninth on they stay at 0.05 seconds. The lower bound keeps the delay from reaching zero or
    // going negative.
    delay = std::max(delay - kDelayStep, kMinDelay);
    co_await tv::WaitSeconds(delay);
  }
}

// Reuses a meteorite that has burst or outlived its time before making another. Returns null when
// a new one is needed and there is no prefab, or the copy has no MeteoriteObj.
MeteoriteObj* Level_ProtectEarth::GetMeteorite() {
  for (auto& m : poolMeteorite)
    if (m && !m->gameObject()->activeSelf()) return m.get();
  if (!meteoritePrefab) return nullptr;
  tv::GameObject* made = tv::Instantiate(meteoritePrefab->gameObject(), parentMeteorites.get());
  MeteoriteObj* m = made ? made->GetComponent<MeteoriteObj>() : nullptr;
  if (m) poolMeteorite.emplace_back(m);
  return m;
}

// Falls back on the transform stored by BeginDrag when `rect` is null. A drop farther than kReach
// from the Earth changes nothing, so the player can try again.
void Level_ProtectEarth::EndDrag(tv::Transform* rect) {
  tv::Transform* word = rect ? rect : currentTransform.get();
  if (!word || !earthObj || shielded_ || lost_ || IsSolved()) return;
  tv::GameObject* earth = earthObj->gameObject();
  if (!earth->activeInHierarchy() || qt::Dist2D(earth->transform(), word) > kReach) return;
  // Set before the rest so that Lose ignores a hit reported from here on.
  shielded_ = true;
  earthObj->SetEnabled(false);  // from now on meteorites meet the shield only
  if (shieldObj) shieldObj->SetActive(true);
  // Keeps the word at its world position while making it follow the Earth.
  word->SetParent(earth->transform(), true);
  if (DragUI* d = word->GetComponent<DragUI>()) d->SetActiveDrag(false);
  // The word may be dropped before the start button is pressed; the rain then begins here, so that
  // the shield has something to hold off.
  if (!isStartedGame_) StartControllerEarth();
  Win();
}

void Level_ProtectEarth::Win() {
  // The completion is a timer of its own, so stopping the rain's routines leaves it running.
  tv::Timers::After(this, kWinSeconds, [this] {
    if (Leaving()) return;
    RightAnswer();
    isSpawning_ = false;
    tv::Routines::StopAll(this);
  });
}

// The wrong answer is given at once, but the rain runs on for kLoseSeconds before it stops and the
// restart panel appears.
void Level_ProtectEarth::Lose() {
  if (lost_ || shielded_ || IsSolved()) return;
  lost_ = true;
  WrongAnswer();
  tv::Timers::After(this, kLoseSeconds, [this] {
    if (Leaving()) return;
    isSpawning_ = false;
    tv::Routines::StopAll(this);
    if (panelRestartLevel) panelRestartLevel->SetActive(true);
  });
}

void Level_ProtectEarth::RestartHanle() {
  if (GameController* gc = GameController::Instance()) gc->ResetLevel();
}

void Level_ProtectEarth::OnDestroyed() {
  BaseLevel::OnDestroyed();
  // The handler captures `this`, so it must not outlive the level in the event list. The flag
  // skips the removal when OnFirstFrame never registered it.
  if (*listening_) {
    Events::RemoveListener(EventID::METEORITE_COLLISION_EARTH, *actionPlayerDie);
    *listening_ = false;
  }
}

TOLVARY_COMPONENT(PosSpawnMeteorite, void, TV_FIELDS(typePosSpawn));
TOLVARY_COMPONENT(MeteoriteObj, void,
    TV_FIELDS(IsMove, directionMove, speedMove, hitEffectPrefab, poolHits, parrentHit));
TOLVARY_COMPONENT(EarthLv84Obj, void, TV_FIELDS(hitEffectPrefab, poolHits, parrentHit));
TOLVARY_COMPONENT(Level_ProtectEarth, BaseLevel,
    TV_FIELDS(posSpawnMeteorites, meteoritePrefab, poolMeteorite, parentMeteorites, protectedsTxt,
        persianProtectedsTxt, ProtectedTxt, earthObj, shieldObj, panelRestartLevel, handObj, parrentHit)
    TV_METHODS(StartControllerEarth, OnClickStart, RestartHanle, BeginDrag, EndDrag));
