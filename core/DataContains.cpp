/*
 * Loads the level registry and the game config from one file, logging the errors of both.
 */
#include "core/DataContains.h"

#include <fstream>
#include <sstream>

#include "core/StringHelper.h"
#include "engine/core/Log.h"
#include "engine/core/Paths.h"
#include "engine/core/TypeRegistry.h"

bool DataContains::Load() {
  errors_.clear();
  const std::string path = tv::ContentPath(registryFile);
  bool ok = dataLevels.LoadFile(path, &errors_);
  // The config is read only after the levels loaded, so one syntax error is not reported twice.
  // This reads the main file alone: a gameConfig cannot come from the batch files.
  if (ok) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    ok = gameConfig.LoadJson(ss.str(), path, &errors_);
  }
  for (const std::string& e : errors_) tv::Log::Error(StringHelper::StringColor(e, ColorString::red));
  return ok;
}

TOLVARY_COMPONENT(DataContains, void, TV_FIELDS(registryFile));
