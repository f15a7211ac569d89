// Every label a player reads is drawn at least 2.5% of the screen's short side, in every scene and
// its panels, at every screen shape a player holds; the developer overlay alone may be smaller.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/World.hpp"
#include "engine/render/TextRenderer.hpp"
#include "engine/ui/Text.hpp"
#include "support/Offscreen.hpp"
#include "support/SceneFixture.hpp"

namespace {

using testing_support::SceneTest;

class TextSizeTest : public SceneTest {
 protected:
  // The labels on screen now drawn smaller than the least a player can read.
  std::vector<std::string> tooSmall() {
    const float least = 0.025f * float(std::min(engine::Screen::width(), engine::Screen::height()));
    std::vector<std::string> small;
    for (engine::Component* c : engine::World::get().allComponents()) {
      auto* t = dynamic_cast<engine::Text*>(c);
      if (!t || !t->isActiveAndEnabled() || t->text().empty()) continue;
      const std::string path = t->gameObject().path();
      if (path.find("/Debug") != std::string::npos) continue;  // the developer overlay
      // A one-line box draws its text smaller until it fits: that size is what the player reads.
      const float px = t->drawnPixels(screen.renderer.text());
      if (px <= 0) continue;
      if (px + 0.5f < least) small.push_back(path + " " + std::to_string(int(px)) + " px");
    }
    return small;
  }
  testing_support::Offscreen screen{8, 8};  // the same fonts as every frame
  void expectReadable(const std::string& where) {
    for (const std::string& s : tooSmall())
      ADD_FAILURE() << where << ": " << s;
  }
};

TEST_F(TextSizeTest, EveryLabelIsAtLeastATwentyFifthOfTheShortSideSmallAndMore) {
  onEveryScreenOfEveryScene({{720, 1280},
                             {1080, 1920},
                             {1080, 2340},
                             {1080, 2400},
                             {1440, 3200},
                             {1920, 1080},
                             {2560, 1440},
                             {1366, 768},
                             {1280, 800},
                             {1536, 2048},
                             {2048, 1536}},
                            [this](const std::string& where) { expectReadable(where); });
}

}  // namespace
