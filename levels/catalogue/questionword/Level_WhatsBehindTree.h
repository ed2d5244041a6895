// "What is behind the tree?": the tree in the picture hides nothing; the word "tree" of the
// question does. Dragged aside, it uncovers a little bird, and tapping the bird answers.
#pragma once
#include <map>
#include <string>

#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "levels/framework/BaseLevel.h"
#include "localization/LocalizeComponents.h"

class Level_WhatsBehindTree : public BaseLevel {
 public:
  // Farther than this from where it started (world units, on x, y or z) the word has moved.
  static constexpr float kMoved = 0.2f;

  std::map<std::string, LocalizeAnswer> TreeTexts;  // the question laid out per language
  LocalizeAnswer TreeTextsPersian;
  tv::Ref<tv::Transform> TreeText;  // the draggable word of the question in use

  void OnFirstFrame() override;
  void UpdateText() override;
  void ClickAnswer();

 private:
  void RecordStart();

  // Where each language's word started (by the word's object id): a language change puts
  // another word in play, and that word is judged against its own start.
  std::map<uint64_t, tv::Vec3> starts_;
  bool started_ = false;
};
