/*
 * Keeps each background's watched-video count and unlock flag in the preference store, under keys
 * built from its IDBG, and looks up entries by index and reward sprites by kind. A DataBG carries
 * no progress of its own, so two copies with the same IDBG read and write the same state.
 */
#include "rewards/Backgrounds.h"

#include "engine/core/Log.h"
#include "engine/core/Template.h"
#include "engine/platform/PrefStore.h"
#include "core/StringHelper.h"

namespace {
tv::PrefStore& Store() { return tv::PrefStore::Instance(); }

int ReadOrZero(const std::string& key) {
  // A missing key is stored as 0, so even the const getters can write to the store.
  if (!Store().HasKey(key)) Store().SetInt(key, 0);
  return Store().GetInt(key, 0);
}
}  // namespace

int DataBG::numVideoWatch() const { return ReadOrZero(StringHelper::BGKey(IDBG)); }
void DataBG::SetNumVideoWatch(int value) const { Store().SetInt(StringHelper::BGKey(IDBG), value, true); }

bool DataBG::isUnlocked() const {
  if (IDBG == 0) return true;
  return ReadOrZero(StringHelper::BGUnlockKey(IDBG)) == 1;
}
void DataBG::SetUnlocked() const { Store().SetInt(StringHelper::BGUnlockKey(IDBG), 1, true); }

const DataBG* BGData::At(int index) const {
  return index >= 0 && index < static_cast<int>(dataBGs.size()) ? &dataBGs[index] : nullptr;
}

const char* TypeItemName(TypeItem t) {
  switch (t) {
    case TypeItem::Hint: return "Hint";
    case TypeItem::AddHintVideo: return "AddHintVideo";
  }
  return "";
}

std::string SpriteData::GetSpriteItem(TypeItem t) const {
  auto it = spriteItem.find(TypeItemName(t));
  return it == spriteItem.end() ? std::string() : std::string(it->second);
}

