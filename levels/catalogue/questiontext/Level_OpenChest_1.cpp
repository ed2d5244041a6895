#include "levels/catalogue/questiontext/Level_OpenChest_1.h"

#include "core/GameHooks.h"
#include "engine/core/TypeRegistry.h"
#include "engine/ui/Image.h"
#include "levels/catalogue/questiontext/QuestionTextCommon.h"

namespace {
void ShowSprite(tv::Button* b, const std::string& sprite) {
  if (!b || sprite.empty()) return;
  if (auto* img = b->GetComponent<tv::Image>()) img->sprite = sprite;
}
}  // namespace

void Level_OpenChest_1::OnFirstFrame() {
  BaseLevel::OnFirstFrame();
  if (theBox) theBox->onClick.AddListener(std::function<void()>([this] { WrongAnswer(); }));
  if (tv::GameObject* top = qt::FindTagged(kTopKeyTag); top && Key) {
    topPicture_.Reset(top);
    Key->SetPosition(top->transform()->position());
    Key->SetLocalScale(top->transform()->localScale());
    // On the bar it is drawn over the hint button and takes the touch before it.
    qt::PutOverBar(Key.get(), top);
  }
  *deleteKeyAction = EventHandler(std::function<void()>([this] { DeleteKey(); }));
  Events::RegisterListener(EventID::GO_SETTING, *deleteKeyAction);
  Events::RegisterListener(EventID::GO_SELECT_LEVEL, *deleteKeyAction);
  *listening_ = true;
  if (Key) {
    Key->gameObject()->SetActive(true);
    *keyStart_ = Key->position();
  }
  ShowSprite(theBox.get(), boxClose);
}

void Level_OpenChest_1::OnFrame() {
  BaseLevel::OnFrame();
  // Back from a menu: the key put away when the menu opened is there again, or the chest
  // could never be opened on this level object.
  if (*keyPutAway_ && Key && !MenuOpen()) {
    *keyPutAway_ = false;
    Key->gameObject()->SetActive(true);
  }
  // While the key lies on the top bar it stands in for the bar's own picture.
  const bool keyOnBar = Key && Key->gameObject()->activeSelf() &&
                        (Key->position() - *keyStart_).SqrLength() < 1e-6f;
  ShowTopPicture(!keyOnBar);
}

bool Level_OpenChest_1::MenuOpen() { return GameHooks::Get().menuOpen(); }

void Level_OpenChest_1::ShowTopPicture(bool shown) {
  if (tv::GameObject* top = topPicture_.get(); top && top->activeSelf() != shown) top->SetActive(shown);
}

void Level_OpenChest_1::EndDrag(tv::Transform*) {
  if (IsSolved() || !Key || !EndKeyMove) return;
  if ((Key->position() - EndKeyMove->position()).Length() <= kReach) {
    Key->gameObject()->SetActive(false);
    ShowSprite(theBox.get(), boxOpen);
    RightAnswer();
  } else {
    WrongAnswer();  // the key stays where it was dropped
  }
}

void Level_OpenChest_1::DeleteKey() {
  if (!Key || IsSolved()) return;
  Key->SetPosition(*keyStart_);
  Key->gameObject()->SetActive(false);
  *keyPutAway_ = true;
}

void Level_OpenChest_1::OnDestroyed() {
  BaseLevel::OnDestroyed();
  if (*listening_) {
    Events::RemoveListener(EventID::GO_SETTING, *deleteKeyAction);
    Events::RemoveListener(EventID::GO_SELECT_LEVEL, *deleteKeyAction);
    *listening_ = false;
  }
  ShowTopPicture(true);  // the bar keeps its own picture for the next level
  // The key lives on the bar, outside the level's tree: it goes with the level.
  if (Key && !Key->IsChildOf(transform())) tv::Destroy(Key->gameObject());
}

TOLVARY_COMPONENT(Level_OpenChest_1, BaseLevel,
    TV_FIELDS(theBox, boxClose, boxOpen, Key, EndKeyMove) TV_METHODS(EndDrag));
