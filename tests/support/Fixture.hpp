#pragma once
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

namespace testing_support {

// A fresh process state for every test: no objects, no hubs or holders, a new data folder with
// its own store, an empty log and analytics record, and a seeded generator.
class EngineTest : public ::testing::Test {
 protected:
  // The fresh state is made in the constructor, so members of derived fixtures can use it.
  EngineTest();
  void TearDown() override;
  // Ends this process state and starts another, as a new process on a new data folder would
  // (for tests that run many games in one test).
  void freshProcess();

  void frames(int n);
  // Runs frames until at least seconds of game time have passed, as the driver's wait does.
  void waitSeconds(double seconds);
  // Loads a scene at the end of the current frame and runs its first frame.
  void load(const std::string& scene);
  // The developer log lines at error level.
  std::vector<std::string> errorLines() const;

  std::filesystem::path dataDir;

 private:
  void begin();
  void end();
};

// A folder under the system's temporary folder, removed by the destructor.
struct TempDir {
  TempDir();
  ~TempDir();
  std::filesystem::path path;
};

}  // namespace testing_support
