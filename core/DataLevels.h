// The level registry: which template each level number plays, read from content/levels.json.
//
//   { "levels": [ { "ID": 1, "PrefabName": "Level_Sample", "IDQuestion": 1 }, ... ],
//     "gameConfig": { "lsDailyRewardWood": [1, 1, 2, 1, 2, 2, 3] } }
//
// IDs run 1 to the number of rows (in any order); PrefabName names a template under
// "Levels/". The row is the one place a level's number and question id are written:
// IDQuestion (which texts the level shows: "ques_level_N"...) is optional and is the ID when
// left out; give it only when it differs, so one template can serve several level numbers
// with different texts. Level templates carry no IDQuestion (see QuestionMismatch).
#pragma once
#include <string>
#include <vector>

struct DataLevel {
  int ID = 0;
  std::string PrefabName;
  int IDQuestion = 0;  // the ID when the row gives none
};

// The load error of a level template that still carries an IDQuestion of its own (non-zero)
// different from its row's: names the template and the row. Empty when they agree.
std::string QuestionMismatch(const DataLevel& row, int templateIDQuestion);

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
  std::vector<int> lsDailyRewardWood;    // hint amount of each day of the daily reward

  bool LoadJson(const std::string& text, const std::string& source, std::vector<std::string>* errors);
};
