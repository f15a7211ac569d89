/*
 * Plays a script of text commands against the headless game and prints the answers. runScript
 * hands each line to command, which splits it into words and either acts on the world itself or
 * calls the helper for that command. Whatever can't be carried out throws ScriptError, and
 * runScript alone catches it, ending the script. Game frames run only for load and wait, so
 * anything a press leaves to later frames needs a wait after it. soundsPrinted is the one piece of
 * state kept here between commands.
 */
#include "app/Driver.hpp"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <istream>
#include <limits>
#include <ostream>
#include <sstream>
#include <vector>

#include "app/Quit.hpp"
#include "app/Screenshot.hpp"
#include "engine/audio/Audio.hpp"
#include "engine/base/Screen.hpp"
#include "engine/core/World.hpp"
#include "engine/render/Camera.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "engine/render/Sprites.hpp"
#include "engine/services/Analytics.hpp"
#include "engine/services/DevLog.hpp"
#include "engine/services/LocalTime.hpp"
#include "engine/services/Random.hpp"
#include "engine/store/SettingsStore.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/EventSystem.hpp"
#include "engine/ui/Graphic.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/InputField.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/Text.hpp"
#include "game/Game.hpp"

namespace app {

namespace {

struct ScriptError {
  std::string message;
};

// How far "print sounds" has printed the mixer's record.
uint64_t soundsPrinted = 0;  // of all the sounds recorded

// The words of a line, a word in double quotes ("Main Camera/Child") taken whole without them;
// with each word's end in the line.
struct Word {
  std::string text;
  size_t end;
};
// A quote counts only at the start of a word and when a closing one follows: "a b" c gives a b and
// c, while "a b without the closing quote gives "a and b, the quote kept. The end of a quoted word
// lies past its closing quote, so tail doesn't pick that quote up.
std::vector<Word> scan(const std::string& line) {
  std::vector<Word> out;
  size_t pos = 0;
  for (;;) {
    pos = line.find_first_not_of(" \t", pos);
    if (pos == std::string::npos) return out;
    size_t close = line[pos] == '"' ? line.find('"', pos + 1) : std::string::npos;
    if (close != std::string::npos) {
      out.push_back({line.substr(pos + 1, close - pos - 1), close + 1});
      pos = close + 1;
    } else {
      size_t end = line.find_first_of(" \t", pos);
      if (end == std::string::npos) end = line.size();
      out.push_back({line.substr(pos, end - pos), end});
      pos = end;
    }
  }
}

std::vector<std::string> words(const std::string& line) {
  std::vector<std::string> out;
  for (auto& w : scan(line))
    out.push_back(w.text);
  return out;
}

// The rest of the line after the first n words, as written.
std::string tail(const std::string& line, size_t n) {
  // For the line: type "A B" hi  you, with n = 2, the second word ends after its quote and the
  // result is hi  you, both blanks kept. The line is cut and not rebuilt from its words, so quotes
  // in the rest stay too.
  auto ws = scan(line);
  if (ws.size() <= n) return "";
  size_t pos = n == 0 ? 0 : ws[n - 1].end;
  pos = line.find_first_not_of(" \t", pos);
  return pos == std::string::npos ? "" : line.substr(pos);
}

template <class T>
T number(const std::string& text, const char* what) {
  T v{};
  // from_chars stops at the first character it can't use, so the end is checked as well: 12x
  // parses as 12 but is refused. Empty text, a leading blank or plus sign, a value too large for T
  // and a minus sign for an unsigned T come back as errors.
  auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), v);
  if (ec != std::errc() || end != text.data() + text.size())
    throw ScriptError{std::string(what) + " expected, not '" + text + "'"};
  return v;
}

double seconds(const std::string& text) {
  char* end = nullptr;
  double v = std::strtod(text.c_str(), &end);
  // strtod also takes inf, nan and exponents: isfinite refuses the first two, while 1e1 passes as
  // 10. Empty text needs its own test, since strtod returns 0 for it with end at the terminator.
  if (text.empty() || *end != '\0' || !std::isfinite(v) || v < 0)
    throw ScriptError{"a number of seconds expected, not '" + text + "'"};
  return v;
}

// n counts the command word too, so 2 asks for one argument. It has to come before w is indexed,
// as reading past the end of a vector is undefined.
void need(const std::vector<std::string>& w, size_t n, const char* form) {
  if (w.size() < n) throw ScriptError{std::string("usage: ") + form};
}

// The quit flag is read before each frame, so a signal during a long wait ends it between two
// frames.
void runFrames(int frames) {
  auto& world = engine::World::get();
  for (int i = 0; i < frames && !quitRequested(); ++i)
    world.frame();
}

engine::GameObject& object(const std::string& path) {
  engine::GameObject* g = engine::World::get().find(path);
  if (!g) throw ScriptError{"no object at '" + path + "'"};
  return *g;
}

std::string colour(engine::Color c) {
  char buf[80];
  std::snprintf(buf, sizeof buf, "%.3g,%.3g,%.3g,%.3g", c.r, c.g, c.b, c.a);
  return buf;
}

// Whole screen pixels.
long pixels(float v) {
  return std::lround(v);
}

// Canonical degrees to a hundredth, without trailing zeros; a hair under 360 reads as 0.
std::string degrees(float v) {
  // Rounded before the test, so 359.996 becomes 360 and then 0. Of the two decimals, 90.50 loses
  // one zero and reads 90.5; 90.00 loses both and then the point. The point stops the loop, so the
  // zeros of 100 stay.
  double d = std::round(double(v) * 100) / 100;
  if (d >= 360 || d == 0) d = 0;  // also folds -0
  char buf[32];
  std::snprintf(buf, sizeof buf, "%.2f", d);
  std::string s = buf;
  while (s.back() == '0')
    s.pop_back();
  if (s.back() == '.') s.pop_back();
  return s;
}

// One line about an object: its path, whether it shows, and what it says or does; then which
// picture it shows, where it is on the screen, and for world objects how it is turned.
void describe(std::ostream& out, engine::GameObject& g) {
  out << g.path() << " active=" << (g.activeInHierarchy() ? "true" : "false");
  // A picture or label switched off on an object that stays active shows nothing of itself.
  for (auto& c : g.components())
    if (!c->enabled() &&
        (dynamic_cast<engine::Graphic*>(c.get()) || dynamic_cast<engine::WorldDrawable*>(c.get()))) {
      out << " enabled=false";
      break;
    }
  if (auto* f = g.getComponent<engine::InputField>())
    out << " text=\"" << f->text() << '"';
  else if (auto* t = g.getComponent<engine::Text>())
    out << " text=\"" << t->text() << '"';
  if (auto* b = g.getComponent<engine::Button>())
    out << " interactable=" << (b->acceptsTaps() ? "true" : "false");
  if (auto* gr = g.getComponent<engine::Graphic>()) out << " color=" << colour(gr->color());
  if (auto* im = g.getComponent<engine::Image>(); im && !im->sprite().empty())
    out << " sprite=" << im->sprite();
  else if (auto* sr = g.getComponent<engine::SpriteRenderer>(); sr && !sr->sprite().empty())
    out << " color=" << colour(sr->color()) << " sprite=" << sr->sprite();
  if (auto* rt = g.getComponent<engine::RectTransform>()) {
    engine::Vec2 p = rt->screenPosition();
    out << " pos=" << pixels(p.x) << ',' << pixels(p.y);
  } else {
    // Without a main camera there is no pos to give, but rot is still printed.
    if (engine::Camera* cam = engine::Camera::main()) {
      // Where it is drawn: a shaking camera moves the whole world by its shift.
      engine::Vec3 p = cam->worldToScreenPoint(g.transform().position());
      engine::Vec2 shift = cam->shakeShift();
      // The shift is rounded by itself before it is added: 100.4 with a shift of 0.3 gives 100,
      // where rounding only the sum would give 101.
      out << " pos=" << pixels(p.x + std::round(shift.x)) << ',' << pixels(p.y + std::round(shift.y));
    }
    engine::Vec3 e = g.transform().eulerAngles();
    out << " rot=" << degrees(e.x) << ',' << degrees(e.y) << ',' << degrees(e.z);
  }
  if (g.getComponent<engine::Button>() || g.getComponent<engine::InputField>()) {
    engine::Rect r = engine::EventSystem::tapArea(g);
    out << " tap=" << pixels(r.x) << ',' << pixels(r.y) << ',' << pixels(r.w) << ',' << pixels(r.h);
  }
  if (auto* t = g.getComponent<engine::Text>(); t && !g.getComponent<engine::InputField>())
    if (engine::TextRenderer* fonts = headlessFonts()) out << " textpx=" << pixels(t->drawnPixels(*fonts));
  out << '\n';
}

// Depth first, each parent before its children. Nothing here tests whether an object is active, so
// hidden ones are not left out.
void list(std::ostream& out, engine::GameObject& g) {
  out << g.path() << '\n';
  for (auto& c : g.children())
    list(out, *c);
}

void press(std::ostream& out, const std::string& path) {
  engine::GameObject& g = object(path);
  std::string why = engine::EventSystem::whyNotPressable(g);
  // These two reasons are mistakes in the script and end it; any other is a state the game can be
  // in, so it is printed and the script goes on. The strings must match what whyNotPressable
  // returns letter for letter.
  if (why == "not a button" || why == "not on a canvas") throw ScriptError{"'" + path + "' is " + why};
  if (!why.empty()) {
    out << "ignored: " << why << '\n';
    return;
  }
  // The same way as a finger: down and up at the element's centre.
  engine::Vec2 p = g.getComponent<engine::RectTransform>()->screenRect().centre();
  engine::EventSystem::pointerDown(p);
  engine::EventSystem::pointerUp(p);
}

void type(const std::vector<std::string>& w, const std::string& line) {
  need(w, 2, "type PATH TEXT");
  engine::GameObject& g = object(w[1]);
  auto* f = g.getComponent<engine::InputField>();
  if (!f) throw ScriptError{"'" + w[1] + "' is not a text field"};
  if (!g.activeInHierarchy()) throw ScriptError{"'" + w[1] + "' is hidden"};
  f->focus();
  // The old text is taken out by backspaces from the end until none is left. When the line has no
  // TEXT, tail gives an empty string and the field ends up empty.
  while (!f->text().empty()) {
    f->caretToEnd();
    f->backspace();
  }
  f->insert(tail(line, 2));
  f->endEdit();
}

void print(std::ostream& out, const std::vector<std::string>& w, const std::string& line) {
  need(w, 2, "print wallet | now | state HUB | sounds | analytics | log | sprites | PATH");
  const std::string& what = w[1];
  // The fixed words are tried first and anything else is taken as a path, so a word added here
  // hides a root object of the same name from print.
  if (what == "sprites") {
    out << "sprites " << engine::Sprites::folder().string() << '\n';
  } else if (what == "now") {
    out << "now " << engine::LocalTime::format(engine::LocalTime::now()) << '\n';
  } else if (what == "wallet") {
    out << "wallet " << game::walletBalance() << '\n';
  } else if (what == "state") {
    need(w, 3, "print state HUB");
    auto state = game::hubState(w[2]);
    if (!state) throw ScriptError{"unknown hub '" + w[2] + "'"};
    out << w[2] << ' ' << *state << '\n';
  } else if (what == "sounds") {
    // The mixer's record, from where the last "print sounds" left it (counted over all the
    // sounds recorded: the record keeps only the most recent).
    const auto& played = engine::Audio::played();
    // first is the number of the oldest sound still held. With 100 recorded and 64 held it is 36:
    // a mark left at 20 moves up to 36, and the loop reads played[0] to played[63]. The test for a
    // cleared record comes before that move, so a mark set back to 0 is still raised to first.
    const uint64_t total = engine::Audio::playedCount(), first = total - played.size();
    if (soundsPrinted > total) soundsPrinted = 0;  // the record was cleared
    if (soundsPrinted < first) soundsPrinted = first;
    out << "sounds";
    if (soundsPrinted == total) out << " none";
    for (; soundsPrinted < total; ++soundsPrinted) {
      const auto& p = played[size_t(soundsPrinted - first)];
      out << ' ' << p.frame << ':' << p.clip;
    }
    out << '\n';
  } else if (what == "analytics") {
    const auto& events = engine::Analytics::events();
    out << "analytics";
    if (events.empty()) out << " none";
    for (size_t i = 0; i < events.size(); ++i)
      out << (i ? ", " : " ") << engine::Analytics::describe(events[i]);
    out << '\n';
  } else if (what == "log") {
    const auto& lines = engine::DevLog::lines();
    out << "log";
    if (lines.empty()) out << " none";
    for (size_t i = 0; i < lines.size(); ++i)
      out << (i ? " | " : " ") << engine::DevLog::format(lines[i]);
    out << '\n';
  } else {
    (void)line;
    describe(out, object(what));
  }
}

void store(std::ostream& out, const std::vector<std::string>& w, const std::string& line) {
  need(w, 3, "store set KEY int|text VALUE | store get KEY");
  auto& s = engine::SettingsStore::instance();
  if (w[1] == "get") {
    auto v = s.get(w[2]);
    out << w[2] << ' ';
    // The type isn't shown: the integer 5 and the text 5 print alike.
    if (!v)
      out << "absent";
    else if (auto* i = std::get_if<int32_t>(&*v))
      out << *i;
    else
      out << std::get<std::string>(*v);
    out << '\n';
  } else if (w[1] == "set") {
    need(w, 4, "store set KEY int|text VALUE");
    if (w[3] == "int") {
      need(w, 5, "store set KEY int VALUE");
      // A value outside 32 bits, such as 2147483648, throws in number before anything is stored.
      s.setInt(w[2], number<int32_t>(w[4], "a 32-bit integer"));
    } else if (w[3] == "text") {
      // The four words skipped are store, set, KEY and text. With nothing after them, an empty
      // string is stored.
      s.setString(w[2], tail(line, 4));  // the text as written, spaces included
    } else {
      throw ScriptError{"store set takes int or text, not '" + w[3] + "'"};
    }
  } else {
    throw ScriptError{"store takes set or get, not '" + w[1] + "'"};
  }
}

// Returns false on quit.
bool command(const std::string& line, std::ostream& out) {
  size_t first = line.find_first_not_of(" \t");
  // Past this test the line holds a non-blank character, so scan finds at least one word and w[0]
  // exists.
  if (first == std::string::npos || line[first] == '#') return true;
  auto w = words(line);
  const std::string& c = w[0];
  auto& world = engine::World::get();
  if (c == "seed") {
    need(w, 2, "seed N");
    engine::Random::seed(number<uint64_t>(w[1], "a whole number"));
  } else if (c == "store") {
    store(out, w, line);
  } else if (c == "load") {
    need(w, 2, "load SCENE");
    if (!world.hasScene(w[1])) throw ScriptError{"unknown scene '" + w[1] + "'"};
    world.loadScene(w[1]);
    // Ending the frame by hand completes the load now; the frame after it lets the new scene run
    // once before the next command looks at it.
    world.endFrame();  // the load happens at a frame's end
    runFrames(1);
  } else if (c == "wait") {
    need(w, 2, "wait SECONDS");
    // A part of a frame counts as a whole one: 30.5 becomes 31. The 1e-6 taken off absorbs
    // rounding in the division, so 30.0000000001 stays 30. A wait of 0 runs no frame.
    double frames = std::ceil(seconds(w[1]) / engine::Clock::kHeadlessDelta - 1e-6);
    // Compared while still a double, because converting a value beyond int's range to int is
    // undefined.
    if (frames > double(std::numeric_limits<int>::max()))
      throw ScriptError{
          "a number of seconds up to " +
          std::to_string(int64_t(std::numeric_limits<int>::max() * engine::Clock::kHeadlessDelta)) +
          " expected, not '" + w[1] + "'"};
    runFrames(int(frames));
  } else if (c == "print") {
    // What a printed line says is in the store, as a script that kills the game after it relies on.
    engine::SettingsStore::instance().settle();
    print(out, w, line);
  } else if (c == "press") {
    need(w, 2, "press PATH");
    press(out, w[1]);
  } else if (c == "type") {
    type(w, line);
  } else if (c == "list") {
    if (w.size() >= 2) {
      list(out, object(w[1]));
    } else {
      for (engine::GameObject* r : world.roots())
        list(out, *r);
    }
  } else if (c == "shot") {
    need(w, 2, "shot FILE.png");
    // The whole rest of the line is the name, so blanks in it need no quotes.
    std::string error = saveScreenshot(tail(line, 1));
    if (!error.empty()) throw ScriptError{error};
  } else if (c == "draw") {
    drawHeadlessFrame();  // as a window would present it, without saving
  } else if (c == "size") {
    need(w, 3, "size W H");
    int width = number<int>(w[1], "a width in pixels"), height = number<int>(w[2], "a height in pixels");
    if (width < 64 || height < 64 || width > 8192 || height > 8192)
      throw ScriptError{"a size from 64 to 8192 pixels expected"};
    // The offscreen renderer isn't touched here: the next draw, shot or printed textpx sees the
    // new size and makes another.
    engine::Screen::setSize(width, height);
  } else if (c == "insets") {
    // A phone's own bands, as its browser would report them.
    need(w, 5, "insets TOP BOTTOM LEFT RIGHT");
    auto px = [&](size_t i) { return float(number<int>(w[i], "a band in pixels")); };
    engine::Screen::setSafeInsets({px(1), px(2), px(3), px(4)});
  } else if (c == "quit") {
    return false;
  } else {
    throw ScriptError{"unknown command '" + c + "'"};
  }
  // Flushed after each command, so a program reading through a pipe has the answer before the next
  // line is read.
  out.flush();
  return true;
}

}  // namespace

int runScript(std::istream& in, std::ostream& out, std::ostream& err) {
  std::string line;
  // Blank and comment lines count in n too, so the number in an error message matches the script
  // as an editor shows it.
  for (int n = 1; std::getline(in, line); ++n) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    // A signal may arrive while getline waits; a line read by then is dropped, and the exit code
    // is still 0.
    if (quitRequested()) return 0;
    try {
      if (!command(line, out) || quitRequested()) return 0;
    } catch (const ScriptError& e) {
      err << "sixdice: script line " << n << ": " << e.message << '\n';
      return 1;
    }
  }
  return 0;
}

}  // namespace app
