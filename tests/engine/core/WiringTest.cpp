/*
 * Checks what NEED does with an empty reference in a component. A field that was never set gives
 * one error line naming component, field and object; a field whose object has been destroyed gives
 * none. Both times hide() gets null and returns early, so its step count shows only the calls that
 * went through.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/World.hpp"
#include "support/Fixture.hpp"

using engine::GameObject;
using engine::World;

namespace {

// Hides its target when asked, as a scene component does with a field the scene sets.
class Hider : public engine::Component {
 public:
  engine::Ref<GameObject> target;
  int steps = 0;
  void hide() {
    GameObject* t = NEED(target);
    if (!t) return;
    t->setActive(false);
    ++steps;
  }
};

class WiringTest : public testing_support::EngineTest {};

TEST_F(WiringTest, AFieldTheSceneNeverSetIsLoggedOnceWithComponentAndFieldAndTheStepIsSkipped) {
  auto* hider = World::get().createObject("Panel")->addComponent<Hider>();
  hider->hide();
  hider->hide();
  EXPECT_EQ(hider->steps, 0);
  ASSERT_EQ(errorLines().size(), 1u) << "once, however often the step runs";
  EXPECT_NE(errorLines()[0].find("Hider.target is not set"), std::string::npos) << errorLines()[0];
  EXPECT_NE(errorLines()[0].find("'Panel'"), std::string::npos) << "names where it sits";
}

TEST_F(WiringTest, AFieldWhoseObjectIsGoneIsEmptyWithoutAWord) {
  auto* hider = World::get().createObject("Panel")->addComponent<Hider>();
  GameObject* thing = World::get().createObject("Thing");
  hider->target = thing;
  hider->hide();
  EXPECT_EQ(hider->steps, 1);
  World::get().destroy(thing);
  // Destruction waits for the end of the frame, so the reference is empty only after this.
  frames(1);
  hider->hide();
  EXPECT_EQ(hider->steps, 1);
  EXPECT_TRUE(errorLines().empty());
}

}  // namespace
