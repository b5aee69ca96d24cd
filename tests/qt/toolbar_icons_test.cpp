/*
 * Collects the image keys of both toolbars and checks that each has a distinct 16 x 16 picture, in
 * which silver has become transparent.
 */
#include "qt/toolbar_icons.h"

#include <gtest/gtest.h>

#include <map>
#include <set>

#include "commands/toolbars.h"

namespace kelvane::qt {
namespace {

// A set, so a key that several buttons share is tested once and is not reported as its own
// lookalike.
std::set<std::string> ImageKeys() {
  std::set<std::string> keys;
  for (const Toolbar& bar : {MakeToolbar1(), MakeToolbar2()})
    for (const Button& b : bar.Buttons)
      if (!b.Image.empty()) keys.insert(b.Image);
  return keys;
}

TEST(ToolbarIcons, EveryImageKeyHasItsOwnGlyphWithSilverTransparent) {
  std::map<QByteArray, std::string> seen;
  for (const std::string& key : ImageKeys()) {
    SCOPED_TRACE(key);
    EXPECT_FALSE(ToolbarIcon(key).isNull());
    // One common format makes equal pictures equal byte for byte, which the map below relies on.
    const QImage image = ToolbarImage(key).convertToFormat(QImage::Format_ARGB32);
    ASSERT_EQ(image.size(), QSize(16, 16));
    int opaque = 0, clear = 0;
    for (int y = 0; y < 16; ++y)
      for (int x = 0; x < 16; ++x) {
        const QRgb px = image.pixel(x, y);
        if (qAlpha(px) == 0) {
          ++clear;
        } else {
          ++opaque;
          EXPECT_NE(px & 0xFFFFFF, 0xC0C0C0u) << x << "," << y;
        }
      }
    EXPECT_GT(opaque, 10);
    EXPECT_GT(clear, 0);
    const QByteArray bytes(reinterpret_cast<const char*>(image.constBits()), image.sizeInBytes());
    // emplace keeps the earlier entry when the bytes are already there, so the failure message
    // names the key that had the picture first.
    const auto [it, fresh] = seen.emplace(bytes, key);
    EXPECT_TRUE(fresh) << "looks like " << it->second;
  }
  EXPECT_EQ(seen.size(), ImageKeys().size());
}

TEST(ToolbarIcons, AnUnknownKeyHasNoIcon) {
  EXPECT_TRUE(ToolbarIcon("nosuchimage").isNull());
  EXPECT_TRUE(ToolbarIcon("").isNull());
}

}  // namespace
}  // namespace kelvane::qt
