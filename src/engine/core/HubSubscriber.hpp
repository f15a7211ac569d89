#pragma once
#include "engine/core/Component.hpp"

namespace engine {

// A component that hears a scene's hub: it takes the hub when created; the scene's subscriber
// base names its handler with listenWhileEnabled in its own constructor (not here, where the
// object is not yet of that type), and the engine keeps it subscribed while the component runs.
template <class Hub>
class HubSubscriber : public Component {
 protected:
  HubSubscriber() : hub_(&Hub::Instance()) {}
  auto state() const { return hub_->gameState(); }
  Hub* hub() const { return hub_; }

 private:
  Hub* hub_;
};

}  // namespace engine
