// Lays a row out the other way round in a right-to-left language: each direct child's
// placement (anchors, pivot, x position) is mirrored about the middle of this rect while the
// texts are Persian, and put back for English. For rows such as "icon, label, switch" in the
// settings, which read from the right in Persian. A child filled horizontally (a progress bar)
// fills from the right too. On a grid (the level list) it starts the rows
// from the right instead.
//
//   {"type": "RtlMirror"}   on the row; its children keep their English layout in the template
#pragma once
#include <vector>

#include "core/EventDispatcher.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"

class RtlMirror : public tv::Component {
 public:
  // Mirrors or restores the children for the current language (also on each language change).
  void Apply();
  bool Mirrored() const { return rt_->mirrored; }

  void Start() override;
  void OnDestroy() override;

 private:
  struct Placement {
    tv::Ref<tv::Transform> child;
    tv::Vec2 anchorMin, anchorMax, pivot, position;
    int fillOrigin = -1;  // a horizontal fill's start side as laid out (-1: no such fill)
  };
  struct Runtime {
    std::vector<Placement> english;  // as the template lays them out
    bool recorded = false, mirrored = false, listening = false;
    EventHandler onChangeLanguage;
  };
  tv::RuntimeOnly<Runtime> rt_;
};
