// Highlights that mean different things stay apart for red-green colour-blind eyes: the colours
// read from screenshots of the tables, seen through the Machado (2009) simulations of protanopia
// and deuteranopia at full severity, differ by a CIEDE2000 of 20 or more, pair by pair. Each of
// them also has a second cue that needs no colour: the face's own symbol in the frame, the bars on
// a seat's chip, the sign of an amount.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "app/Screenshot.hpp"
#include "engine/base/Screen.hpp"
#include "engine/core/World.hpp"
#include "engine/services/Random.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/Text.hpp"
#include "game/look/Amounts.hpp"
#include "game/multiplayerscene/MPTableFixture.hpp"
#include "game/playscene/PlaySceneFixture.hpp"
#include "support/Png.hpp"

namespace {

using Rgb = std::array<double, 3>;  // 0 to 1, as shown
using Matrix = std::array<std::array<double, 3>, 3>;

constexpr Matrix kProtanopia = {
    {{0.152286, 1.052583, -0.204868}, {0.114503, 0.786281, 0.099216}, {-0.003882, -0.048116, 1.051998}}};
constexpr Matrix kDeuteranopia = {
    {{0.367322, 0.860646, -0.227968}, {0.280085, 0.672501, 0.047413}, {-0.011820, 0.042940, 0.968881}}};

double linear(double c) {
  return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

// Seen through the simulation, as linear light.
Rgb seen(const Rgb& c, const Matrix& m) {
  Rgb l{linear(c[0]), linear(c[1]), linear(c[2])}, out{};
  for (size_t i = 0; i < 3; ++i)
    out[i] = std::clamp(m[i][0] * l[0] + m[i][1] * l[1] + m[i][2] * l[2], 0.0, 1.0);
  return out;
}

Rgb lab(const Rgb& l) {
  const double x = (0.4124 * l[0] + 0.3576 * l[1] + 0.1805 * l[2]) / 0.95047;
  const double y = 0.2126 * l[0] + 0.7152 * l[1] + 0.0722 * l[2];
  const double z = (0.0193 * l[0] + 0.1192 * l[1] + 0.9505 * l[2]) / 1.08883;
  auto f = [](double t) { return t > 216.0 / 24389 ? std::cbrt(t) : (24389.0 / 27 * t + 16) / 116; };
  return {116 * f(y) - 16, 500 * (f(x) - f(y)), 200 * (f(y) - f(z))};
}

double radians(double d) {
  return d * M_PI / 180;
}

double ciede2000(const Rgb& p, const Rgb& q) {
  const double c1 = std::hypot(p[1], p[2]), c2 = std::hypot(q[1], q[2]), cm = (c1 + c2) / 2;
  const double g = 0.5 * (1 - std::sqrt(std::pow(cm, 7) / (std::pow(cm, 7) + std::pow(25.0, 7))));
  const double a1 = (1 + g) * p[1], a2 = (1 + g) * q[1];
  const double c1p = std::hypot(a1, p[2]), c2p = std::hypot(a2, q[2]);
  auto hue = [](double b, double a) {
    double h = std::atan2(b, a) * 180 / M_PI;
    return h < 0 ? h + 360 : h;
  };
  const double h1 = hue(p[2], a1), h2 = hue(q[2], a2);
  const double dl = q[0] - p[0], dc = c2p - c1p;
  double dh = 0;
  if (c1p * c2p != 0) dh = std::abs(h2 - h1) <= 180 ? h2 - h1 : h2 - h1 > 180 ? h2 - h1 - 360 : h2 - h1 + 360;
  const double dH = 2 * std::sqrt(c1p * c2p) * std::sin(radians(dh / 2));
  const double lm = (p[0] + q[0]) / 2, cpm = (c1p + c2p) / 2;
  double hm = h1 + h2;
  if (c1p * c2p != 0)
    hm = std::abs(h1 - h2) <= 180 ? (h1 + h2) / 2 : h1 + h2 < 360 ? (h1 + h2 + 360) / 2 : (h1 + h2 - 360) / 2;
  const double t = 1 - 0.17 * std::cos(radians(hm - 30)) + 0.24 * std::cos(radians(2 * hm)) +
                   0.32 * std::cos(radians(3 * hm + 6)) - 0.20 * std::cos(radians(4 * hm - 63));
  const double dtheta = 30 * std::exp(-std::pow((hm - 275) / 25, 2));
  const double rc = 2 * std::sqrt(std::pow(cpm, 7) / (std::pow(cpm, 7) + std::pow(25.0, 7)));
  const double sl = 1 + 0.015 * std::pow(lm - 50, 2) / std::sqrt(20 + std::pow(lm - 50, 2));
  const double sc = 1 + 0.045 * cpm, sh = 1 + 0.015 * cpm * t;
  const double rt = -std::sin(radians(2 * dtheta)) * rc;
  return std::sqrt(std::pow(dl / sl, 2) + std::pow(dc / sc, 2) + std::pow(dH / sh, 2) +
                   rt * (dc / sc) * (dH / sh));
}

struct Named {
  std::string name;
  Rgb color;
};

// Every pair closer than 20 under either simulation, with its distance; the closest is printed.
std::vector<std::string> tooClose(const std::vector<Named>& colors) {
  std::vector<std::string> close;
  double closest = 1e9;
  std::string which;
  for (const auto& [vision, m] :
       {std::pair{"protanopia", kProtanopia}, std::pair{"deuteranopia", kDeuteranopia}})
    for (size_t i = 0; i < colors.size(); ++i)
      for (size_t j = i + 1; j < colors.size(); ++j) {
        const double d = ciede2000(lab(seen(colors[i].color, m)), lab(seen(colors[j].color, m)));
        if (d < closest) {
          closest = d;
          which = std::string(vision) + ", " + colors[i].name + " and " + colors[j].name;
        }
        if (d < 20)
          close.push_back(std::string(vision) + ": " + colors[i].name + " and " + colors[j].name + " " +
                          std::to_string(d));
      }
  std::printf("closest: %.1f (%s)\n", closest, which.c_str());
  return close;
}

Rgb rgb(const testing_support::Rgba& p) {
  return {p.r / 255.0, p.g / 255.0, p.b / 255.0};
}
Rgb rgb(engine::Color c) {
  return {c.r, c.g, c.b};
}

engine::Rect rectOf(const std::string& path) {
  return engine::World::get().find(path)->getComponent<engine::RectTransform>()->screenRect();
}

testing_support::Png shot(const std::filesystem::path& file) {
  EXPECT_EQ(app::saveScreenshot(file.string()), "");
  return testing_support::Png(file.string());
}

class ColourBlindClassic : public testing_support::PlaySceneTest {
 protected:
  void TearDown() override {
    app::releaseScreenshotRenderer();
    PlaySceneTest::TearDown();
  }
};

class ColourBlindBank : public testing_support::MPTableTest {
 protected:
  void TearDown() override {
    app::releaseScreenshotRenderer();
    MPTableTest::TearDown();
  }
};

// The six faces' paying frames, from two throws that each pay three faces.
TEST_F(ColourBlindClassic, TheSixFacesFramesStayApart) {
  open(1000);
  for (int f = 0; f < 6; ++f)
    stake(f, 10);
  std::vector<Named> frames;
  // The second throw is a "Re Play" of the same stakes.
  for (const std::vector<int>& dice : {std::vector{0, 0, 1, 1, 2, 2}, std::vector{3, 3, 4, 4, 5, 5}}) {
    throwDice({dice[0], dice[1], dice[2], dice[3], dice[4], dice[5]});
    testing_support::Png png = shot(dataDir / "frames.png");
    for (int f : {dice[0], dice[2], dice[4]}) {
      const std::string frame = face(f) + "/Frame";
      ASSERT_TRUE(at(frame).activeInHierarchy()) << frame;
      // On the frame's band, on its left side: the face's colour over the band's white.
      const engine::Rect r = rectOf(frame);
      frames.push_back({"face " + std::to_string(f), rgb(png.atScreen(r.x + r.w * 7 / 240, r.y + r.h / 2))});
    }
  }
  EXPECT_EQ(tooClose(frames), std::vector<std::string>{});
}

// The five seats' panels and their chips, and the colours of a gain and a loss, which also carry
// their signs.
TEST_F(ColourBlindBank, TheSeatsAndTheirChipsStayApartAndAmountsCarryTheirSign) {
  open(720);
  until(game::MPGameState::ALLOW_SPIN);
  testing_support::Png png = shot(dataDir / "seats.png");
  std::vector<Named> panels, chips;
  for (int s = 0; s < 5; ++s) {
    const std::string seat = "Canvas/Seat" + std::to_string(s);
    const engine::Rect r = rectOf(seat);
    // Beside the portrait, where nothing else is drawn on the panel.
    panels.push_back(
        {"seat " + std::to_string(s), rgb(png.atScreen(r.x + r.w * 0.08f, r.y + r.h * (1 - 58.0f / 280)))});
    const engine::Rect c = rectOf(seat + "/Coin");
    // The chip's own colour, between its dark middle and the bars on its rim.
    chips.push_back({"chip " + std::to_string(s), rgb(png.atScreen(c.x + c.w * 0.8f, c.y + c.h / 2))});
  }
  EXPECT_EQ(tooClose(panels), std::vector<std::string>{});
  EXPECT_EQ(tooClose(chips), std::vector<std::string>{});
  EXPECT_EQ(tooClose({{"gain", rgb(game::kGainColor)}, {"loss", rgb(game::kLossColor)}}),
            std::vector<std::string>{});
  EXPECT_EQ(game::signedAmount(40), "+40");
  EXPECT_EQ(game::signedAmount(-40), "\u221240");
}

}  // namespace
