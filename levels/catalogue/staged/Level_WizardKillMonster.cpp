/*
 * Ending a drag records whether that pipe lies in its place, and tapping the wizard sends the star
 * off on up to three straight legs. OnFrame moves the star along the current leg, and EndLeg
 * starts the next one, fails a stray star or solves the level. The leg fields are set together in
 * StartLeg and hold only for the flight in progress.
 */
#include "levels/catalogue/staged/Level_WizardKillMonster.h"

#include "engine/core/Time.h"
#include "engine/core/TypeRegistry.h"

Level_WizardKillMonster::Box Level_WizardKillMonster::BoxOf(const tv::Transform* t) {
  Box b;
  if (!t) return b;
  // Places and pipes are compared by local position, so they must share the same parent space. A
  // place at x 2 with width 1 spans 1.5 to 2.5. With no place the box stays at zero size and
  // contains nothing.
  const tv::Vec3 p = t->localPosition();
  const tv::Vec2 half = t->size() * 0.5f;
  b.minX = p.x - half.x;
  b.maxX = p.x + half.x;
  b.minY = p.y - half.y;
  b.maxY = p.y + half.y;
  return b;
}

void Level_WizardKillMonster::OnFirstFrame() {
  BaseLevel::OnFirstFrame();
  _isShooting = false;
  _correctPipe1 = _correctPipe2 = false;
  if (_star) _star->SetActive(false);
  // Measured once, so a place moved later would not take its box along.
  box1_ = BoxOf(place1.get());
  box2_ = BoxOf(place2.get());
}

void Level_WizardKillMonster::EndDragPipe1() { _correctPipe1 = _pipe1 && box1_.Contains(_pipe1->localPosition()); }
void Level_WizardKillMonster::EndDragPipe2() { _correctPipe2 = _pipe2 && box2_.Contains(_pipe2->localPosition()); }

void Level_WizardKillMonster::OnClickWizard() {
  if (_isShooting || IsSolved() || !_star || !_starStartPos) return;
  if (_wizardAnimation) _wizardAnimation->Play(wizardClip);
  _isShooting = true;
  _star->transform()->SetPosition(_starStartPos->position());
  _star->SetActive(true);
  StartLeg(1);
}

// Aims from where the star is now. The pipe flags are read as each leg begins, so pipe 2 is judged
// when leg 1 ends, not when the wizard is tapped.
void Level_WizardKillMonster::StartLeg(int leg) {
  leg_ = leg;
  const tv::Vec3 from = _star->transform()->position();
  // A leg without a target keeps this: its length is 0, its direction is zero, and it ends on the
  // next frame.
  tv::Vec3 to = from;
  stray_ = false;
  if (leg == 1) {
    if (_correctPipe1 && _pipe1) to = _pipe1->position();
    else { to = from + tv::Vec3{-_destination, 0, 0}; stray_ = true; }
  } else if (leg == 2) {
    if (_correctPipe2 && _pipe2) to = _pipe2->position();
    else { to = from + tv::Vec3{0, _destination, 0}; stray_ = true; }
  } else if (_starEndPos) {
    to = _starEndPos->position();
  }
  // The star keeps its own depth, and the leg's length is measured on x and y alone.
  to.z = from.z;
  const tv::Vec3 d = to - from;
  legLength_ = d.Length();
  dir_ = legLength_ > 0 ? d / legLength_ : tv::Vec3{};
  travelled_ = 0;
}

void Level_WizardKillMonster::OnFrame() {
  BaseLevel::OnFrame();
  if (!_isShooting || !_star) return;
  const float step = _starSpeed * tv::Time::deltaTime;
  tv::Transform* t = _star->transform();
  t->SetPosition(t->position() + dir_ * step);
  // The last step may overshoot and is not pulled back: with steps of 0.1 a leg of 0.25 ends at
  // 0.3. The next leg aims from there, so the error does not add up.
  travelled_ += step;
  if (travelled_ >= legLength_) EndLeg();
}

void Level_WizardKillMonster::EndLeg() {
  // Shooting is cleared before the wrong answer, so the wizard can be tapped again after the pipes
  // are moved.
  if (stray_) {
    _star->SetActive(false);
    _isShooting = false;
    WrongAnswer();
    return;
  }
  if (leg_ < 3) {
    StartLeg(leg_ + 1);
    return;
  }
  _isShooting = false;
  _star->SetActive(false);
  if (_monsterAnimation) _monsterAnimation->Play(monsterClip);
  RightAnswer();
}

TOLVARY_COMPONENT(Level_WizardKillMonster, BaseLevel,
                  TV_FIELDS(place1, place2, _pipe1, _pipe2, _star, _starStartPos, _starEndPos, _starSpeed, _destination,
                            _wizardAnimation, _monsterAnimation, wizardClip, monsterClip)
                  TV_METHODS(EndDragPipe1, EndDragPipe2, OnClickWizard));
