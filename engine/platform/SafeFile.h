// Files the game writes in its data folder, written so that a link planted there cannot make it
// write anywhere else: nothing is opened through a symbolic link, and a whole file is written to
// a fresh, exclusively created temporary file beside it and renamed over the old one (a rename
// replaces a link, it does not follow it).
#pragma once
#include <cstdio>
#include <string>

namespace tv {

// Replaces `path` with `data` as one step. False (and no change to `path`) on any failure.
bool WriteFileAtomic(const std::string& path, const std::string& data);

// Opens `path` for appending, creating it (mode 0600) when missing; null when it is a link or
// cannot be opened. The caller closes it with std::fclose.
std::FILE* OpenAppendNoFollow(const std::string& path);

}  // namespace tv
