// Saves an ever larger wallet in the store of the folder it is given, reporting each value
// after its write has returned, until it is killed. With "guarded" after the folder, the wallet
// is a guarded value, kept in the second copy too.
#include <unistd.h>

#include <cstdio>
#include <string>

#include "engine/services/DevLog.hpp"
#include "engine/store/SettingsStore.hpp"

int main(int argc, char** argv) {
  if (argc < 2) return 2;
  engine::DevLog::setEcho(false);
  if (argc > 2 && std::string(argv[2]) == "guarded") engine::SettingsStore::guard({"savedBalance"});
  engine::SettingsStore store(argv[1]);
  int32_t v = store.getInt("savedBalance", 0);
  for (;;) {
    store.setInt("savedBalance", ++v);
    store.settle();  // reported once it is in the file
    std::string line = std::to_string(v) + "\n";
    if (write(1, line.data(), line.size()) < 0) return 1;
  }
}
