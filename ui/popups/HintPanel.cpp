/*
 * Chooses between a text hint and a picture hint by the id of the level being played. Setup opens
 * the shared panel and passes the text to InitData, which stores it and calls UpdateUI; a picture
 * id goes on to SetHintImg. With no controller or level the id is 0, so the text is shown.
 */
#include "ui/popups/HintPanel.h"

#include "core/GameController.h"
#include "core/PathPrefabs.h"
#include "levels/framework/BaseLevel.h"
#include "ui/popups/PopupParent.h"

HintPanel* HintPanel::Setup(const std::string& strHint) {
  HintPanel* panel = Open(instance, PathPrefabs::PANEL_HINT, PopupParent());
  if (panel) panel->InitData(strHint);
  return panel;
}

void HintPanel::InitData(const std::string& strHint) {
  hintInfo = strHint;
  UpdateUI();
}

void HintPanel::UpdateUI() {
  GameController* gc = GameController::Instance();
  BaseLevel* level = gc ? gc->currentLevel.get() : nullptr;
  const int id = level ? level->IDQuestion : 0;
  const bool image = IsImageHint(id);
  if (txtHintInfo) txtHintInfo->gameObject()->SetActive(!image);
  if (imgHintInfo) imgHintInfo->gameObject()->SetActive(image);
  if (image) {
    SetHintImg(id);
  } else if (txtHintInfo) {
    txtHintInfo->SetText(hintInfo);
  }
}

void HintPanel::SetHintImg(int idLevel) {
  if (!imgHintInfo) return;
  // The loop runs on after a match, so of two entries with the same id the later one wins. With no
  // match, the image keeps its present sprite and scale.
  for (const ImageHintQuestion& e : imageHintQuestion) {
    if (e.idLevel != idLevel) continue;
    imgHintInfo->sprite = e.hintSpr;
    imgHintInfo->transform()->SetLocalScale({e.scale, e.scale, e.scale});
  }
}

void HintPanel::OnStart() {
  BaseBox::OnStart();
  if (backObj) backObj->timeAnimClose = kCloseSeconds;
  if (btOK) {
    // Clearing first keeps a single listener however often OnStart runs.
    btOK->onClick.Clear();
    btOK->onClick.AddListener(std::function<void()>([this] { CloseCurrentBox(); }));
  }
}

void HintPanel::ActionDoOff() {
  BaseBox::ActionDoOff();
  ScaleOutPanel(kCloseSeconds);
}

TOLVARY_COMPONENT(HintPanel, BaseBox, TV_FIELDS(txtHintInfo, imgHintInfo, btOK, imageHintQuestion));
