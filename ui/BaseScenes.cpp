/*
 * Keeps the shared list of open popups and routes the back key to the newest. BackObj pushes
 * itself when enabled and removes itself when it closes; pushes and removals renumber the
 * canvases, while the two clear functions touch only the list. A released Escape goes from Update
 * through ProcessBackBtn to the top popup's DoOff, which takes the entry off in turn. Entries can
 * go empty when their popup is destroyed, so the readers prune first.
 */
#include "ui/BaseScenes.h"

#include <algorithm>

#include "core/GameHooks.h"
#include "core/Startup.h"
#include "core/StringHelper.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/TypeRegistry.h"
#include "engine/platform/Device.h"
#include "engine/platform/Input.h"
#include "engine/platform/PrefStore.h"
#include "ui/BackObj.h"

// Made on first use, so a popup can push itself before any controller exists.
std::vector<tv::Ref<BackObj>>& BaseScenes::Stack() {
  static std::vector<tv::Ref<BackObj>> stack;
  return stack;
}

void BaseScenes::Prune() {
  auto& s = Stack();
  s.erase(std::remove_if(s.begin(), s.end(), [](const tv::Ref<BackObj>& r) { return !r; }), s.end());
}

void BaseScenes::AddNewBackObj(BackObj* obj) {
  if (!obj) return;
  Prune();
  Stack().push_back(tv::Ref<BackObj>(obj));
  SettingOderLayerPopup();
}

void BaseScenes::Remove() {
  Prune();
  auto& s = Stack();
  if (s.empty()) return;
  s.pop_back();
  if (s.empty() && GameHooks::Get().backStackEmptied) {
    auto fn = GameHooks::Get().backStackEmptied;  // it may replace itself
    fn();
  }
  SettingOderLayerPopup();
}

void BaseScenes::Remove(BackObj* obj) {
  Prune();
  auto& s = Stack();
  // Counts down without letting the unsigned index pass zero: with three entries it visits 2, 1,
  // 0.
  for (size_t i = s.size(); i-- > 0;) {
    if (s[i].get() != obj) continue;
    s.erase(s.begin() + static_cast<long>(i));
    if (s.empty() && GameHooks::Get().backStackEmptied) {
      auto fn = GameHooks::Get().backStackEmptied;
      fn();
    }
    // Comes after the hook, which may have opened another popup.
    SettingOderLayerPopup();
    return;
  }
}

void BaseScenes::SettingOderLayerPopup() {
  Prune();
  int k = 0;
  // A copy: actionChangeLayer may open or close popups.
  std::vector<tv::Ref<BackObj>> entries = Stack();
  for (auto& ref : entries) {
    BackObj* b = ref.get();
    // Skipped entries use up no number: of three popups, the middle one without a canvas, the
    // others get 20 and 21. The null test matters because a callback can destroy a popup later in
    // the copy.
    if (!b || !b->isPopup || !b->popupCanvas) continue;
    tv::Canvas* c = b->popupCanvas.get();
    c->overrideSorting = true;
    c->sortingOrder = BASE_INDEX_LAYER + k;
    b->indexSortingLayerPopup = BASE_INDEX_LAYER + k;
    b->IDLayerIndexPopup = 0;  // one sorting layer: the popups'
    if (b->actionChangeLayer) b->actionChangeLayer();
    ++k;
  }
}

std::vector<BackObj*> BaseScenes::BackStack() {
  Prune();
  std::vector<BackObj*> out;
  for (auto& r : Stack()) out.push_back(r.get());
  return out;
}

BackObj* BaseScenes::Top() {
  Prune();
  return Stack().empty() ? nullptr : Stack().back().get();
}

int BaseScenes::Count() {
  Prune();
  return static_cast<int>(Stack().size());
}

void BaseScenes::ClearBackStack() { Stack().clear(); }

void BaseScenes::ClearEntry(BackObj* obj) {
  auto& s = Stack();
  s.erase(std::remove_if(s.begin(), s.end(),
                         [obj](const tv::Ref<BackObj>& r) { return !r || r.unsafe_raw() == obj; }),
          s.end());
}

// ---- Scene functions ----------------------------------------------------------

std::string BaseScenes::ActiveSceneName() {
  switch (GameScenes::ActiveIndex()) {
    case GameScenes::kLoading: return "Loading";
    case GameScenes::kGame: return "Game";
    default: return "";
  }
}

void BaseScenes::LoadSceneSavePrev(const std::string& name) {
  tv::PrefStore::Instance().SetString(StringHelper::PrevOfKey(name), ActiveSceneName());
}

std::string BaseScenes::PrevScene() {
  // Reads what LoadSceneSavePrev stored: called with "Game" while "Loading" is active, it makes
  // "Loading" the answer once "Game" is active.
  return tv::PrefStore::Instance().GetString(StringHelper::PrevOfKey(ActiveSceneName()), "");
}

void BaseScenes::LoadPrevScene() {
  if (PrevScene().empty()) tv::Device::Quit();
}

// ---- Per frame ----------------------------------------------------------------

void BaseScenes::Awake() { tv::Input::Install(); }

void BaseScenes::Update() {
  if (isLockEscape) return;
  if (tv::Input::GetKeyUp(tv::Key::Escape)) ProcessBackBtn();
}

void BaseScenes::ProcessBackBtn() {
  if (BackObj* top = Top()) {
    // A popup that refuses the key still swallows it: neither the popup below nor OnBaseBack gets
    // it.
    if (top->allowBack) top->DoOff();
    return;
  }
  OnBaseBack();
}

// With the list emptied first, popups that close afterwards find no entry and do not call
// backStackEmptied.
void BaseScenes::OnDisable() { ClearBackStack(); }

void BaseScenes::OnDestroy() {
  ClearBackStack();
  GameHooks::Get().backStackEmptied = nullptr;
}

TOLVARY_COMPONENT(BaseScenes, void, TV_METHODS(ProcessBackBtn));
