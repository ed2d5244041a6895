/*
 * Lets the player serve two plates, one with the chicken and the other with the word from the
 * question. A drop on a plate snaps to its centre, and each drop then checks where both pieces lie
 * at that moment, so they may be served in either order and moved again. Plate bounds are read
 * once on the first frame and compared in local coordinates, which requires plates and pieces to
 * share a coordinate space and the plates to stay put.
 */
#include "levels/catalogue/questiontext/Level_PutChickenInPlates.h"

#include "engine/core/TypeRegistry.h"
#include "levels/catalogue/questiontext/QuestionTextCommon.h"

void Level_PutChickenInPlates::UpdateText() {
  // The question is laid out by the level, one object per language, with the word apart; the
  // level's name is set only for a language that has a layout.
  qt::SelectQuestion(ChickenTexts, ChickenTextsPersian, [this](LocalizeAnswer& a) {
    if (tv::Transform* word = qt::WordOf(a)) ChickenText.Reset(word);
    SetNameText("lb_level", {std::to_string(ID)});
  });
}

void Level_PutChickenInPlates::OnFirstFrame() {
  BaseLevel::OnFirstFrame();
  const tv::Transform* plates[2] = {thePlate1.get(), thePlate2.get()};
  for (int i = 0; i < 2; ++i) {
    if (!plates[i]) continue;
    tv::Vec3 p = plates[i]->localPosition();
    center_[i] = {p.x, p.y};
    // Half the size reaches from the centre to each edge: a plate 200 wide at x = 50 takes pieces
    // with x between -50 and 150.
    half_[i] = plates[i]->size() * 0.5f;
  }
}

bool Level_PutChickenInPlates::Inside(tv::Vec3 p, tv::Vec2 center, tv::Vec2 half) {
  return p.x > center.x - half.x && p.x < center.x + half.x && p.y > center.y - half.y && p.y < center.y + half.y;
}

bool Level_PutChickenInPlates::OnPlate(const tv::Transform* t, int plate) const {
  const tv::Transform* plates[2] = {thePlate1.get(), thePlate2.get()};
  return t && plates[plate] && Inside(t->localPosition(), center_[plate], half_[plate]);
}

void Level_PutChickenInPlates::EndDrag(tv::Transform* rect) {
  if (!rect || IsSolved()) return;
  for (int i = 0; i < 2; ++i) {
    if (!OnPlate(rect, i)) continue;
    tv::Vec3 p = rect->localPosition();
    // Only x and y snap; the piece keeps its own z.
    rect->SetLocalPosition({center_[i].x, center_[i].y, p.z});
    break;
  }
  CheckAnswer();
}

void Level_PutChickenInPlates::CheckAnswer() {
  const tv::Transform* chicken = Chicken.get();
  const tv::Transform* word = ChickenText.get();
  if (!chicken || !word) return;
  // Either piece may go on either plate, but they must be on different ones.
  const bool served = (OnPlate(chicken, 0) && OnPlate(word, 1)) || (OnPlate(chicken, 1) && OnPlate(word, 0));
  if (!served) return;
  for (tv::Image* face : {face1.get(), face2.get()})
    if (face && !spHappy.empty()) face->sprite = spHappy;
  RightAnswer();
}

TOLVARY_COMPONENT(Level_PutChickenInPlates, BaseLevel,
    TV_FIELDS(thePlate1, thePlate2, Chicken, ChickenTexts, ChickenTextsPersian, ChickenText, face1, face2, spHappy)
    TV_METHODS(BeginDrag, EndDrag));
