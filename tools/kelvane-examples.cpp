// kelvane-examples: fills a program folder with the example projects
// ("zoo/*.bot") and the sprite pictures ("sprites/*.png") that come with the
// program. The projects are built with the program's own operations and
// written in its own file format; the pictures are drawn here. A file that
// is already there is never replaced: it may be the user's.
//
//   kelvane-examples FOLDER
#include <array>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <iostream>
#include <string>
#include <vector>

#include "app/kelvane.h"
#include "app/new_items.h"
#include "editing/link_length.h"
#include "model/selection.h"
#include "shell/project_format.h"
#include "shell/safe_file.h"

namespace {

namespace fs = std::filesystem;
using kelvane::Kelvane;

// ---- projects ----

// A model made as the editor makes one: nodes placed, links drawn from node
// to node with their drawn length as rest length.
class Builder {
 public:
  explicit Builder(const std::string& title) {
    app.run.ProjectTitle = title;
    // The drawing area of a first start (the smallest window).
    app.ui.picS.Width = 14280;
    app.ui.picS.Height = 3100;
    app.ui.Timer1.Interval = 20;  // the clock's rate, milliseconds
  }
  int32_t Node(int32_t x, int32_t y, int32_t color = 0) {
    kelvane::NodeRecord n = kelvane::NewNode(app, x, y);
    n.color = color;
    app.model.Nodes.push_back(n);
    return kelvane::UBound(app.model.Nodes);
  }
  int32_t Link(int32_t a, int32_t b) {
    app.sel.iSel = a;
    app.sel.iOverNode = b;
    kelvane::CreateLink(app.model, app.sel, app.world);
    kelvane::LinkRef l = app.model.Links.back();
    kelvane::SetLinkLength(app.model, l, true);
    kelvane::NoSelections(app.sel);
    return kelvane::UBound(app.model.Links);
  }
  kelvane::NodeRef node(int32_t i) { return app.model.Nodes[i]; }
  kelvane::LinkRef link(int32_t j) { return app.model.Links[j]; }

  Kelvane app;
};

constexpr int32_t kRed = 0x2020D0, kBlue = 0xC04010, kGreen = 0x30A030, kDark = 0x303030;

// A braced lattice that falls, bounces on the floor and drifts with the
// wind to the right wall.
void BouncingLattice(Builder& b) {
  b.app.world.LeftWind = 1;
  b.app.world.Bounce = 0.85f;
  b.app.world.Viscosity = 0.2f;  // keeps its fall slow enough to stay in shape in a tall window
  constexpr int kCols = 4, kRows = 3, kStep = 350;
  int32_t id[kRows][kCols];
  for (int r = 0; r < kRows; ++r)
    for (int c = 0; c < kCols; ++c) id[r][c] = b.Node(1500 + c * kStep, 500 + r * kStep, r == 0 ? kRed : kBlue);
  for (int r = 0; r < kRows; ++r)
    for (int c = 0; c < kCols; ++c) {
      if (c + 1 < kCols) b.Link(id[r][c], id[r][c + 1]);
      if (r + 1 < kRows) b.Link(id[r][c], id[r + 1][c]);
      if (r + 1 < kRows && c + 1 < kCols) {
        b.Link(id[r][c], id[r + 1][c + 1]);
        b.Link(id[r][c + 1], id[r + 1][c]);
      }
    }
  // Its corners carry sprites, shown with the command toolbar's "sprite".
  for (int32_t corner : {id[0][0], id[0][kCols - 1], id[kRows - 1][0], id[kRows - 1][kCols - 1]})
    b.node(corner).Sprite = "star.png";
}

// A chain between two locked nodes, sagging under its own weight and a
// heavier ball at its middle.
void HangingChain(Builder& b) {
  b.app.world.Viscosity = 1;
  constexpr int kLinks = 14;
  constexpr int32_t kLeft = 3000, kRight = 11000, kTop = 400;
  int32_t previous = b.Node(kLeft, kTop, kDark);
  b.node(previous).Locked = true;
  for (int i = 1; i <= kLinks; ++i) {
    const int32_t n = b.Node(kLeft + (kRight - kLeft) * i / kLinks, kTop, i == kLinks ? kDark : kGreen);
    if (i == kLinks) b.node(n).Locked = true;
    if (i == kLinks / 2) {
      b.node(n).Mass = 4;
      b.node(n).color = kRed;
      b.node(n).Sprite = "ball.png";
    }
    // Drawn a little shorter than the gap, so that it hangs taut.
    b.link(b.Link(previous, n)).RestLength *= 0.8f;
    previous = n;
  }
}

// A caterpillar of square cells whose top links are animators, each a
// quarter turn behind the one before, so that a wave runs along its back.
void Caterpillar(Builder& b) {
  b.app.world.DeltaAngle = 6;
  b.app.world.Friction = 0.6f;
  constexpr int kCells = 6, kSize = 400;
  constexpr int32_t kLeft = 2000, kBottom = 2900;
  std::array<int32_t, kCells + 1> top{}, bottom{};
  for (int i = 0; i <= kCells; ++i) {
    bottom[i] = b.Node(kLeft + i * kSize, kBottom, kDark);
    top[i] = b.Node(kLeft + i * kSize, kBottom - kSize, i == kCells ? kRed : kGreen);
  }
  for (int i = 0; i <= kCells; ++i) {
    b.Link(bottom[i], top[i]);
    if (i == kCells) break;
    b.Link(bottom[i], bottom[i + 1]);
    b.Link(bottom[i], top[i + 1]);
    const int32_t back = b.Link(top[i], top[i + 1]);
    b.link(back).Animator = true;
    b.link(back).Angle = static_cast<float>(90 * (i % 4));
    b.link(back).Force = 0.3f;
  }
}

struct Example {
  const char* name;
  const char* title;
  void (*build)(Builder&);
};

constexpr Example kExamples[] = {
    {"bouncing lattice", "A braced lattice bouncing in the wind", BouncingLattice},
    {"caterpillar", "A wave of animators runs along its back", Caterpillar},
    {"hanging chain", "A chain hanging from two locked nodes", HangingChain},
};

// ---- pictures ----

// RGBA pixels of a square picture.
struct Picture {
  int size;
  std::vector<std::array<uint8_t, 4>> pixels;
  explicit Picture(int s) : size(s), pixels(static_cast<size_t>(s) * s, {0, 0, 0, 0}) {}
  // Paints every pixel whose centre `inside` covers, by 4 x 4 samples, in the colour `at` gives.
  void Paint(const std::function<bool(double, double)>& inside,
             const std::function<std::array<uint8_t, 3>(double, double)>& at) {
    for (int y = 0; y < size; ++y)
      for (int x = 0; x < size; ++x) {
        int covered = 0;
        for (int sy = 0; sy < 4; ++sy)
          for (int sx = 0; sx < 4; ++sx) covered += inside(x + (sx + 0.5) / 4, y + (sy + 0.5) / 4);
        if (covered == 0) continue;
        const auto c = at(x + 0.5, y + 0.5);
        auto& p = pixels[static_cast<size_t>(y) * size + x];
        const double a = covered / 16.0, keep = 1 - a;
        for (int i = 0; i < 3; ++i) p[i] = static_cast<uint8_t>(std::lround(c[i] * a + p[i] * keep));
        p[3] = static_cast<uint8_t>(std::lround(255 * a + p[3] * keep));
      }
  }
};

uint32_t Crc(const std::string& bytes) {
  static const std::array<uint32_t, 256> table = [] {
    std::array<uint32_t, 256> t{};
    for (uint32_t n = 0; n < 256; ++n) {
      uint32_t c = n;
      for (int k = 0; k < 8; ++k) c = c & 1 ? 0xEDB88320u ^ (c >> 1) : c >> 1;
      t[n] = c;
    }
    return t;
  }();
  uint32_t c = 0xFFFFFFFFu;
  for (unsigned char b : bytes) c = table[(c ^ b) & 0xFF] ^ (c >> 8);
  return c ^ 0xFFFFFFFFu;
}

void Be32(std::string& out, uint32_t v) {
  for (int s = 24; s >= 0; s -= 8) out += static_cast<char>((v >> s) & 0xFF);
}

void Chunk(std::string& png, const char* type, const std::string& data) {
  Be32(png, static_cast<uint32_t>(data.size()));
  const std::string body = type + data;
  png += body;
  Be32(png, Crc(body));
}

// A PNG file: 8-bit RGBA, the image data in stored (uncompressed) blocks.
std::string Png(const Picture& pic) {
  std::string raw;
  for (int y = 0; y < pic.size; ++y) {
    raw += '\0';  // no filter
    for (int x = 0; x < pic.size; ++x)
      for (uint8_t v : pic.pixels[static_cast<size_t>(y) * pic.size + x]) raw += static_cast<char>(v);
  }
  std::string z = "\x78\x01";
  for (size_t at = 0; at < raw.size() || at == 0; at += 65535) {
    const size_t n = std::min<size_t>(65535, raw.size() - at);
    z += static_cast<char>(at + n >= raw.size() ? 1 : 0);
    z += static_cast<char>(n & 0xFF);
    z += static_cast<char>(n >> 8);
    z += static_cast<char>(~n & 0xFF);
    z += static_cast<char>((~n >> 8) & 0xFF);
    z += raw.substr(at, n);
  }
  uint32_t a = 1, b = 0;
  for (unsigned char c : raw) {
    a = (a + c) % 65521;
    b = (b + a) % 65521;
  }
  Be32(z, (b << 16) | a);
  std::string header;
  Be32(header, static_cast<uint32_t>(pic.size));
  Be32(header, static_cast<uint32_t>(pic.size));
  header += std::string("\x08\x06\x00\x00\x00", 5);  // 8 bits, RGBA
  std::string png = "\x89PNG\r\n\x1a\n";
  Chunk(png, "IHDR", header);
  Chunk(png, "IDAT", z);
  Chunk(png, "IEND", "");
  return png;
}

std::array<uint8_t, 3> Shade(std::array<uint8_t, 3> c, double light) {
  std::array<uint8_t, 3> r{};
  for (int i = 0; i < 3; ++i) r[i] = static_cast<uint8_t>(std::clamp(c[i] * light, 0.0, 255.0));
  return r;
}

Picture Ball() {
  Picture p(24);
  p.Paint([](double x, double y) { return std::hypot(x - 12, y - 12) < 11; },
          [](double x, double y) {
            const double d = std::hypot(x - 9, y - 8) / 16;  // lit from the top left
            return Shade({230, 40, 40}, 1.35 - d);
          });
  return p;
}

Picture Star() {
  Picture p(24);
  auto inside = [](double x, double y) {
    const double dx = x - 12, dy = y - 12.5;
    const double r = std::hypot(dx, dy), a = std::atan2(dy, dx) + 3.14159265 / 2;
    // Five points: the radius swings between 4.5 and 11 with the angle.
    const double t = std::fmod(std::fabs(a) * 5 / (2 * 3.14159265), 1.0);
    return r < 4.5 + 6.5 * std::fabs(1 - 2 * t);
  };
  p.Paint(inside, [](double, double y) { return Shade({250, 200, 30}, 1.15 - y / 60); });
  return p;
}

Picture Face() {
  Picture p(24);
  p.Paint([](double x, double y) { return std::hypot(x - 12, y - 12) < 11; },
          [](double, double) { return std::array<uint8_t, 3>{255, 215, 40}; });
  auto dark = [](double, double) { return std::array<uint8_t, 3>{40, 30, 20}; };
  p.Paint([](double x, double y) { return std::hypot(x - 8.5, y - 9) < 1.8 || std::hypot(x - 15.5, y - 9) < 1.8; },
          dark);
  p.Paint([](double x, double y) {
            const double r = std::hypot(x - 12, y - 11);
            return y > 13 && r > 5 && r < 6.6;
          },
          dark);
  return p;
}

Picture Gem() {
  Picture p(24);
  p.Paint([](double x, double y) { return std::fabs(x - 12) + std::fabs(y - 12) < 11; },
          [](double x, double y) { return Shade({60, 140, 240}, x < 12 ? (y < 12 ? 1.3 : 1.0) : (y < 12 ? 0.9 : 0.7)); });
  return p;
}

struct Sprite {
  const char* name;
  Picture (*draw)();
};

constexpr Sprite kSprites[] = {{"ball.png", Ball}, {"face.png", Face}, {"gem.png", Gem}, {"star.png", Star}};

// Writes the file unless one is there. False when it could not be written.
bool WriteNew(const fs::path& file, const std::function<void(std::ostream&)>& write) {
  std::error_code ec;
  if (fs::exists(file, ec) || ec) return true;
  const kelvane::WriteError e = kelvane::WriteFileSafely(file, write);
  if (e == kelvane::WriteError::None) return true;
  std::cerr << "kelvane-examples: cannot write " << file.string() << ": " << kelvane::WriteErrorText(e) << "\n";
  return false;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::cerr << "usage: kelvane-examples FOLDER\n";
    return 2;
  }
  const fs::path folder = argv[1];
  std::error_code ec;
  fs::create_directories(folder / "zoo", ec);
  fs::create_directories(folder / "sprites", ec);
  bool ok = true;
  for (const Example& e : kExamples) {
    Builder b(e.title);
    e.build(b);
    ok &= WriteNew(folder / "zoo" / (std::string(e.name) + ".bot"),
                   [&b](std::ostream& out) { kelvane::WriteProject(b.app, out); });
  }
  for (const Sprite& s : kSprites) {
    const std::string png = Png(s.draw());
    ok &= WriteNew(folder / "sprites" / s.name, [&png](std::ostream& out) { out << png; });
  }
  return ok ? 0 : 1;
}
