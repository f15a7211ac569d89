/*
 * Records analytics events in memory and, while a file is open, as JSON lines on disk. Both
 * logEvent overloads build an Event and hand it to record, which stamps the file line with the
 * current UTC time and trims the in-memory queue. The queue and the file share one static State,
 * made at first use. Events logged before openFile stay in memory only, since opening writes
 * nothing back.
 */
#include "engine/services/Analytics.hpp"

#include <chrono>
#include <cstdio>
#include <ctime>

#include "engine/services/DevLog.hpp"
#include "engine/services/RotatingFile.hpp"

namespace engine {

namespace {
struct State {
  std::deque<Analytics::Event> events;
  RotatingFile file;
};
State& state() {
  static State s;
  return s;
}

std::string utcNow() {
  using namespace std::chrono;
  auto now = system_clock::now();
  std::time_t secs = system_clock::to_time_t(now);
  // Taken from the same clock reading as the seconds, so the fraction belongs to the second
  // printed: 5 ms past it ends in ".005Z".
  auto ms = duration_cast<milliseconds>(now.time_since_epoch()).count() % 1000;
  std::tm tm{};
  gmtime_r(&secs, &tm);
  char buf[40];
  size_t n = std::strftime(buf, sizeof buf, "%Y-%m-%dT%H:%M:%S", &tm);
  std::snprintf(buf + n, sizeof buf - n, ".%03dZ", int(ms));
  return buf;
}

void record(Analytics::Event e) {
  State& s = state();
  // The line is written before the event is moved into the queue, which would leave e without its
  // text.
  if (s.file.isOpen()) s.file.writeLine(Analytics::toJson(e, utcNow()));
  s.events.push_back(std::move(e));
  // One event comes in per call, so one removal is enough: the 501st pushes out the first.
  if (s.events.size() > Analytics::kKept) s.events.pop_front();
}
}  // namespace

std::string jsonQuote(std::string_view text) {
  std::string out = "\"";
  // Bytes are read as unsigned: as a signed char, a UTF-8 byte such as 0xC3 would be negative,
  // pass the test for control characters below and be escaped instead of copied.
  for (unsigned char c : text) {
    switch (c) {
      case '"':
        out += "\\\"";
        break;
      case '\\':
        out += "\\\\";
        break;
      case '\n':
        out += "\\n";
        break;
      case '\r':
        out += "\\r";
        break;
      case '\t':
        out += "\\t";
        break;
      default:
        if (c < 0x20) {
          char buf[8];
          std::snprintf(buf, sizeof buf, "\\u%04x", unsigned(c));
          out += buf;
        } else {
          out += char(c);
        }
    }
  }
  return out + "\"";
}

void Analytics::logEvent(std::string_view name, std::string_view parameter, std::string_view value) {
  record({std::string(name), std::string(parameter), std::string(value)});
}

void Analytics::logEvent(std::string_view name, std::string_view parameter, int64_t value) {
  record({std::string(name), std::string(parameter), value});
}

std::string Analytics::describe(const Event& e) {
  std::string v = std::holds_alternative<int64_t>(e.value) ? std::to_string(std::get<int64_t>(e.value))
                                                           : std::get<std::string>(e.value);
  return e.name + "/" + e.parameter + "=" + v;
}

std::string Analytics::toJson(const Event& e, std::string_view time) {
  std::string value = std::holds_alternative<int64_t>(e.value) ? std::to_string(std::get<int64_t>(e.value))
                                                               : jsonQuote(std::get<std::string>(e.value));
  // The type is written beside the value, so a reader can tell the number 5 from the text "5"
  // without looking at the quotes.
  const char* kind = std::holds_alternative<int64_t>(e.value) ? "int" : "text";
  return "{\"time\":" + jsonQuote(time) + ",\"event\":" + jsonQuote(e.name) +
         ",\"parameter\":" + jsonQuote(e.parameter) + ",\"type\":\"" + kind + "\",\"value\":" + value + "}";
}

void Analytics::openFile(const std::filesystem::path& folder) {
  closeFile();
  auto path = folder / "analytics.jsonl";
  // A failure is reported to the developer log only; the caller gets no result.
  if (!state().file.open(path)) DevLog::error("cannot open the analytics file " + path.string());
}

void Analytics::closeFile() {
  state().file.close();
}

const std::deque<Analytics::Event>& Analytics::events() {
  return state().events;
}
void Analytics::clear() {
  state().events.clear();
}

}  // namespace engine
