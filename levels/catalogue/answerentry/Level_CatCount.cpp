/*
 * Runs a counting level where a stepper sets a number and OK checks it. OnFirstFrame records where
 * each cat sits and wires the buttons; CheckAnswerHandle later compares the cats with those
 * positions, so the recording must come first. A first win also brings out the badges.
 */
#include "levels/catalogue/answerentry/Level_CatCount.h"

#include <string>

#include "engine/core/TypeRegistry.h"
#include "levels/catalogue/tap/TapCommon.h"

namespace {

void Rewire(tv::Button* b, std::function<void()> f) {
  if (!b) return;
  // Old listeners go first, so one press runs one action.
  b->onClick.RemoveAllListeners();
  b->onClick.AddListener(std::move(f));
}

}  // namespace

void Level_CatCount::OnFirstFrame() {
  BaseLevel::OnFirstFrame();
  startPositions_->clear();
  // A missing cat still gets an entry, so index i means the same cat in both lists.
  for (const auto& cat : catChilds) startPositions_->push_back(cat ? cat->transform()->position() : tv::Vec3{});
  Rewire(preBtn.get(), [this] {
    // The count stops at 0 going down; going up has no limit.
    if (*number_ > 0) --*number_;
    Show();
  });
  Rewire(nextBtn.get(), [this] {
    ++*number_;
    Show();
  });
  Rewire(clearBtn.get(), [this] {
    *number_ = 0;
    Show();
  });
  Rewire(okBtn.get(), [this] { CheckAnswerHandle(); });
  *number_ = 0;
  Show();
}

void Level_CatCount::UpdateText() {
  BaseLevel::UpdateText();
  Show();
}

void Level_CatCount::Show() { tap::Show(numberTxt.get(), std::to_string(*number_)); }

void Level_CatCount::CheckAnswerHandle() {
  for (size_t i = 0; i < catChilds.size() && i < startPositions_->size(); ++i) {
    if (!catChilds[i]) continue;
    // This is a squared length, so 1e-10 means a shift of about 0.00001 units. The first moved cat
    // settles the result.
    if ((catChilds[i]->transform()->position() - (*startPositions_)[i]).SqrLength() >= 1e-10f) {
      if (*number_ == numCats) RightAnswer();
      else WrongAnswer();
      return;
    }
  }
  WrongAnswer();
}

void Level_CatCount::RightAnswer() {
  // Read before the base call, so a repeated win doesn't move the badges again.
  const bool first = !IsSolved();
  BaseLevel::RightAnswer();
  if (!first || !IsSolved()) return;
  for (const auto& cat : catChilds) {
    if (!cat) continue;
    tv::Transform* badge = cat->transform()->Find("Badge");
    if (!badge) continue;
    // Over every cat, so the number of a cat that hid behind another shows too.
    badge->SetParent(cat->transform()->parent());
    badge->SetAsLastSibling();
    badge->gameObject()->SetActive(true);
  }
}

TOLVARY_COMPONENT(Level_CatCount, BaseLevel,
    TV_FIELDS(numCats, catChilds, preBtn, nextBtn, clearBtn, okBtn, numberTxt)
    TV_METHODS(CheckAnswerHandle));
