/*
 * Builds one list of content faults by loading the text tables, the templates and the level
 * registry in turn. Loading templates also feeds an asset recorder, and the sprites, sounds, fonts
 * and text keys it gathered are checked last against files, built-in names and the tables. The
 * text tables must be loaded first, since the level and asset checks look keys up in them. Checks
 * append to a shared error list and carry on, so one run reports many faults, and repeats are
 * removed at the end.
 */
#include "devtools/Validate.h"
#include "audio/PlaySoundOnClick.h"
#include "engine/ui/Button.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>

#include <nlohmann/json.hpp>

#include "core/DataLevels.h"
#include "core/StringHelper.h"
#include "engine/audio/Audio.h"
#include "engine/core/AssetName.h"
#include "engine/core/GameObject.h"
#include "engine/core/Paths.h"
#include "engine/core/Template.h"
#include "engine/render/Fonts.h"
#include "engine/render/SpriteAtlas.h"
#include "levels/framework/BaseLevel.h"
#include "localization/LocalizationTable.h"

namespace fs = std::filesystem;

namespace quality {
namespace {

const char* const kLanguages[] = {"English", "Persian"};
const char* const kPlaceholder = "TODO";

// "ه‌ی" (he, zero-width non-joiner, ye) ending a word.
bool HasJoinedYeEzafe(const std::string& text) {
  // Seven bytes in UTF-8 (2 + 3 + 2), so the search below works on bytes, not on characters.
  static const std::string kJoined = "\u0647\u200c\u06cc";
  for (size_t at = text.find(kJoined); at != std::string::npos; at = text.find(kJoined, at + 1)) {
    const size_t end = at + kJoined.size();
    // The match counts only at a word's end: end of text, a space or ASCII punctuation, or the
    // Arabic comma or question mark, two bytes each. With another letter after it the search moves
    // on to the next match.
    if (end == text.size() || std::string(" ,.!?:;").find(text[end]) != std::string::npos ||
        text.compare(end, 2, "\u060c") == 0 || text.compare(end, 2, "\u061f") == 0)
      return true;
  }
  return false;
}

// Template paths ("Levels/Level_Sample", "UI/Parts/Row") of every .json under a folder.
std::vector<std::string> TemplatesUnder(const std::string& folder) {
  std::vector<std::string> out;
  std::error_code ec;
  const fs::path root = tv::ContentRoot();
  // A missing folder sets ec instead of throwing, so the loop is skipped and the list stays empty.
  for (auto it = fs::recursive_directory_iterator(root / folder, ec); !ec && it != fs::recursive_directory_iterator();
       it.increment(ec))
    if (it->path().extension() == ".json") {
      // Relative to the content root and without extension: UI/Parts/Row.json under the root
      // becomes "UI/Parts/Row".
      fs::path rel = fs::relative(it->path(), root, ec);
      rel.replace_extension();
      out.push_back(rel.generic_string());
    }
  // Directory order is unspecified; sorting keeps the order of the reported errors the same from
  // run to run.
  std::sort(out.begin(), out.end());
  return out;
}

bool FileExists(const std::string& path) {
  std::error_code ec;
  return fs::is_regular_file(path, ec);
}

std::string Where(const tv::AssetUse& u) {
  return u.file + ": " + u.objectPath + (u.field.empty() ? "" : ": field '" + u.field + "'") + ": ";
}

void CheckAsset(const tv::AssetUse& u, const LocalizationTable& texts, std::vector<std::string>* errors) {
  if (u.name.empty()) return;  // nothing named: no sprite (a plain rect), no sound, the default font
  switch (u.kind) {
    case tv::AssetKind::Sprite:
      if (!tv::SpriteAtlas::Instance().Info(u.name).found)
        errors->push_back(Where(u) + "no sprite '" + u.name + "' (sprites/" + u.name.substr(0, u.name.find('|')) +
                          ".svg or .png, emoji:X or shape:...)");
      break;
    case tv::AssetKind::Sound: {
      const std::string base = tv::Audio::SoundsDir() + "/" + u.name;
      // A built-in name needs no file; any other needs a .wav or an .ogg, the two extensions
      // AudioClip::Load looks for.
      if (!tv::AudioClip::IsBuiltIn(u.name) && !FileExists(base + ".wav") && !FileExists(base + ".ogg"))
        errors->push_back(Where(u) + "no sound '" + u.name + "' (sounds/" + u.name + ".wav or .ogg, or a built-in one)");
      break;
    }
    case tv::AssetKind::Font:
      if (u.name != "regular" && u.name != "bold") {
        errors->push_back(Where(u) + "no font '" + u.name + "' (\"regular\" or \"bold\")");
        // An unknown font name has no face files to look for, so one error is enough.
        break;
      }
      // Each font name needs a file for both faces, so a font with neither file gives two errors.
      for (tv::FontFace face : {tv::FontFace::Latin, tv::FontFace::Arabic})
        if (!FileExists(tv::Fonts::Directory() + tv::Fonts::FileName(u.name, face)))
          errors->push_back(Where(u) + "font '" + u.name + "': " + tv::Fonts::FileName(u.name, face) + " is not in " +
                            tv::Fonts::Directory());
      break;
    case tv::AssetKind::Text:
      if (!texts.HasKey(u.name)) errors->push_back(Where(u) + "no text '" + u.name + "' in the text tables");
      break;
  }
}

// Which registry file each level number comes from ("levels.json", "registry/drag.json").
std::map<int, std::string> RegistryFiles() {
  std::map<int, std::string> out;
  auto scan = [&](const fs::path& file, const std::string& name) {
    std::ifstream in(file, std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    // Parsing without exceptions: a missing or malformed file gives a discarded value, which is
    // neither array nor object, so scan adds nothing.
    nlohmann::json j = nlohmann::json::parse(ss.str(), nullptr, false);
    // The rows may be the whole document or sit under a "levels" key.
    const nlohmann::json* rows = j.is_array() ? &j : (j.is_object() && j.contains("levels") ? &j["levels"] : nullptr);
    if (!rows || !rows->is_array()) return;
    for (const auto& r : *rows)
      if (r.is_object() && r.contains("ID") && r["ID"].is_number_integer()) out.emplace(r["ID"].get<int>(), name);
  };
  const fs::path root = tv::ContentRoot();
  // levels.json goes first and emplace keeps the first entry, so an ID found both here and in
  // registry/drag.json is attributed to levels.json.
  scan(root / "levels.json", "levels.json");
  std::error_code ec;
  std::vector<fs::path> batches;
  for (auto& e : fs::directory_iterator(root / "registry", ec))
    if (e.path().extension() == ".json") batches.push_back(e.path());
  // Sorted so that an ID repeated across batches is attributed to the same file on every run.
  std::sort(batches.begin(), batches.end());
  for (auto& b : batches) scan(b, "registry/" + b.filename().string());
  return out;
}

void CheckLevelTexts(const DataLevel& row, int idQuestion, const std::string& file, const LocalizationTable& texts,
                     std::vector<std::string>* errors) {
  const std::string level = file + ": level " + std::to_string(row.ID) + " (" + row.PrefabName + "): ";
  // Without a positive id no key can be formed, so one error stands in for the three lookups.
  if (idQuestion <= 0) {
    errors->push_back(level + "no question id");
    return;
  }
  // IDQuestion 7 asks for three keys: "ques_level_7", "hint_level_7" and "tips_level_7".
  for (const char* prefix : {StringHelper::QUESTION_LEVEL, StringHelper::HINT_LEVEL, StringHelper::TIPS_LEVEL}) {
    const std::string key = prefix + std::to_string(idQuestion);
    if (!texts.HasKey(key)) {
      errors->push_back(level + "text '" + key + "' is missing from the text tables");
      // A missing key is reported once, not again for each language.
      continue;
    }
    for (const char* language : kLanguages) {
      const std::string* text = texts.Find(key, texts.LanguageIndex(language));
      if (!text || text->empty())
        errors->push_back(texts.Origin(key) + ": " + key + " (level " + std::to_string(row.ID) + "): the " + language +
                          " text is empty");
    }
  }
}

// Every button answers a press with the click sound (and counts for the play report).
void CheckButtonsClick(const std::string& file, tv::GameObject* g, std::vector<std::string>* errors,
                       const std::string& path = "") {
  // The path grows on the way down: a root Shop with child Panel and button Ok is reported as
  // "Shop/Panel/Ok".
  const std::string here = path.empty() ? g->name() : path + "/" + g->name();
  if (g->GetComponent<tv::Button>() && !g->GetComponent<PlaySoundOnClick>())
    errors->push_back(file + ": " + here + ": a Button without its click sound (PlaySoundOnClick)");
  tv::Transform* t = g->transform();
  for (int i = 0; i < t->childCount(); ++i) CheckButtonsClick(file, t->GetChild(i)->gameObject(), errors, here);
}

}  // namespace

std::vector<std::string> ValidateContent() {
  std::vector<std::string> errors;
  const std::string root = tv::ContentRoot();

  LocalizationTable texts;
  LoadGameTexts(root, &texts, &errors);
  // Columns are checked only if a table loaded; otherwise a failed load would also be reported as
  // missing languages.
  for (const char* language : kLanguages)
    if (texts.loaded() && texts.LanguageIndex(language) < 0)
      errors.push_back(std::string("Localization.csv: no ") + language + " column");
  for (const std::string& key : texts.Keys())
    for (const char* language : kLanguages)
      if (const std::string* text = texts.Find(key, texts.LanguageIndex(language));
          text && text->rfind(kPlaceholder, 0) == 0)
        errors.push_back(texts.Origin(key) + ": " + key + ": the " + language + " text is still a placeholder (" +
                         *text + ")");
  // One spelling of each word: the ezafe after a final he is written with the hamza above
  // ("جایزهٔ روزانه"), never as a joined ye ("جایزه‌ی روزانه").
  for (const std::string& key : texts.Keys())
    if (const std::string* text = texts.Find(key, texts.LanguageIndex("Persian")); text && HasJoinedYeEzafe(*text))
      errors.push_back(texts.Origin(key) + ": " + key + ": the ezafe after he is written \u0647\u0654, not \u0647\u200c\u06cc: " + *text);

  // Must exist before the first template is loaded: nothing below adds to it by hand, yet its uses
  // are read after both template loops.
  tv::AssetUseRecorder assets;
  for (const char* folder : {"Levels", "UI", "Parts"})
    for (const std::string& path : TemplatesUnder(folder))
      if (tv::GameObject* proto = tv::Templates::Prototype(path, &errors)) CheckButtonsClick(path, proto, &errors);

  DataLevels registry;
  registry.LoadFile(tv::ContentPath("levels.json"), &errors);
  const std::map<int, std::string> files = RegistryFiles();
  for (const DataLevel& row : registry.lsLevel) {
    auto f = files.find(row.ID);
    const std::string file = f == files.end() ? "levels.json" : f->second;
    // Discarded on purpose: the walk over Levels above has already loaded this template with the
    // shared list, so its faults are in there.
    std::vector<std::string> loadErrors;
    tv::GameObject* proto = tv::Templates::Prototype("Levels/" + row.PrefabName, &loadErrors);
    if (!proto) {
      // Only an absent template is reported here; one that exists but fails to load is not called
      // missing.
      if (!tv::Templates::Exists("Levels/" + row.PrefabName))
        errors.push_back(file + ": level " + std::to_string(row.ID) + ": no template Levels/" + row.PrefabName +
                         ".json");
      // The template's own faults are listed with it; its texts are still checked.
      CheckLevelTexts(row, row.IDQuestion, file, texts, &errors);
      continue;
    }
    BaseLevel* level = proto->GetComponent<BaseLevel>();
    if (!level) {
      errors.push_back(file + ": level " + std::to_string(row.ID) + ": the template Levels/" + row.PrefabName +
                       " has no level component (a BaseLevel) on its root");
      continue;
    }
    const std::string mismatch = QuestionMismatch(row, level->IDQuestion);
    if (!mismatch.empty()) errors.push_back(mismatch);
    CheckLevelTexts(row, row.IDQuestion, file, texts, &errors);
  }

  // Runs after the registry loop because that loop asks for templates too.
  for (const tv::AssetUse& use : assets.uses) CheckAsset(use, texts, &errors);

  // A faulty part template is named by every template that includes it: once is enough.
  std::vector<std::string> unique;
  // insert copies the string before it is moved out, and the first occurrence keeps its place, so
  // the order of discovery survives.
  std::set<std::string> seen;
  for (std::string& e : errors)
    if (seen.insert(e).second) unique.push_back(std::move(e));
  return unique;
}

}  // namespace quality
