// The backgrounds the player can choose, their unlocking by rewarded videos, and the icon
// table of reward kinds. The list is content: the chooser's template ("UI/Panel_BGChooser")
// holds it on its BGController, so the start-up can apply the chosen one without building
// the chooser.
#pragma once
#include <map>
#include <string>
#include <vector>

#include "engine/core/AssetName.h"
#include "engine/core/TypeRegistry.h"

struct DataBG {
  int IDBG = 0;
  tv::SpriteName imgBG;
  int numVideo = 0;   // videos to watch before it unlocks

  // Videos watched for it ("BG_" + id, written 0 on the first read).
  int numVideoWatch() const;
  void SetNumVideoWatch(int value) const;
  // Background 0 always; others "BG_Unlock_" + id is 1 (written 0 on the first read).
  bool isUnlocked() const;
  // Always writes 1.
  void SetUnlocked() const;
};
TOLVARY_STRUCT(DataBG, TV_FIELDS(IDBG, imgBG, numVideo));

struct BGData {
  std::vector<DataBG> dataBGs;  // carousel order
  // The entry at `index`, or null.
  const DataBG* At(int index) const;
};
TOLVARY_STRUCT(BGData, TV_FIELDS(dataBGs));

// Kinds of granted things shown in the reward-received popup.
enum class TypeItem : int { Hint = 0, AddHintVideo = 2 };
const char* TypeItemName(TypeItem t);

struct SpriteData {
  std::map<std::string, tv::SpriteName> spriteItem;  // TypeItem name -> sprite
  // The sprite of a kind; empty when it has none.
  std::string GetSpriteItem(TypeItem t) const;
};
TOLVARY_STRUCT(SpriteData, TV_FIELDS(spriteItem));

