/*
 * Checks when component hooks run, and in what order, as scenes load, objects are made, switched
 * off, destroyed or carried over a reload. Recording components append to one file-wide trace; a
 * test moves the world on by frames, then drains the trace and compares it with the expected list,
 * so a missing, extra or misplaced call fails. Because the trace is shared, it has to be drained
 * between the phases of a test, or earlier hooks leak into the next comparison. Other tests cover
 * lookups, transform values read through parents, and the rates of the update passes.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/World.hpp"
#include "engine/services/DevLog.hpp"
#include "support/Fixture.hpp"
#include "support/TestHub.hpp"

using engine::Component;
using engine::GameObject;
using engine::Ref;
using engine::World;

namespace {

// Shared by the recording components of this file, so calls on different objects land in one
// sequence, in the order they were made. SetUp empties it before each test.
std::vector<std::string> trace;

// Writes every hook it receives to the trace.
class Recorder : public Component {
 public:
  explicit Recorder(std::string id) : id_(std::move(id)) {}
  // Runs after the update entry is written, so whatever it causes shows up behind "<id>.update" in
  // the trace. Left empty, update only records.
  std::function<void(Recorder&)> onUpdate;

 protected:
  void awake() override { trace.push_back(id_ + ".awake"); }
  void onEnable() override { trace.push_back(id_ + ".onEnable"); }
  void start() override { trace.push_back(id_ + ".start"); }
  void update() override {
    trace.push_back(id_ + ".update");
    if (onUpdate) onUpdate(*this);
  }
  void onDisable() override { trace.push_back(id_ + ".onDisable"); }
  void onDestroy() override { trace.push_back(id_ + ".onDestroy"); }

 private:
  std::string id_;
};

// Subscribes to the classic table's hub while enabled, like every scene component does.
class HubUser : public Component {
 public:
  explicit HubUser(std::string id) : id_(std::move(id)) {
    // Default member initialisers run before the constructor body, so hub_ is already set here
    // although it is declared last.
    listenWhileEnabled(*hub_, &HubUser::HandleOnPlayStateChange);
  }
  // Asks the hub for the state when called, as the callback carries none, so the entry shows the
  // hub's state at that moment.
  void HandleOnPlayStateChange() {
    trace.push_back(id_ + ":" + std::string(testing_support::stateName(hub_->gameState())));
  }

 protected:
  // The count is read inside the hook, so the entry shows on which side of onEnable or onDisable
  // the subscription changes.
  void onEnable() override { trace.push_back(id_ + ".onEnable subscribers=" + count()); }
  void onDisable() override { trace.push_back(id_ + ".onDisable subscribers=" + count()); }

 private:
  std::string count() const { return std::to_string(hub_->subscriberCount()); }
  std::string id_;
  testing_support::TestHub* hub_ = &testing_support::TestHub::Instance();
};

class LifecycleTest : public testing_support::EngineTest {
 protected:
  void SetUp() override { trace.clear(); }
  // Hands over the entries so far and leaves the trace empty. The clear is needed because a
  // moved-from vector is only promised to be valid, not empty.
  std::vector<std::string> take() {
    auto t = std::move(trace);
    trace.clear();
    return t;
  }
  // Drops each entry that contains the text anywhere, not just at its end, so an id holding it
  // would be dropped too. It empties the trace as take() does, including the entries it leaves
  // out.
  std::vector<std::string> without(const std::string& hook) {
    std::vector<std::string> out;
    for (auto& t : trace)
      if (t.find(hook) == std::string::npos) out.push_back(t);
    trace.clear();
    return out;
  }
};

TEST_F(LifecycleTest, LoadedSceneWakesDepthFirstThenStartsBeforeTheFirstUpdates) {
  World::get().registerScene("s", [](engine::Scene& s) {
    GameObject* a = s.create("A");
    a->addComponent<Recorder>("A1");
    a->addComponent<Recorder>("A2");
    GameObject* b = s.create("B");
    b->addComponent<Recorder>("B1");
    // Made after B, but a child of A: woken right after A's own components.
    s.create("child", a)->addComponent<Recorder>("C1");
    GameObject* hidden = s.create("Hidden");
    // Switched off before its component is added, so H1 gets no hook at all during the load, not
    // even awake.
    hidden->setActive(false);
    hidden->addComponent<Recorder>("H1");
    auto* off = s.create("Off")->addComponent<Recorder>("O1");
    // Only the component is off here, not its object: O1 is still woken, but gets no onEnable,
    // start or update.
    off->setEnabled(false);
  });
  World::get().loadScene("s");
  // Ends the frame without running a new one, so the scene is in place but nothing has started;
  // the list below holds wakes and enables only.
  World::get().endFrame();
  EXPECT_EQ(take(),
            (std::vector<std::string>{"A1.awake", "A1.onEnable", "A2.awake", "A2.onEnable", "C1.awake",
                                      "C1.onEnable", "B1.awake", "B1.onEnable", "O1.awake"}));
  // The starts of all objects come before the first update of any, so an update may rely on other
  // components having started.
  frames(1);
  EXPECT_EQ(take(), (std::vector<std::string>{"A1.start", "A2.start", "C1.start", "B1.start", "A1.update",
                                              "A2.update", "C1.update", "B1.update"}));
  // An inactive object is woken when it first becomes active; its start comes the next frame.
  World::get().find("Hidden")->setActive(true);
  EXPECT_EQ(take(), (std::vector<std::string>{"H1.awake", "H1.onEnable"}));
  frames(1);
  // The other components go on updating in this frame, so updates are filtered out to leave the
  // one start.
  EXPECT_EQ(without(".update"), (std::vector<std::string>{"H1.start"}));
}

TEST_F(LifecycleTest, InstantiateDuringUpdateWakesAtOnceAndStartsBeforeTheCopysFirstUpdate) {
  engine::Template tpl{"Copy", [](GameObject& g) { g.addComponent<Recorder>("copy"); }};
  World::get().registerScene("s", [&](engine::Scene& s) {
    auto* r = s.create("Maker")->addComponent<Recorder>("maker");
    // The template is captured by value because the callback runs long after the scene function
    // has returned.
    r->onUpdate = [tpl](Recorder& self) {
      // Without this check the maker would add another copy in each update, and the second frame
      // below would show more wakes.
      if (self.gameObject().child("Copy")) return;
      // The two markers bracket the call: copy.awake and copy.onEnable between them prove that
      // both run before instantiate returns.
      trace.push_back("before");
      engine::instantiate(tpl, &self.gameObject());
      trace.push_back("after");
    };
  });
  // Unlike loadScene with a bare endFrame, load() here takes the scene through its first frame, so
  // the maker has already started and updated.
  load("s");
  EXPECT_EQ(take(), (std::vector<std::string>{"maker.awake", "maker.onEnable", "maker.start", "maker.update",
                                              "before", "copy.awake", "copy.onEnable", "after"}));
  frames(1);
  // The copy starts ahead of maker.update, although the maker comes first in frame order: starts
  // are done before the round of updates.
  EXPECT_EQ(take(), (std::vector<std::string>{"copy.start", "maker.update", "copy.update"}));
}

TEST_F(LifecycleTest, DestroyTakesEffectAtTheEndOfTheFrame) {
  World::get().registerScene("s", [](engine::Scene& s) {
    GameObject* g = s.create("Victim");
    g->addComponent<Recorder>("V");
    s.create("Child", g)->addComponent<Recorder>("VC");
  });
  load("s");
  GameObject* victim = World::get().find("Victim");
  // One handle to the object and one to its component, to show that both empty when the object
  // goes, not just the one that was destroyed by name.
  Ref<GameObject> handle(victim);
  Ref<Recorder> compHandle(victim->getComponent<Recorder>());
  take();
  engine::destroy(victim);
  engine::destroy(victim);  // twice is safe
  // Destroying only marks the object. The handle stays good until the frame ends, while find
  // already passes the object over.
  EXPECT_TRUE(handle);
  EXPECT_EQ(World::get().find("Victim"), nullptr) << "a dying object is no longer found by path";
  World::get().endFrame();
  // Children go with their parent. All onDisable calls come before the first onDestroy, and each
  // hook appears once despite the two destroy calls.
  EXPECT_EQ(take(), (std::vector<std::string>{"V.onDisable", "VC.onDisable", "V.onDestroy", "VC.onDestroy"}));
  EXPECT_FALSE(handle);
  EXPECT_FALSE(compHandle);
  engine::destroy(handle.get());  // an empty handle is safe to destroy
  frames(1);
  EXPECT_TRUE(trace.empty());
}

TEST_F(LifecycleTest, DestroyedObjectStillUpdatesUntilTheFrameEnds) {
  World::get().registerScene("s", [](engine::Scene& s) {
    auto* killer = s.create("Killer")->addComponent<Recorder>("K");
    s.create("Victim")->addComponent<Recorder>("V");
    killer->onUpdate = [](Recorder&) {
      // find gives null for a dying object, so later updates of the killer find nothing to
      // destroy.
      if (auto* v = World::get().find("Victim")) engine::destroy(v);
    };
  });
  load("s");
  // The victim comes after the killer in frame order, so V.update behind K.update shows that it
  // still got its turn after being destroyed. Its disable and destroy hooks follow once the
  // updates are over.
  EXPECT_EQ(without("awake"),
            (std::vector<std::string>{"K.onEnable", "V.onEnable", "K.start", "V.start", "K.update",
                                      "V.update", "V.onDisable", "V.onDestroy"}));
}

TEST_F(LifecycleTest, DeactivatingAndDisablingTellTheComponents) {
  World::get().registerScene("s", [](engine::Scene& s) {
    GameObject* p = s.create("P");
    p->addComponent<Recorder>("P");
    s.create("C", p)->addComponent<Recorder>("C");
  });
  load("s");
  take();
  GameObject* p = World::get().find("P");
  // The hooks run inside setActive, parent first and then child, with no frame needed in between.
  p->setActive(false);
  EXPECT_EQ(take(), (std::vector<std::string>{"P.onDisable", "C.onDisable"}));
  frames(1);
  EXPECT_TRUE(take().empty()) << "inactive objects get no update";
  p->setActive(true);
  // Coming back gives onEnable alone: awake and start are not repeated.
  EXPECT_EQ(take(), (std::vector<std::string>{"P.onEnable", "C.onEnable"}));
  p->getComponent<Recorder>()->setEnabled(false);
  // Disabling one component leaves its object active, so the child is not told.
  EXPECT_EQ(take(), (std::vector<std::string>{"P.onDisable"}));
}

TEST_F(LifecycleTest, ReloadKeepsPersistentObjectsAndHubStateWithOnlyNewComponentsSubscribed) {
  World::get().registerScene("s", [](engine::Scene& s) {
    s.create("User")->addComponent<HubUser>("user");
    s.create("Keeper")->addComponent<Recorder>("keeper");
  });
  load("s");
  // Takes Keeper out of the scene that the next load replaces. User stays behind and is replaced.
  World::get().dontDestroyOnLoad(World::get().find("Keeper"));
  Ref<GameObject> keeper(World::get().find("Keeper"));
  auto& hub = testing_support::TestHub::Instance();
  // Set to something other than the state a new hub starts in, so a hub rebuilt by the reload
  // would be noticed.
  hub.SetGameState(testing_support::TestState::SPINNING);
  EXPECT_EQ(hub.subscriberCount(), 1u);
  take();

  load("s");
  EXPECT_TRUE(keeper);
  EXPECT_EQ(&testing_support::TestHub::Instance(), &hub);
  EXPECT_EQ(hub.gameState(), testing_support::TestState::SPINNING);
  // One again, not two: the old User's subscription left with it and the new User's took its
  // place.
  EXPECT_EQ(hub.subscriberCount(), 1u);
  take();
  hub.SetGameState(testing_support::TestState::GAMEOVER);
  // A single entry, so the old User is not called as well.
  EXPECT_EQ(take(), (std::vector<std::string>{"user:GAMEOVER"}));
  // The kept Keeper. Loading the scene again makes a second one, so two objects of that name now
  // live in different scenes.
  EXPECT_EQ(World::get().persistentScene().roots().size(), 1u);
  EXPECT_EQ(World::get().scene().roots().size(), 2u) << "the new scene's own User and Keeper";
}

TEST_F(LifecycleTest, AComponentHearsItsHubOnlyWhileItRuns) {
  World::get().registerScene("s", [](engine::Scene& s) {
    s.create("A")->addComponent<HubUser>("a");
    s.create("B")->addComponent<HubUser>("b");
  });
  load("s");
  auto& hub = testing_support::TestHub::Instance();
  // Subscribed before its onEnable runs, in the order the scene makes them.
  EXPECT_EQ(take(), (std::vector<std::string>{"a.onEnable subscribers=1", "b.onEnable subscribers=2"}));

  auto* a = World::get().find("A")->getComponent<HubUser>();
  // Takes effect at once: onDisable has run before the next line sets a state.
  a->setEnabled(false);
  hub.SetGameState(testing_support::TestState::SPINNING);
  // Still subscribed while its onDisable runs; not told once disabled.
  EXPECT_EQ(take(), (std::vector<std::string>{"a.onDisable subscribers=2", "b:SPINNING"}));

  a->setEnabled(true);
  hub.SetGameState(testing_support::TestState::GAMEOVER);
  EXPECT_EQ(take(), (std::vector<std::string>{"a.onEnable subscribers=2", "b:GAMEOVER", "a:GAMEOVER"}))
      << "re-enabled, it joins the end of the list";

  // Two ways of leaving: B is switched off, A is destroyed. The frame is needed for A, whose
  // destruction waits for the frame's end.
  World::get().find("B")->setActive(false);
  World::get().destroy(World::get().find("A"));
  frames(1);
  EXPECT_EQ(hub.subscriberCount(), 0u);
}

TEST_F(LifecycleTest, UnknownSceneIsAnErrorLineAndChangesNothing) {
  World::get().registerScene("s", [](engine::Scene& s) { s.create("Thing"); });
  load("s");
  World::get().loadScene("nowhere");
  EXPECT_FALSE(World::get().loadPending());
  // A frame is run after the refused load, so a switch that was merely put off would show up in
  // the checks below.
  frames(1);
  EXPECT_EQ(World::get().scene().name(), "s");
  EXPECT_NE(World::get().find("Thing"), nullptr);
  // Asserted rather than expected, because the next line reads the first element.
  ASSERT_EQ(errorLines().size(), 1u);
  EXPECT_NE(errorLines()[0].find("nowhere"), std::string::npos);
}

TEST_F(LifecycleTest, FindWithTagSkipsInactiveObjects) {
  World::get().registerScene("s", [](engine::Scene& s) {
    GameObject* a = s.create("A");
    a->tag = "Window";
    // A is made first and carries the tag too, so the search has to pass over it and go down into
    // B to find Inner.
    a->setActive(false);
    GameObject* b = s.create("B");
    s.create("Inner", b)->tag = "Window";
  });
  load("s");
  GameObject* found = World::get().findWithTag("Window");
  ASSERT_NE(found, nullptr);
  EXPECT_EQ(found->path(), "B/Inner");
  EXPECT_EQ(World::get().findWithTag("Nothing"), nullptr);
}

TEST_F(LifecycleTest, TransformFollowsItsParent) {
  load("emptyscene");
  GameObject* parent = World::get().createObject("Parent");
  GameObject* child = World::get().createObject("Child", parent);
  parent->transform().setPosition({1, 2, 0});
  parent->transform().setEulerAngles({0, 0, 90});
  parent->transform().setLocalScale({2, 2, 2});
  child->transform().setLocalPosition({1, 0, 0});
  // The local offset is scaled, turned, then moved: (1,0,0) doubled is (2,0,0), turned 90 degrees
  // about z is (0,2,0), and with the parent at (1,2,0) added gives (1,4,0).
  engine::Vec3 p = child->transform().position();
  EXPECT_NEAR(p.x, 1, 1e-5);
  EXPECT_NEAR(p.y, 4, 1e-5);
  // Setting a world position has to undo the parent's move, turn and scale to find the local one,
  // here (-1, 0.5, 0). Reading it back checks the way there and back.
  child->transform().setPosition({0, 0, 0});
  p = child->transform().position();
  EXPECT_NEAR(p.x, 0, 1e-5);
  EXPECT_NEAR(p.y, 0, 1e-5);
  EXPECT_NEAR(child->transform().eulerAngles().z, 90, 1e-3);
  // Reparenting to the root keeps the world placement.
  child->setParent(nullptr);
  EXPECT_NEAR(child->transform().position().x, 0, 1e-5);
  EXPECT_NEAR(child->transform().eulerAngles().z, 90, 1e-3);
}

// A child's place in the world, once read, follows every later change up its parents: each
// read gives what working it out afresh gives, to the bit.
TEST_F(LifecycleTest, AChildsPlaceFollowsEveryChangeAboveIt) {
  load("emptyscene");
  GameObject* top = World::get().createObject("Top");
  GameObject* middle = World::get().createObject("Middle", top);
  GameObject* child = World::get().createObject("Child", middle);
  GameObject* other = World::get().createObject("Other");
  child->transform().setLocalPosition({1, 0.5f, 0});
  child->transform().setLocalEulerAngles({0, 0, 10});
  // Works out the child's world position and rotation from local values alone, so nothing
  // remembered from an earlier read can enter. The order of the sums matters, since the results
  // are compared exactly and floating-point sums differ with order.
  auto afresh = [&] {
    // The same sums: the place carried up through each parent, the turn built down from the top.
    std::vector<engine::Transform*> up;
    // Nearest parent first, so the topmost is at the back. The child has a parent after each
    // change below, so the list is not empty when back() is called.
    for (engine::Transform* t = child->transform().parent(); t; t = t->parent())
      up.push_back(t);
    engine::Vec3 p = child->transform().localPosition();
    for (engine::Transform* t : up)
      p = t->localPosition() + t->localRotation() * engine::scale(t->localScale(), p);
    engine::Quat q = up.back()->localRotation();
    // The topmost turn is already in q, so this runs from the one below it down to the nearest
    // parent. With two parents it runs once, for index 0; with one, as under "Other", not at all.
    for (size_t i = up.size() - 1; i-- > 0;)
      q = (q * up[i]->localRotation()).normalized();
    q = (q * child->transform().localRotation()).normalized();
    return std::pair{p, q};
  };
  // Run in this order on the same objects, each change building on the ones before. The first does
  // nothing, to check a plain repeated read.
  const std::vector<std::pair<const char*, std::function<void()>>> changes{
      {"nothing", [] {}},
      {"top moved",
       [&] {
         top->transform().setLocalPosition({3, -1, 2});
       }},
      {"top turned",
       [&] {
         top->transform().setLocalEulerAngles({0, 0, 90});
       }},
      {"middle scaled",
       [&] {
         middle->transform().setLocalScale({2, 0.5f, 1});
       }},
      {"middle turned",
       [&] {
         middle->transform().setLocalEulerAngles({30, 0, 45});
       }},
      {"child moved",
       [&] {
         child->transform().setLocalPosition({-2, 1, 0});
       }},
      {"put under another", [&] { child->setParent(other, false); }},
      {"the other moved",
       [&] {
         other->transform().setLocalPosition({0, 7, 0});
       }},
      {"back under middle", [&] { child->setParent(middle, false); }},
      {"top moved again",
       [&] {
         top->transform().setLocalPosition({-4, 0, 0});
       }},
  };
  for (const auto& [what, change] : changes) {
    // The results are thrown away on purpose: a value that has been read once can go stale, and
    // without these reads a missed refresh could pass unnoticed.
    child->transform().position();  // read before the change
    child->transform().rotation();
    change();
    auto [p, q] = afresh();
    EXPECT_EQ(child->transform().position(), p) << what;
    EXPECT_EQ(child->transform().rotation(), q) << what;
  }
}

}  // namespace

namespace {

class FixedCounter : public Component {
 public:
  int fixedSteps = 0;
  int updates = 0;

 protected:
  void fixedUpdate() override { ++fixedSteps; }
  void update() override { ++updates; }
};

TEST_F(LifecycleTest, FixedStepsRunFiftyTimesASecond) {
  load("emptyscene");
  auto* c = World::get().createObject("Counter")->addComponent<FixedCounter>();
  int physics = 0;
  // Captures a local by reference, so it has to be taken out again before the test returns, as is
  // done after the wait.
  World::get().physicsStep = [&] { ++physics; };
  frames(1);  // its start
  waitSeconds(2);
  World::get().physicsStep = nullptr;
  // The first frame and then 120 in two seconds, so 60 frames a second against 50 fixed steps. The
  // counter got no fixed step in its first frame, where physics already ran once: hence 100
  // against 101.
  EXPECT_EQ(c->updates, 121);
  EXPECT_EQ(c->fixedSteps, 100);
  EXPECT_EQ(physics, 101) << "one physics step after each round of fixed updates, from the first frame";
}

// Acts in the passes its class overrides; a class that overrides none is left out of every pass.
class UpdateOnly : public Component {
 public:
  explicit UpdateOnly(std::string id) : id_(std::move(id)) {}

 protected:
  void update() override { trace.push_back(id_ + ".update"); }
  std::string id_;
};
// Overrides onGUI and inherits update, so it has to be called in both passes.
class UpdateAndGui : public UpdateOnly {
 public:
  using UpdateOnly::UpdateOnly;

 protected:
  void onGUI() override { trace.push_back(id_ + ".onGUI"); }
};
// Overrides nothing itself. Its hooks come from its bases, and it still has to be called in both
// passes.
class FromUpdateAndGui : public UpdateAndGui {
 public:
  using UpdateAndGui::UpdateAndGui;
};
class ActsInNoPass : public Component {};

TEST_F(LifecycleTest, EachPassCallsTheComponentsThatActInItInFrameOrder) {
  load("emptyscene");
  GameObject* a = World::get().createObject("A");
  a->addComponent<ActsInNoPass>();
  a->addComponent<UpdateOnly>("u");
  GameObject* b = World::get().createObject("B");
  b->addComponent<UpdateAndGui>("ug");
  // The idle components sit before and after acting ones, so leaving them out must not disturb the
  // order of the rest.
  b->addComponent<ActsInNoPass>();
  World::get().createObject("C")->addComponent<FromUpdateAndGui>("from");
  GameObject* hidden = World::get().createObject("D");
  hidden->setActive(false);
  hidden->addComponent<UpdateOnly>("late");
  frames(1);  // their starts
  take();
  // The passes run one after the other over all objects: every update comes before the first
  // onGUI. "u" has no onGUI, and the hidden "late" is absent.
  const std::vector<std::string> oneFrame{"u.update", "ug.update", "from.update", "ug.onGUI", "from.onGUI"};
  for (int frame = 0; frame < 3; ++frame) {
    frames(1);
    EXPECT_EQ(take(), oneFrame) << "frame " << frame;
  }
  // One added among them takes its place in frame order, one never run before joins when it is
  // shown, and a disabled one drops out.
  World::get().createObject("first", a)->addComponent<UpdateAndGui>("new");
  // "late" had no hook run so far, so it needs its start in the coming frame before the steady
  // order can be compared.
  hidden->setActive(true);
  b->getComponent<UpdateAndGui>()->setEnabled(false);
  frames(1);
  take();  // the late one's start
  for (int frame = 0; frame < 2; ++frame) {
    frames(1);
    // "new" sits on a child of A, so it comes after A's own components and before B's, although it
    // was added last.
    EXPECT_EQ(take(), (std::vector<std::string>{"u.update", "new.update", "from.update", "late.update",
                                                "new.onGUI", "from.onGUI"}))
        << "frame " << frame;
  }
  // Enabled again, it is back in its place.
  b->getComponent<UpdateAndGui>()->setEnabled(true);
  frames(1);
  EXPECT_EQ(take(), (std::vector<std::string>{"u.update", "new.update", "ug.update", "from.update",
                                              "late.update", "new.onGUI", "ug.onGUI", "from.onGUI"}));
}

}  // namespace
