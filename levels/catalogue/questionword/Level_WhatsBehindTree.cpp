#include "levels/catalogue/questionword/Level_WhatsBehindTree.h"

#include <cmath>

#include "engine/core/TypeRegistry.h"
#include "levels/catalogue/questiontext/QuestionTextCommon.h"

void Level_WhatsBehindTree::UpdateText() {
  qt::SelectQuestion(TreeTexts, TreeTextsPersian, [this](LocalizeAnswer& a) {
    if (tv::Transform* word = qt::WordOf(a)) TreeText.Reset(word);
    SetNameText("lb_level", {std::to_string(ID)});
  });
  // After a language change the word in play is another one: it starts where it stands now
  // unless it was seen before (then it keeps its first start, moved or not).
  if (started_) RecordStart();
}

void Level_WhatsBehindTree::OnFirstFrame() {
  BaseLevel::OnFirstFrame();
  started_ = true;
  RecordStart();
}

void Level_WhatsBehindTree::RecordStart() {
  if (!TreeText) return;
  starts_.try_emplace(TreeText->instanceId(), TreeText->position());
}

void Level_WhatsBehindTree::ClickAnswer() {
  if (!TreeText || IsSolved()) return;
  auto it = starts_.find(TreeText->instanceId());
  if (it == starts_.end()) return;
  const tv::Vec3 d = TreeText->position() - it->second;
  if (std::fabs(d.x) > kMoved || std::fabs(d.y) > kMoved || std::fabs(d.z) > kMoved) RightAnswer();
}

TOLVARY_COMPONENT(Level_WhatsBehindTree, BaseLevel,
    TV_FIELDS(TreeTexts, TreeTextsPersian, TreeText)
    TV_METHODS(ClickAnswer));
