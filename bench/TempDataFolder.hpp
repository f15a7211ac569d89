#pragma once
// Every benchmark process keeps its store, log and analytics in a folder of its own, made at its
// start and removed at its end: a benchmark never writes to the player's data folder.
#include <stdlib.h>

#include <filesystem>
#include <string>

#include "engine/services/Platform.hpp"
#include "engine/store/SettingsStore.hpp"

namespace bench {

class TempDataFolder {
 public:
  TempDataFolder() {
    std::string pattern = (base() / "sixdice-bench-XXXXXX").string();
    if (!mkdtemp(pattern.data())) std::abort();  // never fall back on the player's folder
    path_ = pattern;
    engine::Platform::setDataFolder(path_);
    engine::SettingsStore::open(path_);
  }
  ~TempDataFolder() {
    engine::SettingsStore::close();
    std::error_code ec;
    std::filesystem::remove_all(path_, ec);
  }
  TempDataFolder(const TempDataFolder&) = delete;
  TempDataFolder& operator=(const TempDataFolder&) = delete;
  const std::filesystem::path& path() const { return path_; }

 private:
  // In memory where there is such a folder and TMPDIR names none: the store syncs every write,
  // and on a disk those syncs, in the set-up between measured frames, would take most of a run
  // (the slot machine's mid-spin frames: four minutes instead of half a minute).
  static std::filesystem::path base() {
    std::error_code ec;
    const char* asked = getenv("TMPDIR");
    if ((!asked || !*asked) && std::filesystem::is_directory("/dev/shm", ec)) return "/dev/shm";
    return std::filesystem::temp_directory_path();
  }

  std::filesystem::path path_;
};

inline const TempDataFolder& tempDataFolder() {
  static const TempDataFolder folder;
  return folder;
}
// Made as the process starts, before any benchmark can reach the store.
inline const bool kTempDataFolderMade = (tempDataFolder(), true);

}  // namespace bench
