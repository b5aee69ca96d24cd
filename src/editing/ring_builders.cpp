/*
 * Builds rings of nodes around the selected node, with or without links, from a typed count and
 * radius. Five menu handlers each pass a constant Variant to one shared routine, which reads the
 * answer, works out the positions in a separate vector, asks for room and only then appends nodes,
 * ring links and spokes. Refusals come before the first append, so a refused command adds no node
 * or link. New nodes take slots N0 + 1 to N0 + n, and the link steps count on that numbering.
 */
#include "editing/ring_builders.h"

#include <cmath>
#include <new>
#include <utility>
#include <vector>

#include "app/kelvane.h"
#include "app/new_items.h"
#include "editing/builder_steps.h"
#include "editing/ring_answer.h"
#include "model/geometry.h"
#include "numbers/number_text.h"
#include "numbers/rounding.h"

namespace kelvane {

namespace {

// Plain and Phased spokes run from the centre node and differ only in the animator flag and angle;
// Long spokes join ring nodes to each other.
enum class Spokes { None, Plain, Phased, Long };

struct Variant {
  const char* title;
  const char* stem;  // of the closing message
  bool ringLinks;
  Spokes spokes;
};

constexpr Variant kNodeRing = {"Create Node Ring", "Node ring created (", false, Spokes::None};
constexpr Variant kConnectedRing = {"Create Connected Node Ring", "Connected node ring created (", true,
                                    Spokes::None};
constexpr const char* kSpokesTitle = "Create Connected Node Ring With Spokes";
constexpr const char* kSpokesStem = "Connected node ring with spokes created (";
constexpr Variant kPlainSpokes = {kSpokesTitle, kSpokesStem, true, Spokes::Plain};
constexpr Variant kPhasedSpokes = {kSpokesTitle, kSpokesStem, true, Spokes::Phased};
constexpr Variant kLongSpokes = {kSpokesTitle, kSpokesStem, true, Spokes::Long};

// Spokes from the centre have their own spring values, not the defaults.
constexpr float kSpokeK = 2.0f;
constexpr float kSpokeForce = 0.2f;

using Position = std::pair<int32_t, int32_t>;

// The ring's node positions, ring node 1 r below the centre and the ring
// running counter-clockwise on the screen; false when one would leave the
// 32-bit range.
bool RingPositions(const Kelvane& app, int32_t iCentre, int32_t n, int32_t r, std::vector<Position>& out) {
  // With n = 4 the step is about 1.5708, so k = 1 lands r to the right of the centre and k = 2 r
  // above it.
  const float step = sng(6.283 / n);
  const float grid = app.world.GridSize;
  const bool snap = app.ui.Toolbar1.Down("snap");  // looked up once, not per coordinate
  out.reserve(n);
  for (int32_t k = 0; k < n; ++k) {
    ConstNodeRef centre = app.model.Nodes[iCentre];
    const double t = static_cast<double>(step) * k;
    const double x = SnapToGrid(sng(centre.X + r * std::sin(t)), grid, snap);
    const double y = SnapToGrid(sng(centre.Y + r * std::cos(t)), grid, snap);
    // Tested after snapping, because the snapped value is the one converted to 32 bits.
    if (!FitsLong(x) || !FitsLong(y)) return false;
    out.emplace_back(ToLong(x), ToLong(y));
  }
  return true;
}

// The upper bound of Links once the long spokes follow slot L1.
int64_t LongSpokesEnd(int64_t L1, int32_t n) { return static_cast<int64_t>(std::nearbyint(L1 + n / 2.0)); }

// Must match the number of slots the Add functions push, empty slot included. Halves round to
// even, so for long spokes the result depends on L0: with n = 5, L0 = 10 gives 5 + 3 (17.5 becomes
// 18), but L0 = 9 gives 5 + 2 (16.5 becomes 16).
int64_t LinksToAdd(const Variant& v, int64_t L0, int32_t n) {
  if (!v.ringLinks) return 0;
  switch (v.spokes) {
    case Spokes::None:
      return n;
    case Spokes::Plain:
    case Spokes::Phased:
      return 2 * int64_t{n};
    case Spokes::Long:
      return n + (LongSpokesEnd(L0 + n, n) - (L0 + n));
  }
  return 0;
}

void AddRingLinks(Kelvane& app, int32_t N0, int32_t n) {
  Model& m = app.model;
  const float k = app.world.DefaultLinkK, f = app.world.DefaultLinkForce;
  for (int32_t j = 1; j <= n - 1; ++j) m.Links.push_back(NewLink(m, N0 + j, N0 + j + 1, k, f));
  // Closes the ring. With n = 1 the loop above adds nothing and this link joins the node to
  // itself.
  m.Links.push_back(NewLink(m, N0 + 1, N0 + n, k, f));
}

void AddCentreSpokes(Kelvane& app, int32_t iCentre, int32_t N0, int32_t n, bool phased) {
  Model& m = app.model;
  const double share = 360.0 / n;
  for (int32_t j = 1; j <= n; ++j) {
    LinkRecord l = NewLink(m, iCentre, N0 + j, kSpokeK, kSpokeForce);
    if (phased) {
      l.Animator = true;
      // Spreads the phases evenly over a turn: four spokes get 0, 90, 180 and 270 degrees.
      l.Angle = sng(share * (j - 1));
    }
    m.Links.push_back(l);
  }
}

// Each long spoke joins a ring node to the one half-way along the ring. For
// an odd count the last far end can come out one past the ring: that slot
// stays an empty one rather than a link to no node.
void AddLongSpokes(Kelvane& app, int32_t N0, int32_t n) {
  Model& m = app.model;
  // Read after the ring links are in, so it equals the L0 + n that LinksToAdd counted with.
  const int64_t L1 = UBound(m.Links);
  const int64_t c = LongSpokesEnd(L1, n) - L1;
  const double share = 360.0 / n;
  for (int32_t j = 1; j <= c; ++j) {
    const int32_t N1 = N0 + j;
    // With N0 = 10, n = 5 and c = 3, the far ends are 14 (from 13.5), 14 (from 14.5) and 16 (from
    // 15.5); the last is past node 15 and leaves an empty slot.
    const int64_t N2 = static_cast<int64_t>(std::nearbyint(N1 + n / 2.0));
    if (N2 > UBound(m.Nodes)) {
      m.Links.emplace_back();
      continue;
    }
    LinkRecord l = NewLink(m, N1, static_cast<int32_t>(N2), app.world.DefaultLinkK, app.world.DefaultLinkForce);
    l.Animator = true;
    // There are about half as many long spokes as ring nodes, so the share is doubled to cover the
    // whole turn: n = 8 gives 0, 90, 180 and 270.
    l.Angle = sng(2 * (share * (j - 1)));
    m.Links.push_back(l);
  }
}

void BuildRing(Kelvane& app, const Variant& v) {
  Model& m = app.model;
  const int32_t iCentre = app.sel.iSel;
  if (!UsedNodeSelected(m, iCentre)) {
    RefuseBuild(app, "This structure requires that you first select a node!");
    return;
  }
  // StructureParm is both the default offered and the place the answer is kept, so a two-part
  // answer comes back next time even if it is refused now.
  const std::string answer =
      app.platform.dialogs->InputBox("Enter parameters (nodes:radius):", v.title, app.world.StructureParm);
  const RingAnswer a = ReadRingAnswer(answer, app.world.StructureParm);
  if (a.outcome == RingAnswer::End) return;
  if (a.outcome == RingAnswer::Refuse) {
    RefuseBuild(app, a.message);
    return;
  }
  const int32_t n = a.n;
  std::vector<Position> positions;
  bool fits;
  try {
    fits = RingPositions(app, iCentre, n, a.r, positions);
  } catch (const std::bad_alloc&) {
    RefuseBuild(app, kNoRoom);
    return;
  }
  if (!fits) {
    RefuseBuild(app, kBeyondPositions);
    return;
  }
  // Taken before any node is pushed; the link steps number the ring from here.
  const int32_t N0 = UBound(m.Nodes);
  if (!MakeRoom(m, n, LinksToAdd(v, UBound(m.Links), n))) {
    RefuseBuild(app, kNoRoom);
    return;
  }
  // Nodes go in before links, since AddLongSpokes checks its far ends against the last node slot.
  for (const auto& [x, y] : positions) m.Nodes.push_back(NewNode(app, x, y));
  if (v.ringLinks) AddRingLinks(app, N0, n);
  if (v.spokes == Spokes::Plain || v.spokes == Spokes::Phased)
    AddCentreSpokes(app, iCentre, N0, n, v.spokes == Spokes::Phased);
  if (v.spokes == Spokes::Long) AddLongSpokes(app, N0, n);
  SelectBuilt(app, N0 + n, v.stem + IntText(n) + " : " + IntText(a.r) + ")");
}

}  // namespace

void mnuCreateNodeRing_Click(Kelvane& app) { BuildRing(app, kNodeRing); }
void mnuCreateConnectedNodeRing_Click(Kelvane& app) { BuildRing(app, kConnectedRing); }
// The handler ending in "No" builds spokes that are not animators; the next one builds the phased
// ones.
void mnuCreateConnectedNodeRingWithSpokesNo_Click(Kelvane& app) { BuildRing(app, kPlainSpokes); }
void mnuCreateConnectedNodeRingWithSpokes_Click(Kelvane& app) { BuildRing(app, kPhasedSpokes); }
void mnuCreateConnectedNodeRingWithLongSpokes_Click(Kelvane& app) { BuildRing(app, kLongSpokes); }

}  // namespace kelvane
