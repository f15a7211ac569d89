#include "engine/services/DevLog.hpp"

#include <cstdio>

namespace engine {

namespace {
struct State {
  std::vector<DevLog::Line> lines;
  std::FILE* file = nullptr;
  bool echo = true;
};
State& state() {
  static State s;
  return s;
}

void write(DevLog::Level level, std::string_view text) {
  State& s = state();
  s.lines.push_back({level, std::string(text)});
  std::string line = DevLog::format(s.lines.back());
  if (s.echo) std::fprintf(stderr, "%s\n", line.c_str());
  if (s.file) {
    std::fprintf(s.file, "%s\n", line.c_str());
    std::fflush(s.file);
  }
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
  state().file = std::fopen(path.c_str(), "a");
  if (!state().file) error("cannot open the developer log file " + path.string());
}

void DevLog::closeFile() {
  if (state().file) std::fclose(state().file);
  state().file = nullptr;
}

void DevLog::setEcho(bool toStderr) {
  state().echo = toStderr;
}
const std::vector<DevLog::Line>& DevLog::lines() {
  return state().lines;
}
void DevLog::clear() {
  state().lines.clear();
}

}  // namespace engine
