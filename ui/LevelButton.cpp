/*
 * Runs one level tile: its label, its progress marks and its press. Start writes the label and
 * hooks up the button and the language event, while each enabling redraws the marks from
 * DataManager. A press on an unlocked level goes to GameController. CommingSoonLevel sets a flag
 * that outranks progress in both OnClick and CurrentLook. ID has to be set before these run, since
 * label, marks and press all read it.
 */
#include "ui/LevelButton.h"

#include "core/DataManager.h"
#include "core/GameController.h"
#include "core/GameHooks.h"
#include "engine/core/TypeRegistry.h"
#include "localization/Localization.h"

namespace {
void Show(const tv::Ref<tv::GameObject>& g, bool on) {
  if (g && g->activeSelf() != on) g->SetActive(on);
}
}  // namespace

void LevelButton::SetText() {
  if (!txtName) return;
  std::string text = FormatText(Localization::Get("lb_level"), {std::to_string(ID)});
  if (Localization::IsPersian()) text = PersianDigitsOutsideTags(text);
  txtName->SetText(text);
}

void LevelButton::Start() {
  SetText();
  if (clickOnLevelBtn && rt_->clickListener == 0)
    rt_->clickListener = clickOnLevelBtn->onClick.AddListener([this] { OnClick(); });
  if (!rt_->listening) {
    rt_->onChangeLanguage = EventHandler(std::function<void()>([this] { SetText(); }));
    Events::RegisterListener(EventID::CHANGE_LANGUAGE, rt_->onChangeLanguage);
    rt_->listening = true;
  }
}

void LevelButton::OnEnable() { RefreshLook(); }

void LevelButton::OnDestroy() {
  // The handler captures this, so it must be unregistered before the tile goes.
  if (rt_->listening) Events::RemoveListener(EventID::CHANGE_LANGUAGE, rt_->onChangeLanguage);
  rt_->listening = false;
}

// Resets to toggle[0] alone, then adds at most one mark: toggle[2] for a passed level, toggle[1]
// for one that is only unlocked, none for a locked one.
void LevelButton::RefreshLook() {
  for (size_t i = 0; i < toggle.size(); ++i) Show(toggle[i], i == 0);
  if (DataManager::GetLevelUnlocked(ID)) {
    if (imgState) Show(tv::Ref<tv::GameObject>(imgState->gameObject()), true);
    const size_t mark = DataManager::GetLevelPassed(ID) ? 2 : 1;
    if (mark < toggle.size()) Show(toggle[mark], true);
  } else if (imgState) {
    Show(tv::Ref<tv::GameObject>(imgState->gameObject()), false);
  }
}

LevelButton::Look LevelButton::CurrentLook() const {
  if (rt_->comingSoon) return Look::ComingSoon;
  // Tested before imgState, because a passed tile shows imgState too and would otherwise read as
  // Unlocked.
  if (toggle.size() > 2 && toggle[2] && toggle[2]->activeSelf()) return Look::Passed;
  if (imgState && imgState->gameObject()->activeSelf()) return Look::Unlocked;
  return Look::Locked;
}

void LevelButton::OnClick() {
  if (rt_->comingSoon || !DataManager::GetLevelUnlocked(ID)) return;
  if (GameController* gc = GameController::Instance()) gc->StartLevel(ID);
}

void LevelButton::CommingSoonLevel() {
  rt_->comingSoon = true;
  Show(activeObj, false);
  Show(commingObj, true);
  if (clickOnLevelBtn) clickOnLevelBtn->SetInteractable(false);
}

TOLVARY_COMPONENT(LevelButton, void,
    TV_FIELDS(ID, txtName, imgState, toggle, clickOnLevelBtn, activeObj, commingObj)
    TV_METHODS(OnClick, CommingSoonLevel));
