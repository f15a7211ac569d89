#pragma once
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace app {

// The whole program: options, services, scenes, then the window or the headless driver.
int run(const std::vector<std::string>& args);

// Opens the data folder's services: developer log, analytics, settings store.
void openServices(const std::string& dataFolder);
void closeServices();
// Where rasterised art is kept: under --data-dir when given, else the user cache folder.
std::filesystem::path artCacheFolder(const std::optional<std::string>& dataDir);
// Where the art is: $SIXDICE_ASSETS, the installed share/sixdice, assets/ beside the program, or
// the source tree's.
std::filesystem::path assetFolder();

}  // namespace app
