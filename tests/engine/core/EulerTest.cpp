/*
 * Turns angles into rotations and reads them back, comparing the rotations themselves because
 * different angle triples can describe the same one. Angles read back must also be canonical: each
 * from 0 up to but not including 360, with x no more than 90 degrees from 0.
 */
#include <gtest/gtest.h>

#include <random>

#include "engine/base/Math.hpp"

using engine::Quat;
using engine::Vec3;

namespace {

void expectCanonical(Vec3 a) {
  for (float v : {a.x, a.y, a.z}) {
    EXPECT_GE(v, 0.0f);
    EXPECT_LT(v, 360.0f);
  }
  // An x of 100 with y and z at 0 has to read back as 80, 180, 180.
  EXPECT_TRUE(a.x <= 90.001f || a.x >= 269.999f) << "x within 90 degrees of 0: " << a.x;
}

TEST(Euler, EveryRightAngleCombinationRoundTrips) {
  for (int x = 0; x < 360; x += 90)
    for (int y = 0; y < 360; y += 90)
      for (int z = 0; z < 360; z += 90) {
        Quat q = Quat::euler(float(x), float(y), float(z));
        Vec3 back = q.eulerAngles();
        expectCanonical(back);
        EXPECT_LT(engine::angleBetween(q, Quat::euler(back)), 0.01f)
            << x << "," << y << "," << z << " read back as " << back.x << "," << back.y << "," << back.z;
        // Read-back angles are exact multiples of 90 for these.
        for (float v : {back.x, back.y, back.z})
          EXPECT_NEAR(std::fmod(v + 0.5f, 90.0f), 0.5f, 0.01f);
      }
}

TEST(Euler, RandomRotationsRoundTripToTheSameCanonicalAngles) {
  std::mt19937 gen(7);
  std::uniform_real_distribution<float> any(-720, 720);
  for (int i = 0; i < 2000; ++i) {
    Quat q = Quat::euler(any(gen), any(gen), any(gen));
    Vec3 a = q.eulerAngles();
    expectCanonical(a);
    EXPECT_LT(engine::angleBetween(q, Quat::euler(a)), 0.02f);
    Vec3 b = Quat::euler(a).eulerAngles();
    if (a.x > 89.0f && a.x < 271.0f) continue;  // near the pole y and z trade places
    // The remainder compares across the wrap: 359.99 and 0.01 differ by 0.02, not by almost 360.
    EXPECT_NEAR(std::remainder(a.y - b.y, 360.0f), 0, 0.05f);
    EXPECT_NEAR(std::remainder(a.z - b.z, 360.0f), 0, 0.05f);
  }
}

TEST(Euler, ZIsAppliedFirstThenXThenY) {
  // z 90 takes x to y; then x 90 takes y to z; then y 90 takes z to x.
  Vec3 v = Quat::euler(90, 90, 90) * Vec3{1, 0, 0};
  EXPECT_NEAR(v.x, 1, 1e-5);
  EXPECT_NEAR(v.y, 0, 1e-5);
  EXPECT_NEAR(v.z, 0, 1e-5);
  Vec3 a = Quat::euler(30, 0, 0).eulerAngles();
  EXPECT_NEAR(a.x, 30, 1e-3);
  a = Quat::euler(-30, 0, -45).eulerAngles();
  EXPECT_NEAR(a.x, 330, 1e-3);
  EXPECT_NEAR(a.z, 315, 1e-3);
  a = Quat::euler(0, 0, 360).eulerAngles();
  EXPECT_EQ(a, (Vec3{0, 0, 0})) << "a whole turn reads back as no turn, not as 359.99";
}

}  // namespace
