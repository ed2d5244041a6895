// "Take the climber up to the roof": the rooms of a house joined by doors and ladders. The
// player taps a way from the entrance room to the roof; a room not joined to the one the
// climber stands in sends them back to the street (the level starts again at once). The hint
// numbers the way, one room every 0.3 s.
#pragma once
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "levels/framework/BaseLevel.h"

class Level_GoToRooftop_Cell;

class Level_GoToRooftop : public BaseLevel {
 public:
  static constexpr tv::Color kChosen{1.0f, 0.8784314f, 0.0f, 1};
  static constexpr tv::Color kHinted{0.50980395f, 1.0f, 0.3529412f, 1};
  static constexpr float kHintStepSeconds = 0.3f;
  static constexpr tv::Vec3 kClimberOffset{-80, 0, 0};  // where the climber stands in a room

  std::vector<tv::Ref<Level_GoToRooftop_Cell>> cells;  // cell i has ID i; the last is the roof
  std::vector<int> idAnswers;                          // the way up, cell by cell
  tv::Ref<tv::GameObject> tabTut;                      // the hand on the entrance
  tv::Ref<tv::Transform> climber;                      // walks to each room taken (a sibling of the cells)

  void OnFirstFrame() override;
  void UseHint() override;

  int currentCell() const { return current_.value; }
  bool isHinting() const { return hinting_.value; }
  void SetCurrent(Level_GoToRooftop_Cell* cell);
  // The cell was not joined to the climber's room: wrong, and the level starts again at once.
  void Fail();
  bool IsLastCell(int id) const { return id == static_cast<int>(cells.size()) - 1; }
  void Win() { RightAnswer(); }

 private:
  void HintStep(int step, int number);
  tv::RuntimeOnly<int> current_;
  tv::RuntimeOnly<bool> hinting_;
};

// One room: the IDs of the rooms it is joined to, and its picture, button and hint number.
class Level_GoToRooftop_Cell : public tv::Component {
 public:
  std::vector<int> idConnect;
  int ID = 0;
  tv::Ref<Level_GoToRooftop> controller;

  tv::Image* iconCell() const { return icon_.value; }
  tv::Text* textNumHint() const { return numHint_.value; }
  bool isChosse() const { return chosen_.value; }

  void Init(Level_GoToRooftop* level, int id);
  void ActiveCell(bool activeNow);
  void Paint(tv::Color c);
  void ShowHintNumber(int n);

 private:
  tv::RuntimeOnly<tv::Image*> icon_;
  tv::RuntimeOnly<tv::Button*> button_;
  tv::RuntimeOnly<tv::Text*> numHint_;
  tv::RuntimeOnly<bool> chosen_;
};
