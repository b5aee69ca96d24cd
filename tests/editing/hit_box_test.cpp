/*
 * Checks that two ways of deciding a box hit along one axis agree. IntegerAxis and MidpointAxis
 * are built from a pointer coordinate and a radius and then asked about centres; IntegerPointHit
 * and MidpointHit take everything in one call and serve as the reference. Random centres of
 * several magnitudes meet pointers near the box edges and odd floats.
 */
#include "editing/hit_box.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>

#include <cmath>
#include <limits>
#include <random>
#include <vector>

namespace kelvane {
namespace {

// Pointer coordinates on and around the edges of the box of centre c.
std::vector<float> PointersNear(double c, int32_t r) {
  std::vector<float> v;
  for (double edge : {c - r, c + r, c})
    for (double d : {0.0, 0.25, -0.25, 0.5, -0.5, 1.0, -1.0}) {
      // At large centres the cast to float can round the small offset away, so the neighbouring
      // floats on both sides are added as well.
      const float f = static_cast<float>(edge + d);
      v.push_back(f);
      v.push_back(std::nextafter(f, std::numeric_limits<float>::infinity()));
      v.push_back(std::nextafter(f, -std::numeric_limits<float>::infinity()));
    }
  return v;
}

std::vector<float> OddPointers() {
  constexpr float inf = std::numeric_limits<float>::infinity();
  return {std::numeric_limits<float>::quiet_NaN(), inf, -inf, std::numeric_limits<float>::max(),
          -std::numeric_limits<float>::max(), 1e-30f, -1e-30f, 0.0f, -0.0f, 3e9f, -3e9f};
}

TEST(HitBox, TheAxesAnswerAsTheRulesDoEverywhere) {
  std::mt19937 random(20240611);
  auto position = [&](int scale) {
    // Scale 31 can draw 2^31, one above INT32_MAX, so the draw is made in 64 bits and clamped
    // before the cast.
    std::uniform_int_distribution<int64_t> d(-(int64_t{1} << scale), int64_t{1} << scale);
    return static_cast<int32_t>(std::clamp<int64_t>(d(random), INT32_MIN, INT32_MAX));
  };
  const std::vector<int32_t> radii = {90, 0, 1, -5, 7, 150, 1 << 22, INT32_MAX, INT32_MIN};
  int checked = 0, hitsNear = 0, hitsFar = 0;  // midpoint hits within and beyond 2^24
  for (int round = 0; round < 3000; ++round) {
    // Scales around the points where single precision runs out of half twips.
    const int scale = std::array{10, 14, 22, 23, 24, 25, 31}[round % 7];
    const int32_t a = position(scale), b = position(scale);
    const int32_t r = round % 5 == 0 ? radii[round / 5 % radii.size()] : 1 + round % 200;
    std::vector<float> pointers = PointersNear(a, r);
    const std::vector<float> mid = PointersNear((static_cast<double>(a) + b) / 2, r);
    pointers.insert(pointers.end(), mid.begin(), mid.end());
    const std::vector<float> odd = OddPointers();
    pointers.insert(pointers.end(), odd.begin(), odd.end());
    for (float v : pointers) {
      ASSERT_EQ(IntegerAxis(v, r).Hit(a), IntegerPointHit(a, r, v)) << a << " r " << r << " v " << v;
      ASSERT_EQ(MidpointAxis(v, r).Hit(a, b), MidpointHit(a, b, r, v)) << a << "+" << b << " r " << r << " v " << v;
      ++checked;
      if (MidpointHit(a, b, r, v)) ++(std::abs(int64_t{a} + b) < (1 << 23) ? hitsNear : hitsFar);
    }
  }
  // These floors keep the comparison from passing on misses alone or on too few pointers.
  EXPECT_GT(checked, 100000);
  EXPECT_GT(hitsNear, 1000);
  EXPECT_GT(hitsFar, 1000);
}

}  // namespace
}  // namespace kelvane
