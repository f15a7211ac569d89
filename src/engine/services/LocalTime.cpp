/*
 * Tells the local time, from the system clock or from a start value advanced by game time, and
 * turns times into text and back. Both format and parse use the one pattern built from the user's
 * locale at first use, so a later locale change does not alter it.
 */
#include "engine/services/LocalTime.hpp"

#include <langinfo.h>

#include <chrono>
#include <clocale>
#include <cmath>
#include <ctime>

#include "engine/time/Clock.hpp"

namespace engine {

namespace {
struct State {
  bool fixed = false;
  double start = 0;
  double gameTimeAtStart = 0;
};
State& state() {
  static State s;
  return s;
}

// The locale's date and time forms, with a four-digit year and seconds.
const std::string& pattern() {
  static const std::string p = [] {
    std::setlocale(LC_TIME, "");
    std::string date = nl_langinfo(D_FMT);
    std::string time = nl_langinfo(T_FMT);
    // Ends because "%Y" no longer matches the search: "%m/%d/%y" becomes "%m/%d/%Y" in one pass.
    for (size_t at; (at = date.find("%y")) != std::string::npos;)
      date.replace(at, 2, "%Y");
    if (date.empty()) date = "%m/%d/%Y";
    // %T and %r include the seconds already; a form such as "%H:%M" would lose them, so it is
    // replaced.
    if (time.find("%S") == std::string::npos && time.find("%T") == std::string::npos &&
        time.find("%r") == std::string::npos)
      time = "%H:%M:%S";
    return date + " " + time;
  }();
  return p;
}
}  // namespace

double LocalTime::now() {
  State& s = state();
  // Started at 1000 when game time was 5, the clock reads 1002 at game time 7.
  if (s.fixed) return s.start + (Time::time() - s.gameTimeAtStart);
  using namespace std::chrono;
  return duration<double>(system_clock::now().time_since_epoch()).count();
}

void LocalTime::startAt(double at) {
  state() = {true, at, Time::time()};
}

void LocalTime::useSystemClock() {
  state() = {};
}

std::string LocalTime::format(double t) {
  // Rounds down before the epoch as well: -0.5 gives -1, where a plain cast would give 0.
  std::time_t secs = std::time_t(std::floor(t));
  std::tm tm{};
  localtime_r(&secs, &tm);
  char buf[128];
  size_t n = std::strftime(buf, sizeof buf, pattern().c_str(), &tm);
  return std::string(buf, n);
}

std::optional<double> LocalTime::parse(std::string_view text) {
  std::string s(text);
  std::tm tm{};
  // Negative lets mktime work out whether daylight saving time applies on that date.
  tm.tm_isdst = -1;
  const char* end = strptime(s.c_str(), pattern().c_str(), &tm);
  if (!end) return std::nullopt;
  while (*end == ' ')
    ++end;
  // Trailing spaces are accepted, but other text after the time rejects the whole input.
  if (*end != '\0') return std::nullopt;
  std::time_t t = std::mktime(&tm);
  if (t == std::time_t(-1)) return std::nullopt;
  return double(t);
}

}  // namespace engine
