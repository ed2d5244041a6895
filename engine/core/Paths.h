// Where the game's content lives. In order: the command line (SetContentRoot) or
// TOLVARY_CONTENT; an installed game's share/tolvary/content beside its bin/ folder; the
// source tree's content/ folder the build was made from.
#pragma once
#include <string>

namespace tv {
const std::string& ContentRoot();
void SetContentRoot(const std::string& dir);
// ContentRoot() + "/" + relative
std::string ContentPath(const std::string& relative);
// The content folder of an installed game whose program is `exe`: exe's folder/../share/
// tolvary/content when it holds the level list, else empty.
std::string InstalledContentFor(const std::string& exe);
}  // namespace tv
