/*
 * Sends each log line to stderr and to the registered sinks. The three level functions differ only
 * in the prefix Emit prints on the console; sinks get the bare line with its markup intact. One
 * mutex guards the shared state, and Emit holds it just long enough to copy what it needs.
 */
#include "engine/core/Log.h"

#include <cstdio>
#include <map>
#include <mutex>

namespace tv::Log {
namespace {
struct State {
  std::mutex mu;
  std::map<int, Sink> sinks;
  int nextId = 1;
  bool console = true;
};
// Allocated once and never freed, so logging still works from destructors that run at program
// exit.
State& state() { static State* s = new State(); return *s; }

const char* Ansi(const std::string& colour) {
  if (colour == "red") return "\033[31m";
  if (colour == "green") return "\033[32m";
  if (colour == "yellow") return "\033[33m";
  if (colour == "blue") return "\033[34m";
  if (colour == "cyan") return "\033[36m";
  if (colour == "magenta") return "\033[35m";
  return "\033[0m";
}

// Turns "<color=x>..</color>" into ANSI colour for a terminal.
std::string ToAnsi(const std::string& line) {
  std::string out;
  size_t i = 0;
  while (i < line.size()) {
    if (line.compare(i, 7, "<color=") == 0) {
      size_t end = line.find('>', i);
      if (end != std::string::npos) {
        out += Ansi(line.substr(i + 7, end - i - 7));
        i = end + 1;
        continue;
      }
    }
    // This is a plain reset, not a return to an outer colour, so text after a nested close prints
    // uncoloured.
    if (line.compare(i, 8, "</color>") == 0) { out += "\033[0m"; i += 8; continue; }
    out += line[i++];
  }
  return out;
}

void Emit(FILE* f, const char* prefix, const std::string& line) {
  State& s = state();
  std::map<int, Sink> sinks;
  bool console;
  {
    std::lock_guard<std::mutex> lock(s.mu);
    sinks = s.sinks;
    console = s.console;
  }
  if (console) {
    std::string text = ToAnsi(line);
    std::fprintf(f, "%s%s\n", prefix, text.c_str());
    std::fflush(f);
  }
  // Runs on the copy with the mutex released, so a sink may log or call AddSink or RemoveSink
  // without deadlocking. A sink removed by another thread meanwhile can still receive this line.
  for (auto& [id, sink] : sinks) sink(line);
}
}  // namespace

void Info(const std::string& line) { Emit(stderr, "", line); }
void Warning(const std::string& line) { Emit(stderr, "warning: ", line); }
void Error(const std::string& line) { Emit(stderr, "error: ", line); }

int AddSink(Sink sink) {
  State& s = state();
  std::lock_guard<std::mutex> lock(s.mu);
  int id = s.nextId++;
  s.sinks[id] = std::move(sink);
  return id;
}

void RemoveSink(int id) {
  State& s = state();
  std::lock_guard<std::mutex> lock(s.mu);
  s.sinks.erase(id);
}

void SetConsole(bool enabled) {
  State& s = state();
  std::lock_guard<std::mutex> lock(s.mu);
  s.console = enabled;
}

std::string StripMarkup(const std::string& line) {
  std::string out;
  size_t i = 0;
  while (i < line.size()) {
    if (line[i] == '<') {
      size_t end = line.find('>', i);
      // An unclosed "<" yields an empty tag, which is not a known one, so "a < b" comes out
      // unchanged.
      std::string tag = end == std::string::npos ? "" : line.substr(i + 1, end - i - 1);
      bool known = tag.rfind("color=", 0) == 0 || tag == "/color" || tag == "b" || tag == "/b" ||
                   tag == "i" || tag == "/i" || tag.rfind("size=", 0) == 0 || tag == "/size";
      if (known) { i = end + 1; continue; }
    }
    out += line[i++];
  }
  return out;
}

}  // namespace tv::Log
