/*
 * Runs a noughts and crosses board on which a letter from the question can serve as an extra
 * nought. EndDrag snaps the letter to a cell and clears isCanDrag; the next SetNode puts down a
 * nought and CheckAnswer reads that flag. Order therefore decides: letter first wins, nought first
 * loses. playerTurn keeps the board closed from that nought until RestartBoard, which also runs
 * when a language change brings in a different letter.
 */
#include "levels/catalogue/questionword/Level_WinXO_1.h"

#include <string>

#include "engine/core/Scheduler.h"
#include "engine/core/TypeRegistry.h"
#include "engine/render/Graphic.h"
#include "levels/catalogue/questiontext/QuestionTextCommon.h"
#include "levels/framework/DragUI.h"
#include "localization/Localization.h"

namespace {
// The object called `name` in `root`'s subtree (itself included), or null.
tv::Transform* FindBelow(tv::Transform* root, const std::string& name) {
  if (!root) return nullptr;
  if (root->gameObject()->name() == name) return root;
  for (tv::Transform* c : root->children())
    if (tv::Transform* t = FindBelow(c, name)) return t;
  return nullptr;
}
}  // namespace

// English stands in both for a language not listed and for a listed one whose object is unset. The
// result is null if English is unset too.
tv::GameObject* Level_WinXO_1::QuestionFor(const std::string& language) const {
  const std::pair<const char*, const tv::Ref<tv::GameObject>*> all[] = {
      {"English", &English}, {"Vietnamese", &Vietnamese}, {"Russian", &Russian}, {"Spanish", &Spanish},
      {"French", &French}, {"Japanese", &Japanese}, {"Korean", &Korean}, {"Thai", &Thai}, {"Arabic", &Arabic},
      {"Chinese", &Chinese}, {"Portuguese", &Portuguese}, {"German", &German}, {"Italian", &Italian},
      {"Indonesian", &Indonesian}, {"Turkish", &Turkish}, {"Persian", &Persian}};
  for (const auto& [name, ref] : all)
    if (language == name && *ref) return ref->get();
  return English.get();
}

void Level_WinXO_1::ShowLanguageQuestion() {
  tv::GameObject* shown = QuestionFor(Localization::language());
  for (tv::GameObject* g : {English.get(), Vietnamese.get(), Russian.get(), Spanish.get(), French.get(),
                            Japanese.get(), Korean.get(), Thai.get(), Arabic.get(), Chinese.get(), Portuguese.get(),
                            German.get(), Italian.get(), Indonesian.get(), Turkish.get(), Persian.get()})
    if (g) g->SetActive(g == shown);
}

void Level_WinXO_1::UpdateText() {
  SetNameText("lb_level", {std::to_string(ID)});
  if (!started_) return;  // the first frame shows the question
  ShowLanguageQuestion();
  // Another language, another letter: the board starts again with the letter of the question
  // now shown (a letter already on the board belongs to the question that was hidden).
  tv::Transform* before = theOtext.get();
  FindLetter();
  if (theOtext.get() != before && !IsSolved()) {
    // The old letter goes home before startLocal_ is overwritten with the new letter's start; in
    // the other order it would land on the wrong spot.
    if (before) {
      before->SetLocalPosition(startLocal_);
      before->SetLocalScale({1, 1, 1});
    }
    if (theOtext) startLocal_ = theOtext->localPosition();
    RestartBoard();
  }
}

void Level_WinXO_1::FindLetter() {
  tv::GameObject* shown = QuestionFor(Localization::language());
  tv::Transform* letter = shown ? FindBelow(shown->transform(), kLetterName) : nullptr;
  // If the shown question has no such letter, the earlier one is kept, and UpdateText then sees no
  // change and leaves the board alone.
  if (letter) theOtext.Reset(letter);
}

void Level_WinXO_1::OnFirstFrame() {
  BaseLevel::OnFirstFrame();
  ShowLanguageQuestion();
  FindLetter();
  if (theOtext) startLocal_ = theOtext->localPosition();
  indexOtext = -1;
  isCanDrag = true;
  playerTurn = true;
  started_ = true;
}

void Level_WinXO_1::SetLetterTouchable(bool on) {
  if (!theOtext) return;
  // Dragging and touch catching are switched together, so a placed letter neither moves nor takes
  // touches on its graphic.
  if (auto* d = theOtext->gameObject()->GetComponent<DragUI>()) d->SetActiveDragNew(on);
  if (auto* g = theOtext->gameObject()->GetComponent<tv::Graphic>()) g->raycastTarget = on;
}

void Level_WinXO_1::EndDrag() {
  if (!isCanDrag || !theOtext || IsSolved()) return;
  int best = -1;
  // Starting at kSnap makes it the limit as well: distances of 0.5, 0.3 and 0.2 pick the third
  // cell, while 0.35 or more picks none.
  float bestDist = kSnap;
  for (int i = 0; i < static_cast<int>(btNodes.size()); ++i) {
    if (!btNodes[i]) continue;
    const float d = qt::Dist2D(btNodes[i]->transform(), theOtext.get());
    if (d < bestDist) {  // strictly nearer: the first cell wins a tie
      bestDist = d;
      best = i;
    }
  }
  // A miss sends the letter back with isCanDrag still true, so the player can try again.
  if (best < 0) {
    theOtext->SetLocalPosition(startLocal_);
    return;
  }
  isCanDrag = false;
  indexOtext = best;
  theOtext->SetPosition(btNodes[best]->transform()->position());
  theOtext->SetLocalScale({kPlacedScale, kPlacedScale, 1});
  SetLetterTouchable(false);
}

void Level_WinXO_1::SetNode(int index) {
  if (index < 0 || index >= static_cast<int>(imgONodes.size()) || IsSolved()) return;
  // The cell under the letter counts as taken, and a second nought has to wait for the restart.
  if (index == indexOtext || !playerTurn) return;
  if (tv::GameObject* o = imgONodes[index].get()) o->SetActive(true);
  playerTurn = false;
  CheckAnswer();
}

void Level_WinXO_1::CheckAnswer() {
  // isCanDrag still being true means the letter has not been placed, so this nought stands alone.
  if (isCanDrag) WrongAnswer();
  else RightAnswer();
}

void Level_WinXO_1::WrongAnswer() {
  if (IsSolved()) return;
  // The cross takes the first cell whose nought is hidden: a nought in cell 0 puts it in cell 1, a
  // lone nought elsewhere puts it in cell 0.
  int cell = 0;
  for (int i = 0; i < static_cast<int>(imgONodes.size()); ++i)
    if (imgONodes[i] && !imgONodes[i]->activeSelf()) {
      cell = i;
      break;
    }
  if (cell < static_cast<int>(imgXNodes.size()) && imgXNodes[cell]) imgXNodes[cell]->SetActive(true);
  BaseLevel::WrongAnswer();
  tv::Timers::After(this, kRestartSeconds, [this] {
    if (!Leaving() && !IsSolved()) RestartBoard();
  });
}

void Level_WinXO_1::RestartBoard() {
  if (theOtext) {
    theOtext->SetLocalPosition(startLocal_);
    theOtext->SetLocalScale({1, 1, 1});
  }
  isCanDrag = true;
  playerTurn = true;
  indexOtext = -1;
  for (auto& o : imgONodes)
    if (o) o->SetActive(false);
  for (auto& x : imgXNodes)
    if (x) x->SetActive(false);
  // Undoes the switch-off EndDrag made when it placed the letter.
  SetLetterTouchable(true);
}

TOLVARY_COMPONENT(Level_WinXO_1, BaseLevel,
    TV_FIELDS(btNodes, imgONodes, imgXNodes, English, Vietnamese, Russian, Spanish, French, Japanese, Korean,
        Thai, Arabic, Chinese, Portuguese, German, Italian, Indonesian, Turkish, Persian)
    TV_METHODS(EndDrag, SetNode));
