#pragma once
// The connected pieces of the model through used links, found through an
// adjacency index built in one pass over the link table, so that marking an
// object costs time in proportion to the size of the model.
//
// Slot 0 is never a node: a link end 0 (left by compaction of a link whose
// node was gone) joins nothing to the object; only a search that starts at
// slot 0 looks at its links.
#include <cstdint>
#include <vector>

#include "model/tables.h"

namespace kelvane {

class ObjectIndex {
 public:
  // A link end outside the node table connects nothing.
  explicit ObjectIndex(const Model& m);

  // The object of node `start`, in breadth-first order (empty when start
  // names no slot). Found() then tells whether a node belongs to it.
  const std::vector<int32_t>& Collect(int32_t start);
  bool Found(int32_t n) const {
    return n >= 0 && n < static_cast<int32_t>(seen_.size()) && seen_[n] == stamp_;
  }

 private:
  std::vector<int32_t> offsets_;  // adjacency lists in compressed rows
  std::vector<int32_t> neighbours_;
  std::vector<uint32_t> seen_;  // visit stamps, so repeated calls need no clearing
  uint32_t stamp_ = 0;
  std::vector<int32_t> found_;
};

// The objects of all nodes at once, by merging the two ends of every used
// link (union-find) in one pass over the link table. Find gives the same
// representative for two nodes exactly when they belong to the same object.
class PieceFinder {
 public:
  void Build(const Model& m);
  int32_t Find(int32_t n) {
    while (parent_[n] != n) {
      parent_[n] = parent_[parent_[n]];  // path halving
      n = parent_[n];
    }
    return n;
  }
  // Points every node straight at its representative; Root is then Find.
  void Flatten() {
    for (size_t n = 0; n < parent_.size(); ++n) parent_[n] = Find(static_cast<int32_t>(n));
  }
  int32_t Root(int32_t n) const { return parent_[n]; }

 private:
  std::vector<int32_t> parent_;
  std::vector<int32_t> size_;
};

// How many node and link slots (from 1 up) carry an object mark.
struct MarkedCount {
  int64_t nodes = 0;
  int64_t links = 0;
};

// Sets the Res3 marks of the object that Collect or Pieces found: nodes of
// the object, and every used link with an end among them. Marks of slots 1
// and up outside the object are cleared.
template <typename InObject>
MarkedCount SetObjectMarks(Model& m, InObject inObject) {
  MarkedCount count;
  const int32_t nodeCount = static_cast<int32_t>(m.Nodes.size());
  Flag* nodeMark = m.Nodes.columns().Res3.data();
  for (int32_t i = 1; i < nodeCount; ++i) {
    nodeMark[i].value = inObject(i);
    count.nodes += nodeMark[i].value;
  }
  LinkColumns& links = m.Links.columns();
  Flag* linkMark = links.Res3.data();
  const Flag* used = links.Used.data();
  const int32_t* n1 = links.N1.data();
  const int32_t* n2 = links.N2.data();
  for (size_t j = 1; j < m.Links.size(); ++j) {
    linkMark[j].value = used[j].value && ((n1[j] >= 0 && n1[j] < nodeCount && inObject(n1[j])) ||
                                          (n2[j] >= 0 && n2[j] < nodeCount && inObject(n2[j])));
    count.links += linkMark[j].value;
  }
  return count;
}

}  // namespace kelvane
