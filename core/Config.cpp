/*
 * Keeps the version the game was first started with in the preference store. A stored 0 reads as
 * missing, so versionCode must not be 0 for the record to hold.
 */
#include "core/Config.h"

#include "core/StringHelper.h"
#include "engine/platform/PrefStore.h"

int Config::VersionFirstInstall() {
  tv::PrefStore& store = tv::PrefStore::Instance();
  const int recorded = store.GetInt(StringHelper::FIRST_INSTALL_VERSION, 0);
  if (recorded != 0) return recorded;
  store.SetInt(StringHelper::FIRST_INSTALL_VERSION, versionCode);
  return versionCode;
}
