/*
 * Shows the sign for the player's language, then lets a swipe turn the 9 until it is nearly upside
 * down. Each frame swipe_ turns number9 first and the new angle is tested after it. Nothing turns
 * until TouchKimDai has grabbed the swipe, and RightAnswer sets isEnd to stop both steps.
 */
#include "levels/catalogue/motion/Level_Need9Chairs.h"

#include <utility>

#include "engine/core/TypeRegistry.h"
#include "localization/Localization.h"

void Level_Need9Chairs::OnFirstFrame() {
  BaseLevel::OnFirstFrame();
  for (auto& b : btWrongs)
    if (b) b->onClick.AddListener([this] { WrongAnswer(); });
  ShowLanguagePicture(Localization::language());
  if (tv::GameObject* g = tv::GameObject::Find(kNumberName)) number9.Reset(g->transform());
}

void Level_Need9Chairs::ShowLanguagePicture(const std::string& language) {
  const std::pair<const char*, tv::Ref<tv::GameObject>*> pictures[] = {
      {"English", &English}, {"Persian", &Persian}, {"Vietnamese", &Vietnamese}, {"Russian", &Russian}, {"Spanish", &Spanish},
      {"French", &French}, {"Japanese", &Japanese}, {"Korean", &Korean}, {"Thai", &Thai},
      {"Arabic", &Arabic}, {"Chinese", &Chinese}, {"Portuguese", &Portuguese}, {"German", &German},
      {"Italian", &Italian}, {"Indonesian", &Indonesian}, {"Turkish", &Turkish}};
  // English stays the choice when the language is not in the table or its own picture is unset.
  tv::GameObject* shown = English.get();
  for (auto& [name, ref] : pictures)
    if (language == name && ref->get()) shown = ref->get();
  for (auto& [name, ref] : pictures)
    if (tv::GameObject* g = ref->get()) g->SetActive(g == shown);
}

void Level_Need9Chairs::OnFrame() {
  BaseLevel::OnFrame();
  if (isEnd) return;
  RotationClock();
}

void Level_Need9Chairs::RotationClock() {
  if (!number9) return;
  swipe_.Track(number9.get());
  CheckAnswer();
}

void Level_Need9Chairs::CheckAnswer() {
  // Brought into 0..360 so that one window is enough: -170 becomes 190 and passes, while 150
  // fails.
  const float z = motion::Angle360(number9->eulerAngles().z);
  if (z < kMinAngle || z > kMaxAngle) return;
  tv::Vec3 e = number9->localEulerAngles();
  // Snaps the accepted angle to a clean half turn, so a 9 let in at 165 does not stay crooked.
  e.z = 180.f;
  number9->SetLocalEulerAngles(e);
  RightAnswer();
}

void Level_Need9Chairs::RightAnswer() {
  isEnd = true;
  BaseLevel::RightAnswer();
}

TOLVARY_COMPONENT(Level_Need9Chairs, BaseLevel,
    TV_FIELDS(English, Persian, Vietnamese, Russian, Spanish, French, Japanese, Korean, Thai, Arabic, Chinese,
        Portuguese, German, Italian, Indonesian, Turkish, btWrongs, number9)
    TV_METHODS(TouchKimDai));
