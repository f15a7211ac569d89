/*
 * Keeps recent developer log lines in memory and sends each one to standard error and a log file.
 * Both info and error go through write, which stores the line, then formats it once for both
 * outputs. Echo starts on, and clear empties only the memory.
 */
#include "engine/services/DevLog.hpp"

#include <cstdio>

#include "engine/services/RotatingFile.hpp"

namespace engine {

namespace {
struct State {
  std::deque<DevLog::Line> lines;
  RotatingFile file;
  bool echo = true;
};
State& state() {
  static State s;
  return s;
}

void write(DevLog::Level level, std::string_view text) {
  State& s = state();
  s.lines.push_back({level, std::string(text)});
  // Trimming takes from the front, so the new line is still at the back for the format call below.
  if (s.lines.size() > DevLog::kKept) s.lines.pop_front();
  std::string line = DevLog::format(s.lines.back());
  if (s.echo) std::fprintf(stderr, "%s\n", line.c_str());
  s.file.writeLine(line);
}
}  // namespace

void DevLog::info(std::string_view text) {
  write(Level::Info, text);
}
void DevLog::error(std::string_view text) {
  write(Level::Error, text);
}

std::string DevLog::format(const Line& line) {
  return std::string(line.level == Level::Error ? "[error] " : "[info] ") + line.text;
}

void DevLog::openFile(const std::filesystem::path& folder) {
  closeFile();
  auto path = folder / "game.log";
  // This report passes through write too, so it is kept in memory and echoed even though the file
  // failed.
  if (!state().file.open(path)) error("cannot open the developer log file " + path.string());
}

void DevLog::closeFile() {
  state().file.close();
}

void DevLog::setEcho(bool toStderr) {
  state().echo = toStderr;
}
const std::deque<DevLog::Line>& DevLog::lines() {
  return state().lines;
}
void DevLog::clear() {
  state().lines.clear();
}

}  // namespace engine
