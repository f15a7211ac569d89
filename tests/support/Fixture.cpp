/*
 * Builds and tears down the engine's global state around each test. The constructor calls begin
 * and TearDown calls end, while freshProcess runs end then begin inside one test. Both work on the
 * same process-wide singletons and one current folder, so each begin needs its end before the
 * next.
 */
#include "support/Fixture.hpp"

#include <cmath>
#include <random>

#include "engine/audio/Audio.hpp"
#include "engine/base/ProcessState.hpp"
#include "engine/base/Screen.hpp"
#include "engine/core/World.hpp"
#include "engine/render/Sprites.hpp"
#include "engine/services/Analytics.hpp"
#include "engine/services/DevLog.hpp"
#include "engine/services/Platform.hpp"
#include "engine/services/Random.hpp"
#include "engine/store/SettingsStore.hpp"
#include "engine/ui/EventSystem.hpp"

namespace testing_support {

namespace fs = std::filesystem;

TempDir::TempDir() {
  std::random_device rd;
  path = fs::temp_directory_path() / ("sixdice-test-" + std::to_string(rd()) + std::to_string(rd()));
  fs::create_directories(path);
}

TempDir::~TempDir() {
  // With an error code, remove_all reports a failed removal here instead of throwing out of the
  // destructor.
  std::error_code ec;
  fs::remove_all(path, ec);
}

namespace {
// Owned by hand: begin allocates it and end deletes it, which removes the folder from the disk.
TempDir* current = nullptr;
}

EngineTest::EngineTest() {
  begin();
}

void EngineTest::TearDown() {
  end();
}

void EngineTest::freshProcess() {
  end();
  begin();
}

void EngineTest::begin() {
  current = new TempDir();
  dataDir = current->path;
  engine::World::resetForTests();
  engine::ProcessState::reset();
  // A scene of nothing, for tests that build their own from engine pieces.
  engine::World::get().registerScene("emptyscene", [](engine::Scene&) {});
  // waitSeconds counts on this, as it turns seconds into a number of frames of equal length.
  engine::World::get().clock().setFixed(true);
  engine::DevLog::setEcho(false);
  engine::DevLog::clear();
  engine::Analytics::clear();
  engine::Links::clear();
  engine::Random::clearScript();
  engine::Random::seed(12345);
  engine::Platform::setWindowed(false);
  engine::Platform::setTouchScreen(std::nullopt);
  engine::Screen::setSize(540, 960);
  engine::Screen::setSafeInsets({});
  engine::Sprites::setFolder(std::filesystem::path(SIXDICE_ASSET_DIR) / "sprites");
  engine::EventSystem::reset();
  engine::Audio::clearPlayed();
  engine::Platform::setDataFolder(dataDir);
  engine::SettingsStore::open(dataDir);
}

void EngineTest::end() {
  engine::World::resetForTests();
  engine::EventSystem::reset();
  engine::ProcessState::reset();
  // The store lives in the current folder, so it is closed before the delete below removes its
  // files.
  engine::SettingsStore::close();
  engine::Random::clearScript();
  delete current;
  current = nullptr;
}

void EngineTest::frames(int n) {
  for (int i = 0; i < n; ++i)
    engine::World::get().frame();
}

void EngineTest::waitSeconds(double seconds) {
  // Part frames round up, 30.2 to 31, but the small subtraction stops a rounding error from adding
  // one: 30.0000001 stays 30.
  frames(int(std::ceil(seconds / engine::Clock::kHeadlessDelta - 1e-6)));
}

void EngineTest::load(const std::string& scene) {
  engine::World::get().loadScene(scene);
  // Ending the frame brings the new scene in without playing another frame of the old one.
  engine::World::get().endFrame();
  frames(1);
}

std::vector<std::string> EngineTest::errorLines() const {
  std::vector<std::string> out;
  for (auto& l : engine::DevLog::lines())
    if (l.level == engine::DevLog::Level::Error) out.push_back(l.text);
  return out;
}

}  // namespace testing_support
