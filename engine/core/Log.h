// The debug log. Lines may carry the rich-text colour markup the game uses
// ("<color=yellow>...</color>"); the console shows it as ANSI colour.
#pragma once
#include <functional>
#include <string>

namespace tv {

namespace Log {
void Info(const std::string& line);
void Warning(const std::string& line);
void Error(const std::string& line);
// Every line also goes to the sinks (tests and the play-script runner listen here).
using Sink = std::function<void(const std::string& line)>;
int AddSink(Sink sink);
void RemoveSink(int id);
// Quiet mode keeps the console clean (tests); sinks still hear everything.
void SetConsole(bool enabled);
// Removes rich-text tags: "<color=red>x</color>" -> "x".
std::string StripMarkup(const std::string& line);
}  // namespace Log

}  // namespace tv
