#include "model/object_index.h"

#include <utility>

namespace kelvane {

ObjectIndex::ObjectIndex(const Model& m) {
  const int32_t nodeCount = static_cast<int32_t>(m.Nodes.size());
  offsets_.assign(nodeCount + 1, 0);
  // One pass over the (large) link records; the rows are then filled from
  // the compact list of their ends.
  std::vector<std::pair<int32_t, int32_t>> ends;
  ends.reserve(m.Links.size());
  auto valid = [&](int32_t n) { return n >= 0 && n < nodeCount; };
  for (size_t j = 1; j < m.Links.size(); ++j) {
    ConstLinkRef l = m.Links[j];
    if (!l.Used || !valid(l.N1) || !valid(l.N2)) continue;
    ends.emplace_back(l.N1, l.N2);
    ++offsets_[l.N1 + 1];
    ++offsets_[l.N2 + 1];
  }
  for (int32_t i = 0; i < nodeCount; ++i) offsets_[i + 1] += offsets_[i];
  neighbours_.resize(offsets_[nodeCount]);
  std::vector<int32_t> fill(offsets_.begin(), offsets_.end() - 1);
  for (const auto& [a, b] : ends) {
    neighbours_[fill[a]++] = b;
    neighbours_[fill[b]++] = a;
  }
  seen_.assign(nodeCount, 0);
}

const std::vector<int32_t>& ObjectIndex::Collect(int32_t start) {
  found_.clear();
  ++stamp_;
  if (start < 0 || start >= static_cast<int32_t>(seen_.size())) return found_;
  seen_[start] = stamp_;
  found_.push_back(start);
  for (size_t head = 0; head < found_.size(); ++head) {
    int32_t c = found_[head];
    for (int32_t e = offsets_[c]; e < offsets_[c + 1]; ++e) {
      int32_t n = neighbours_[e];
      if (n != 0 && seen_[n] != stamp_) {
        seen_[n] = stamp_;
        found_.push_back(n);
      }
    }
  }
  return found_;
}

void PieceFinder::Build(const Model& m) {
  const int32_t nodeCount = static_cast<int32_t>(m.Nodes.size());
  parent_.resize(nodeCount);
  size_.assign(nodeCount, 1);
  for (int32_t i = 0; i < nodeCount; ++i) parent_[i] = i;
  for (size_t j = 1; j < m.Links.size(); ++j) {
    ConstLinkRef l = m.Links[j];
    // Slot 0 is never a node and joins nothing, like an end outside the table.
    if (!l.Used || l.N1 <= 0 || l.N2 <= 0 || l.N1 >= nodeCount || l.N2 >= nodeCount) continue;
    int32_t a = Find(l.N1), b = Find(l.N2);
    if (a == b) continue;
    // The smaller tree joins the larger, which keeps the trees flat.
    if (size_[a] < size_[b]) std::swap(a, b);
    parent_[b] = a;
    size_[a] += size_[b];
  }
}

}  // namespace kelvane
