/*
 * Reads the level registry and the game config from JSON, checking everything before it is put to
 * use. LoadFile merges the main file with any batch files and passes the result as text to
 * DataLevels::LoadJson, which checks, sorts and stores the rows and then tells DataManager how
 * many there are. GameConfig::LoadJson reads its own section separately. Problems are appended to
 * the caller's list. After a failed load the level rows are empty, while the config keeps its
 * earlier values.
 */
#include "core/DataLevels.h"

#include "core/DataManager.h"

#include <algorithm>

#include <filesystem>

#include <fstream>
#include <set>
#include <sstream>

#include <nlohmann/json.hpp>

using Json = nlohmann::json;

namespace {

// Turns the parser's exception into an error line. Callers look up keys straight after a true
// result, which is why any top-level value other than an object is refused here. The errors
// pointer must not be null.
bool Parse(const std::string& text, const std::string& source, Json* out, std::vector<std::string>* errors) {
  try {
    *out = Json::parse(text);
  } catch (const Json::parse_error& e) {
    errors->push_back(source + ": not valid JSON: " + e.what());
    return false;
  }
  if (!out->is_object()) {
    errors->push_back(source + ": expected an object at the top");
    return false;
  }
  return true;
}

// True for 1, but not for 1.0 or "1".
bool IsInt(const Json& j) { return j.is_number_integer(); }

}  // namespace

std::string QuestionMismatch(const DataLevel& row, int templateIDQuestion) {
  // 0 means the template carries no question id, which agrees with any row.
  if (templateIDQuestion == 0 || templateIDQuestion == row.IDQuestion) return {};
  return "Levels/" + row.PrefabName + ": the template carries IDQuestion " + std::to_string(templateIDQuestion) +
         " but its registry row (ID " + std::to_string(row.ID) + ") says " + std::to_string(row.IDQuestion) +
         ": a level's question id is written only in its row";
}

const DataLevel* DataLevels::GetLevel(int ID) const {
  for (const DataLevel& row : lsLevel)
    if (row.ID == ID) return &row;
  return nullptr;
}

bool DataLevels::LoadJson(const std::string& text, const std::string& source, std::vector<std::string>* errors) {
  lsLevel.clear();
  std::vector<std::string> local;
  std::vector<std::string>& errs = errors ? *errors : local;
  // The caller's list may already hold errors from elsewhere, so success is judged by whether it
  // grew, not by whether it is empty.
  const size_t before = errs.size();
  Json j;
  if (!Parse(text, source, &j, &errs)) return false;
  if (!j.contains("levels") || !j["levels"].is_array()) {
    errs.push_back(source + ": \"levels\" must be a list of rows");
    return false;
  }
  std::vector<DataLevel> rows;
  std::set<int> ids;
  const Json& list = j["levels"];
  for (size_t i = 0; i < list.size(); ++i) {
    const std::string where = source + ": levels[" + std::to_string(i) + "]";
    const Json& r = list[i];
    if (!r.is_object()) { errs.push_back(where + ": a row must be an object"); continue; }
    DataLevel row;
    // Checking goes on after a fault in the row, so one load reports all its problems.
    bool ok = true;
    // Unknown fields are errors because a misspelled "IDQuestion" would otherwise go unnoticed and
    // the row would quietly fall back to its ID.
    for (auto it = r.begin(); it != r.end(); ++it)
      if (it.key() != "ID" && it.key() != "PrefabName" && it.key() != "IDQuestion") {
        errs.push_back(where + ": unknown field '" + it.key() + "'");
        ok = false;
      }
    if (!r.contains("ID") || !IsInt(r["ID"])) { errs.push_back(where + ": \"ID\" must be an integer"); ok = false; }
    else row.ID = r["ID"].get<int>();
    if (!r.contains("PrefabName") || !r["PrefabName"].is_string() || r["PrefabName"].get<std::string>().empty()) {
      errs.push_back(where + ": \"PrefabName\" must be a template name");
      ok = false;
    } else {
      row.PrefabName = r["PrefabName"].get<std::string>();
      if (row.PrefabName.find("..") != std::string::npos || row.PrefabName.find('/') != std::string::npos ||
          row.PrefabName.find('\\') != std::string::npos) {
        errs.push_back(where + ": \"PrefabName\" must be a plain name, not a path: " + row.PrefabName);
        ok = false;
      }
    }
    if (r.contains("IDQuestion")) {
      if (!IsInt(r["IDQuestion"]) || r["IDQuestion"].get<int>() < 1) {
        errs.push_back(where + ": \"IDQuestion\" must be a positive integer");
        ok = false;
      } else {
        row.IDQuestion = r["IDQuestion"].get<int>();
      }
    } else {
      // A row with ID 7 and no IDQuestion shows question 7. If the ID itself was bad this copies
      // 0, but such a row is dropped just below.
      row.IDQuestion = row.ID;
    }
    if (!ok) continue;
    // insert reports false for a number already taken. The first row with it stays in the list,
    // yet the added error makes the whole load fail.
    if (!ids.insert(row.ID).second) { errs.push_back(where + ": ID " + std::to_string(row.ID) + " is listed twice"); continue; }
    rows.push_back(row);
  }
  // Skipped after any earlier error, because dropped rows make n too small: with three rows and
  // the first one bad, n is 2 and a correct ID 3 would be blamed. As the IDs are unique, staying
  // within 1 to n also proves there are no gaps: 1, 2, 4 gives n = 3 and reports 4. An empty list
  // passes.
  if (errs.size() == before) {
    const int n = static_cast<int>(rows.size());
    for (int id : ids)
      if (id < 1 || id > n)
        errs.push_back(source + ": level IDs must run 1 to " + std::to_string(n) + ", found " + std::to_string(id));
  }
  if (errs.size() != before) return false;
  // The rows come in any order (batches of levels are files of their own); the game walks
  // them as the player meets them, by number.
  std::sort(rows.begin(), rows.end(), [](const DataLevel& a, const DataLevel& b) { return a.ID < b.ID; });
  // The rows must be stored before the next line, since Count() reads lsLevel.
  lsLevel = std::move(rows);
  DataManager::SetLevelCount(Count());
  return true;
}

bool DataLevels::LoadFile(const std::string& path, std::vector<std::string>* errors) {
  lsLevel.clear();
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    if (errors) errors->push_back(path + ": the level registry cannot be opened");
    return false;
  }
  std::stringstream ss;
  ss << in.rdbuf();
  // Batches of levels keep their rows beside the registry: registry/*.json, each a list of
  // rows, added in file-name order to the main file's "levels".
  std::filesystem::path dir = std::filesystem::path(path).parent_path() / "registry";
  std::vector<std::filesystem::path> batches;
  // With an error code the iterator does not throw when the registry folder is missing; it is
  // simply empty, and the main file is loaded alone.
  std::error_code ec;
  for (auto& e : std::filesystem::directory_iterator(dir, ec))
    if (e.path().extension() == ".json") batches.push_back(e.path());
  if (batches.empty()) return LoadJson(ss.str(), path, errors);
  // Directory order is unspecified; sorting keeps the merged row numbers in error messages the
  // same from run to run.
  std::sort(batches.begin(), batches.end());
  // The false argument makes a syntax error yield a discarded value instead of an exception.
  Json j = Json::parse(ss.str(), nullptr, false);
  if (j.is_discarded() || !j.is_object() || (j.contains("levels") && !j["levels"].is_array()))
    return LoadJson(ss.str(), path, errors);  // reports the main file's fault
  // With batches present the main file may leave out "levels"; without them LoadJson refuses that.
  if (!j.contains("levels")) j["levels"] = Json::array();
  for (auto& b : batches) {
    std::ifstream bin(b, std::ios::binary);
    std::stringstream bs;
    bs << bin.rdbuf();
    Json rows = Json::parse(bs.str(), nullptr, false);
    // A batch that cannot be opened reads as empty text, which does not parse, so it ends here
    // too. One bad batch stops the whole load, with lsLevel already emptied.
    if (rows.is_discarded() || !rows.is_array()) {
      if (errors) errors->push_back(b.string() + ": a batch must be a JSON list of rows");
      return false;
    }
    for (auto& r : rows) j["levels"].push_back(r);
  }
  // Errors name the main file and the index in the merged list: with 10 rows in the main file, the
  // first row of the first batch is levels[10].
  return LoadJson(j.dump(), path, errors);
}

bool GameConfig::LoadJson(const std::string& text, const std::string& source, std::vector<std::string>* errors) {
  std::vector<std::string> local;
  std::vector<std::string>& errs = errors ? *errors : local;
  Json j;
  if (!Parse(text, source, &j, &errs)) return false;
  if (!j.contains("gameConfig")) return true;  // optional: defaults stand
  const Json& c = j["gameConfig"];
  if (!c.is_object()) { errs.push_back(source + ": \"gameConfig\" must be an object"); return false; }
  bool ok = true;
  // Filled on the side so that a fault leaves the current config untouched. On success the whole
  // object is replaced, so a field the section does not name returns to its default.
  GameConfig out;
  for (auto it = c.begin(); it != c.end(); ++it) {
    if (it.key() == "lsDailyRewardWood") {
      // One entry that is not an integer refuses the whole list, as in [1, 2.5]; an empty list is
      // accepted.
      bool good = it.value().is_array();
      if (good)
        for (const Json& v : it.value()) good = good && IsInt(v);
      if (good) out.lsDailyRewardWood = it.value().get<std::vector<int>>();
      else { errs.push_back(source + ": gameConfig.lsDailyRewardWood must be a list of integers"); ok = false; }
    } else {
      errs.push_back(source + ": gameConfig: unknown field '" + it.key() + "'");
      ok = false;
    }
  }
  if (ok) *this = out;
  return ok;
}
