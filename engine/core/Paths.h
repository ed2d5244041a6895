// Where the game's content lives. Defaults to the source tree's content/ folder;
// the command line or TOLVARY_CONTENT may point elsewhere.
#pragma once
#include <string>

namespace tv {
const std::string& ContentRoot();
void SetContentRoot(const std::string& dir);
// ContentRoot() + "/" + relative
std::string ContentPath(const std::string& relative);
}  // namespace tv
