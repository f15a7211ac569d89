/*
 * Runs the game binary as a child process with pipes on its standard input and output. spawnGame()
 * starts it, GameSession keeps the pipes open to talk to it in steps, and runGame() sends
 * everything at once and reads to the end. The game sees the end of its script only when the
 * parent closes the input pipe.
 */
#include "support/GameProcess.hpp"

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>

extern char** environ;

namespace testing_support {

namespace {
pid_t spawnGame(const std::string& data, int& in, int& out) {
  int inPipe[2], outPipe[2];
  if (pipe(inPipe) != 0 || pipe(outPipe) != 0) return -1;
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, inPipe[0], 0);
  posix_spawn_file_actions_adddup2(&actions, outPipe[1], 1);
  // Without this the child would hold a write end of its own input and never see it end.
  posix_spawn_file_actions_addclose(&actions, inPipe[1]);
  posix_spawn_file_actions_addclose(&actions, outPipe[0]);
  posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
  std::string dataDir = data;
  char a0[] = "sixdice", a1[] = "--headless", a2[] = "--data-dir", a4[] = "--script", a5[] = "-";
  char* argv[] = {a0, a1, a2, dataDir.data(), a4, a5, nullptr};
  pid_t pid = -1;
  int rc = posix_spawn(&pid, SIXDICE_BINARY, &actions, nullptr, argv, environ);
  posix_spawn_file_actions_destroy(&actions);
  close(inPipe[0]);
  // With the parent's copy closed, reading returns 0 once the game has gone, instead of blocking
  // forever.
  close(outPipe[1]);
  in = inPipe[1];
  out = outPipe[0];
  return rc == 0 ? pid : -1;
}
}  // namespace

GameSession::GameSession(const std::string& data) {
  pid_ = spawnGame(data, in_, out_);
}

GameSession::~GameSession() {
  // Closing the input ends the script, so it must come before the wait.
  if (in_ >= 0) close(in_);
  int status = 0;
  if (pid_ > 0) waitpid(pid_, &status, 0);
  if (out_ >= 0) close(out_);
}

std::string GameSession::until(const std::string& script, const std::string& marker) {
  if (pid_ < 0 || write(in_, script.data(), script.size()) != ssize_t(script.size())) return "";
  std::string got;
  char c;
  // Reads byte by byte so that nothing after the marker line is consumed; the next call finds it
  // still in the pipe.
  while (read(out_, &c, 1) == 1) {
    if (c != '\n') {
      got += c;
      continue;
    }
    // Searching backwards from position 0 can match only at the start of the line.
    if (got.rfind(marker, 0) == 0) return got;
    got.clear();
  }
  return "";
}

void GameSession::signal(int sig) {
  if (pid_ > 0) kill(pid_, sig);
}

std::string runUntilThenSignal(const std::string& data, const std::string& script, const std::string& marker,
                               int signal) {
  GameSession game(data);
  std::string line = game.until(script, marker);
  game.signal(signal);
  return line;
}

std::string runGame(const std::string& data, const std::string& script, int* exitCode) {
  int in = -1, out = -1;
  pid_t pid = spawnGame(data, in, out);
  if (pid < 0) return "";
  bool written = write(in, script.data(), script.size()) == ssize_t(script.size());
  close(in);
  std::string got;
  char buf[256];
  ssize_t n;
  while (written && (n = read(out, buf, sizeof buf)) > 0)
    got.append(buf, size_t(n));
  int status = 0;
  waitpid(pid, &status, 0);
  // A game ended by a signal has no exit code and is reported as -1.
  if (exitCode) *exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  close(out);
  return got;
}

}  // namespace testing_support
