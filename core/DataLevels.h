// The level registry: which template each level number plays, read from content/levels.json.
//
//   { "levels": [ { "ID": 1, "PrefabName": "Level_Sample", "IDQuestion": 1 }, ... ],
//     "gameConfig": { "hintStart": 2, "lsDailyRewardWood": [1, 1, 2, 1, 2, 2, 3] } }
//
// IDs run 1 to the number of rows (in any order); PrefabName names a template under
// "Levels/". IDQuestion is optional: when given it replaces the template's own IDQuestion,
// so one template can serve several level numbers with different texts.
#pragma once
#include <string>
#include <vector>

struct DataLevel {
  int ID = 0;
  std::string PrefabName;
  int IDQuestion = 0;  // 0: keep the template's
};

class DataLevels {
 public:
  std::vector<DataLevel> lsLevel;

  // The first row with this ID, or null.
  const DataLevel* GetLevel(int ID) const;
  int Count() const { return static_cast<int>(lsLevel.size()); }

  // Replaces the rows from JSON text; on any error the rows are left empty and every problem
  // is appended to errors, each starting with `source`.
  bool LoadJson(const std::string& text, const std::string& source, std::vector<std::string>* errors);
  bool LoadFile(const std::string& path, std::vector<std::string>* errors);
};

// Editor-authored configuration of the game ("gameConfig" in the registry file).
struct GameConfig {
  int hintStart = 2;                     // not read: a new player's hints are the store's default
  std::vector<int> lsDailyRewardWood;    // hint amount of each day of the daily reward

  bool LoadJson(const std::string& text, const std::string& source, std::vector<std::string>* errors);
};
