// Every control a player can tap now takes a fingertip, 44 CSS px each way: 11.3% of the short
// side of a phone (390 px wide) held either way, 5.7% of a tablet's (768 px), whose pixels are no
// smaller; and no two tap areas overlap. In every scene and its panels, at every screen shape a
// player holds.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/World.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/EventSystem.hpp"
#include "engine/ui/InputField.hpp"
#include "support/SceneFixture.hpp"

namespace {

using testing_support::SceneTest;

class TapTargetTest : public SceneTest {
 protected:
  struct Target {
    std::string path;
    engine::Rect area;
  };
  // The controls that would take a tap now, with their tap areas.
  static std::vector<Target> targets() {
    std::vector<Target> out;
    for (engine::Component* c : engine::World::get().allComponents()) {
      if (!dynamic_cast<engine::Button*>(c) && !dynamic_cast<engine::InputField*>(c)) continue;
      engine::GameObject& g = c->gameObject();
      if (!c->isActiveAndEnabled() || !engine::EventSystem::whyNotPressable(g).empty()) continue;
      if (g.path().find("/Debug") != std::string::npos) continue;  // the developer overlay
      engine::Rect r = engine::EventSystem::tapArea(g);
      if (r.w > 0 && r.h > 0) out.push_back({g.path(), r});
    }
    return out;
  }
  void expectFingertips(const std::string& where) {
    const float w = float(engine::Screen::width()), h = float(engine::Screen::height());
    const bool tablet = std::max(w, h) / std::min(w, h) < 1.6f;
    const float least = (tablet ? 44.0f / 768 : engine::EventSystem::kFingertip) * std::min(w, h);
    const auto all = targets();
    for (const Target& t : all)
      if (t.area.w + 0.5f < least || t.area.h + 0.5f < least)
        ADD_FAILURE() << where << ": " << t.path << " " << int(t.area.w) << "x" << int(t.area.h)
                      << " px, least " << int(least);
    for (size_t i = 0; i < all.size(); ++i)
      for (size_t j = i + 1; j < all.size(); ++j) {
        const engine::Rect &a = all[i].area, &b = all[j].area;
        const float across = std::min(a.x + a.w, b.x + b.w) - std::max(a.x, b.x);
        const float up = std::min(a.y + a.h, b.y + b.h) - std::max(a.y, b.y);
        if (across > 0.5f && up > 0.5f)
          ADD_FAILURE() << where << ": " << all[i].path << " and " << all[j].path << " overlap";
      }
  }
};

TEST_F(TapTargetTest, EveryControlTakesAFingertipAndNoTwoOverlap) {
  onEveryScreenOfEveryScene({{1170, 2532},
                             {2532, 1170},
                             {720, 1280},
                             {1080, 1920},
                             {1080, 2340},
                             {1440, 3200},
                             {1920, 1080},
                             {2560, 1440},
                             {1536, 2048},
                             {2048, 1536}},
                            [this](const std::string& where) { expectFingertips(where); });
}

}  // namespace
