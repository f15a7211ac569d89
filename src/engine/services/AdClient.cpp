/*
 * Holds the one advertising client for the process and owns it; installing another destroys the
 * former, so pointers from get do not outlast that.
 */
#include "engine/services/AdClient.hpp"

#include "engine/base/ProcessState.hpp"

namespace engine {

namespace {
struct Installed {
  std::unique_ptr<AdClient> client;
};
}  // namespace

AdClient* AdClient::get() {
  return processWide<Installed>().client.get();
}

void AdClient::install(std::unique_ptr<AdClient> client) {
  processWide<Installed>().client = std::move(client);
}

}  // namespace engine
