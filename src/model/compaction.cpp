#include "model/compaction.h"

#include <array>
#include <vector>


namespace kelvane {

namespace {

// Entry i: the new index of old node slot i, 0 when that slot held no node.
using Renumbering = std::vector<int32_t>;

struct Packed {
  int32_t records = 0;  // moved to the front
  int32_t used = 0;     // used slots seen by the same pass
  bool moved = false;   // some record changed its index
};

// Moves the used records of `table` to the front, in their order, and tells
// `placed` each record's old and new index. The tail is left for the caller
// to cut off. The used slots are counted as the pass reads them: a count of
// its own would read the whole table a second time.
template <typename Table, typename Placed>
Packed Pack(Table& table, Placed placed) {
  Packed p;
  for (size_t i = 1; i < table.size(); ++i) {
    p.used += table[i].Used;
    if (!table[i].Used) continue;
    const int32_t c = ++p.records;
    if (static_cast<size_t>(c) != i) {
      table.Move(i, c);
      p.moved = true;
    }
    placed(table[c], static_cast<int32_t>(i), c);
  }
  return p;
}

// Cuts the table after its packed records; slot 0 becomes a fresh record.
template <typename Table>
void Cut(Table& table, int32_t packed) {
  table.resize(static_cast<size_t>(packed) + 1);
  table[0] = typename Table::Record{};
}

// The new index of a node index held elsewhere; `none` when it named no node.
int32_t Renumbered(const Renumbering& renumber, int32_t index, int32_t none) {
  if (index == 0) return 0;  // slot 0 stays
  if (!InTable(renumber, index) || renumber[index] == 0) return none;
  return renumber[index];
}

// A link end naming a removed node, or no slot at all, becomes 0.
int32_t NewEnd(const Renumbering& nodes, int32_t end) { return InTable(nodes, end) ? nodes[end] : 0; }

void RenumberNodeIndexes(Model& m, Selection& sel, RunState& run, const Renumbering& nodes) {
  for (NodeRef n : m.Nodes)
    if (n.Res1 > 0) n.Res1 = Renumbered(nodes, n.Res1, 0);  // a lost trigger is found again by the redraw
  sel.iSel = Renumbered(nodes, sel.iSel, -1);
  sel.iOverNode = Renumbered(nodes, sel.iOverNode, -1);
  run.LastShooter = Renumbered(nodes, run.LastShooter, 0);
}

// The few indexes into the link table, followed through the packing pass
// instead of a renumbering table as long as the link table.
class LinkIndexes {
 public:
  explicit LinkIndexes(Selection& sel) : held_{&sel.iSelLink, &sel.iOverLink, &sel.iPhaseLink, &sel.iOverPhase} {
    for (size_t k = 0; k < held_.size(); ++k) now_[k] = *held_[k] == 0 ? 0 : -1;  // slot 0 stays
  }
  void Placed(int32_t old, int32_t c) {
    for (size_t k = 0; k < held_.size(); ++k)
      if (*held_[k] == old) now_[k] = c;
  }
  // A link that is gone names none.
  void Write() {
    for (size_t k = 0; k < held_.size(); ++k) *held_[k] = now_[k];
  }

 private:
  std::array<int32_t*, 4> held_;
  std::array<int32_t, 4> now_;
};

void CheckCount(const std::function<void(const char*)>& countError, Packed p, const char* message) {
  if (p.records != p.used) countError(message);
}

}  // namespace

CompactionReport CompactModel(Model& m, Selection& sel, RunState& run,
                              const std::function<void(const char* message)>& countError) {
  CompactionReport report;
  report.oldNodes = UBound(m.Nodes);
  report.oldLinks = UBound(m.Links);

  Renumbering nodeIndex(m.Nodes.size(), 0);
  const Packed nodes = Pack(m.Nodes, [&](NodeRef, int32_t i, int32_t c) { nodeIndex[i] = c; });
  CheckCount(countError, nodes, "Compact node error");
  LinkIndexes linkIndexes(sel);
  const Packed links = Pack(m.Links, [&](LinkRef l, int32_t j, int32_t c) {
    l.N1 = NewEnd(nodeIndex, l.N1);
    l.N2 = NewEnd(nodeIndex, l.N2);
    linkIndexes.Placed(j, c);
  });
  CheckCount(countError, links, "Compact link error");
  Cut(m.Nodes, nodes.records);
  Cut(m.Links, links.records);
  RenumberNodeIndexes(m, sel, run, nodeIndex);
  linkIndexes.Write();
  if (nodes.moved || links.moved) m.PackedSinceSave = true;
  return report;
}

}  // namespace kelvane
