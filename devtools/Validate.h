// The content check behind `tolvary --validate [--content DIR]`.
//
// For the content folder in use (engine/core/Paths.h) it lists every fault a player would
// meet, each naming its file and, where there is one, the object path and field:
//   - every template under Levels/, UI/ and Parts/ loads and binds (fields, references, and the
//     methods wired in event lists exist on their targets);
//   - every sprite, sound, font and text key a template names in any component field exists
//     (fields typed tv::SpriteName, SoundName, FontName, TextKey; sprite keys of clips);
//   - the level registry (levels.json with registry/*.json) reads, each row's template is a
//     level whose template carries no question id of its own, and its question, hint and tip
//     ("ques_level_N", "hint_level_N", "tips_level_N", N the row's IDQuestion) have text in
//     English and in Persian;
//   - every text table reads line by line, and no text still starts with "TODO".
#pragma once
#include <string>
#include <vector>

namespace quality {

// Every fault of the current content folder, in a stable order (empty: the content is sound).
std::vector<std::string> ValidateContent();

}  // namespace quality
