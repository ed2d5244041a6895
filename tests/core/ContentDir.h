// A fresh content folder for one test: templates written into it load as the game's content,
// with the template cache empty on both ends and the scene cleared at the end.
#pragma once
#include <filesystem>
#include <fstream>
#include <string>

#include "engine/core/Paths.h"
#include "engine/core/Template.h"
#include "engine/core/World.h"
#include "tests/core/TempDir.h"

class ContentDir {
 public:
  ContentDir() : old_(tv::ContentRoot()) {
    tv::SetContentRoot(dir_.path());
    tv::Templates::ClearCache();
  }
  ~ContentDir() {
    tv::Templates::ClearCache();
    tv::World::Get().Clear();
    tv::SetContentRoot(old_);
  }
  ContentDir(const ContentDir&) = delete;
  ContentDir& operator=(const ContentDir&) = delete;

  // Writes `path`.json below the folder (template paths: "Levels/Grid").
  void Write(const std::string& path, const std::string& json) const {
    std::filesystem::path p = dir_.File(path + ".json");
    std::filesystem::create_directories(p.parent_path());
    std::ofstream(p) << json;
  }
  std::string File(const std::string& name) const { return dir_.File(name); }

 private:
  TempDir dir_;
  std::string old_;
};
