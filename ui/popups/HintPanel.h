// The hint of the current level: its hint text, or for a few questions a picture.
//
//   HintPanel::Setup(Localization::Get("hint_level_" + std::to_string(IDQuestion)));
#pragma once
#include <string>
#include <vector>

#include "engine/core/AssetName.h"
#include "engine/core/TypeRegistry.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "ui/popups/BaseBox.h"

struct ImageHintQuestion {
  int idLevel = 0;  // a question id
  tv::SpriteName hintSpr;
  float scale = 1;
};
TOLVARY_STRUCT(ImageHintQuestion, TV_FIELDS(idLevel, hintSpr, scale));

class HintPanel : public BaseBox {
 public:
  static constexpr float kCloseSeconds = 0.5f;
  static inline tv::Ref<HintPanel> instance;
  // Questions whose hint is a picture.
  static bool IsImageHint(int idQuestion) { return idQuestion == 60 || idQuestion == 61 || idQuestion == 199; }

  // ---- Scene values ----
  tv::Ref<tv::Text> txtHintInfo;
  tv::Ref<tv::Image> imgHintInfo;
  tv::Ref<tv::Button> btOK;
  std::vector<ImageHintQuestion> imageHintQuestion;

  // ---- State ----
  std::string hintInfo;

  static HintPanel* Setup(const std::string& strHint);
  // As Setup, without showing (the panel must exist).
  void InitData(const std::string& strHint);
  void UpdateUI();
  void SetHintImg(int idLevel);

  void OnStart() override;
  void ActionDoOff() override;
};
