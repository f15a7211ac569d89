#pragma once
#include <string>

namespace testing_support {

// Starts the real game headless on the data folder, feeds it script on its standard input, reads
// its output until a line starting with marker has come (the game then waits for more input, its
// clock standing still), and sends it signal (SIGKILL to kill it, SIGTERM to ask it to quit).
// Returns that line; after SIGTERM it waits for the game to end.
std::string runUntilThenSignal(const std::string& data, const std::string& script, const std::string& marker,
                               int signal);

// Runs the game headless on the data folder with the script, to its end; returns its output,
// and its exit code in exitCode when given.
std::string runGame(const std::string& data, const std::string& script, int* exitCode = nullptr);

// The real game headless on a data folder, fed its script a part at a time, for tests that act
// on its files between the parts.
class GameSession {
 public:
  explicit GameSession(const std::string& data);
  ~GameSession();  // ends the script and waits for the game
  GameSession(const GameSession&) = delete;
  GameSession& operator=(const GameSession&) = delete;

  // Sends script and reads the output until a line starting with marker; returns that line ("" if
  // the game ended first). The game then waits for more input, its clock standing still.
  std::string until(const std::string& script, const std::string& marker);
  void signal(int sig);

 private:
  int pid_ = -1, in_ = -1, out_ = -1;
};

}  // namespace testing_support
