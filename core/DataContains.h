// Scene component holding the game's configuration: the level registry and the game config,
// both read from the registry file (content/levels.json unless `registryFile` says otherwise).
#pragma once
#include <string>
#include <vector>

#include "core/DataLevels.h"
#include "engine/core/Component.h"

class DataContains : public tv::Component {
 public:
  // Relative to the content folder.
  std::string registryFile = "levels.json";

  GameConfig gameConfig;
  DataLevels dataLevels;
  // spriteData: the icon table of reward kinds belongs to the backgrounds work.

  void Awake() override { Load(); }
  // Reads the registry file; errors are logged in red and kept in loadErrors().
  bool Load();
  const std::vector<std::string>& loadErrors() const { return errors_; }

 private:
  std::vector<std::string> errors_;
};
