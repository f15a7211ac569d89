/*
 * Hands the command-line arguments, minus the program name, to app::run.
 */
#include <string>
#include <vector>

#include "app/App.hpp"

int main(int argc, char** argv) {
  return app::run(std::vector<std::string>(argv + 1, argv + argc));
}
