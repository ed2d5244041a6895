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
      {"English", &English}, {"Vietnamese", &Vietnamese}, {"Russian", &Russian}, {"Spanish", &Spanish},
      {"French", &French}, {"Japanese", &Japanese}, {"Korean", &Korean}, {"Thai", &Thai},
      {"Arabic", &Arabic}, {"Chinese", &Chinese}, {"Portuguese", &Portuguese}, {"German", &German},
      {"Italian", &Italian}, {"Indonesian", &Indonesian}, {"Turkish", &Turkish}};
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
  const float z = motion::Angle360(number9->eulerAngles().z);
  if (z < kMinAngle || z > kMaxAngle) return;
  tv::Vec3 e = number9->localEulerAngles();
  e.z = 180.f;
  number9->SetLocalEulerAngles(e);
  RightAnswer();
}

void Level_Need9Chairs::RightAnswer() {
  isEnd = true;
  BaseLevel::RightAnswer();
}

TOLVARY_COMPONENT(Level_Need9Chairs, BaseLevel,
    .Field("English", &Level_Need9Chairs::English)
    .Field("Vietnamese", &Level_Need9Chairs::Vietnamese)
    .Field("Russian", &Level_Need9Chairs::Russian)
    .Field("Spanish", &Level_Need9Chairs::Spanish)
    .Field("French", &Level_Need9Chairs::French)
    .Field("Japanese", &Level_Need9Chairs::Japanese)
    .Field("Korean", &Level_Need9Chairs::Korean)
    .Field("Thai", &Level_Need9Chairs::Thai)
    .Field("Arabic", &Level_Need9Chairs::Arabic)
    .Field("Chinese", &Level_Need9Chairs::Chinese)
    .Field("Portuguese", &Level_Need9Chairs::Portuguese)
    .Field("German", &Level_Need9Chairs::German)
    .Field("Italian", &Level_Need9Chairs::Italian)
    .Field("Indonesian", &Level_Need9Chairs::Indonesian)
    .Field("Turkish", &Level_Need9Chairs::Turkish)
    .Field("btWrongs", &Level_Need9Chairs::btWrongs)
    .Field("number9", &Level_Need9Chairs::number9)
    .Method("TouchKimDai", &Level_Need9Chairs::TouchKimDai));
