#include "engine/services/AdClient.hpp"

#include "engine/core/ProcessState.hpp"

namespace engine {

namespace {
std::unique_ptr<AdClient>& slot() {
  static std::unique_ptr<AdClient> c;
  return c;
}
}  // namespace

AdClient* AdClient::get() {
  return slot().get();
}

void AdClient::install(std::unique_ptr<AdClient> client) {
  bool first = !slot();
  slot() = std::move(client);
  if (first) ProcessState::onReset([] { slot().reset(); });
}

}  // namespace engine
