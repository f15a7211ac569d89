#pragma once
// Inside the engine's physics only: the Bullet world behind PhysicsWorld.
#include <btBulletDynamicsCommon.h>

#include <vector>

#include "engine/physics/PhysicsWorld.hpp"

namespace engine {

struct PhysicsWorld::Impl {
  btDefaultCollisionConfiguration configuration;
  btCollisionDispatcher dispatcher{&configuration};
  btDbvtBroadphase broadphase;
  btSequentialImpulseConstraintSolver solver;
  btDiscreteDynamicsWorld world{&dispatcher, &broadphase, &solver, &configuration};
  std::vector<Rigidbody*> bodies;  // the moving ones, in joining order
  size_t fixed = 0;                // walls and floors
};

}  // namespace engine
