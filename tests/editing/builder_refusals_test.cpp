// What the structure builders refuse: a missing or stale selection, and
// sizes that cannot be built. A refusal beeps, says why in status panel 5
// and leaves the tables, the selection and the screen as they were.
#include <gmock/gmock.h>

#include <functional>

#include "editing/duplicates.h"
#include "editing/editing_fixture.h"
#include "editing/midpoint_node.h"
#include "editing/ring_builders.h"

namespace kelvane::testing {
namespace {

class BuilderRefusals : public EditingTest {
 protected:
  // Nodes 1-2 linked by link 1; node 3 deleted with its link 2.
  BuilderRefusals() { Fresh(); }
  // The deleted records keep their slots, so the tables end at node 3 and link 2. The selection is
  // not reset here: a setUp that assigns just one index keeps the other from the case before.
  void Fresh() {
    app.model = Model{};
    AddNode(1000, 1000);
    AddNode(2000, 1000);
    AddNode(3000, 1000, false);
    AddLink(1, 2);
    AddLink(2, 3, false);
  }
};

// Cases refused for their selection must fail before the ring dialog is asked; those refused for
// their size fail after the answer was read.
TEST_F(BuilderRefusals, RefusedCommandsChangeNoRecord) {
  constexpr const char* kRingSelect = "This structure requires that you first select a node!";
  constexpr const char* kSelectNode = "You must first select a node!";
  constexpr const char* kSelectLink = "You must first select a link!";
  constexpr const char* kRange = "This structure would reach beyond the range of positions!";
  constexpr const char* kMostNodes = "A ring can have at most 1000000 nodes!";
  // A null answer means that the dialog must not appear at all, which the test checks through the
  // count of questions asked.
  struct Case {
    const char* name;
    std::function<void(Kelvane&)> setUp;
    void (*command)(Kelvane&);
    const char* answer;  // of the ring dialog, if it is asked
    const char* message;
  };
  auto select = [](int32_t node, int32_t link) {
    return [=](Kelvane& app) {
      app.sel.iSel = node;
      app.sel.iSelLink = link;
    };
  };
  // Leaves only 47 units up to 2147483647, the largest 32-bit position, so the shifted copy does
  // not fit.
  auto farNode = [](Kelvane& app) {
    app.model.Nodes[1].X = 2147483600;
    app.sel.iSel = 1;
  };
  // 1000001 is one above the permitted count, and a count beyond 32 bits gets that same message.
  // The radius in "4:2147483000" does fit into 32 bits, but added to the centre at 1000 it gives
  // 2147484000, which does not.
  const Case cases[] = {
      {"ring, nothing selected", select(-1, 1), mnuCreateNodeRing_Click, nullptr, kRingSelect},
      {"ring, deleted node", select(3, -1), mnuCreateConnectedNodeRing_Click, nullptr, kRingSelect},
      {"ring, node past the table", select(9, -1), mnuCreateNodeRing_Click, nullptr, kRingSelect},
      {"ring, too many nodes", select(1, -1), mnuCreateNodeRing_Click, "1000001:100", kMostNodes},
      {"ring, count beyond 32 bits", select(1, -1), mnuCreateConnectedNodeRingWithSpokes_Click, "1e10:100",
       kMostNodes},
      {"ring, radius beyond 32 bits", select(1, -1), mnuCreateNodeRing_Click, "4:3e9", kRange},
      {"ring, nodes beyond 32 bits", select(1, -1), mnuCreateConnectedNodeRingWithLongSpokes_Click,
       "4:2147483000", kRange},
      {"midpoint, no link", select(1, -1), mnuCreateNodeAtMidpoint_Click, nullptr, kSelectLink},
      {"midpoint, deleted link", select(-1, 2), mnuCreateNodeAtMidpoint_Click, nullptr, kSelectLink},
      {"midpoint, link past the table", select(-1, 5), mnuCreateNodeAtMidpoint_Click, nullptr, kSelectLink},
      {"midpoint, end past the table",
       [](Kelvane& app) {
         // The link itself is in use, but its second end names no slot, and it is refused as if no
         // link were selected.
         app.model.Links[1].N2 = 40;
         app.sel.iSelLink = 1;
       },
       mnuCreateNodeAtMidpoint_Click, nullptr, kSelectLink},
      {"duplicate node, nothing selected", select(-1, -1), mnuDuplicateNode_Click, nullptr, kSelectNode},
      {"duplicate node, deleted node", select(3, -1), mnuDuplicateNode_Click, nullptr, kSelectNode},
      {"duplicate node, beyond 32 bits", farNode, mnuDuplicateNode_Click, nullptr, kRange},
      {"duplicate object, link only", select(-1, 1), mnuDuplicateObject_Click, nullptr, kSelectNode},
      {"duplicate object, stale node", select(7, -1), mnuDuplicateObject_Click, nullptr, kSelectNode},
      {"duplicate object, beyond 32 bits",
       [](Kelvane& app) {
         // The selected node 1 is well within range; node 2, reached through link 1, is the one
         // whose copy would not fit. The whole object has to be checked before anything is added.
         app.model.Nodes[2].Y = 2147483500;
         app.sel.iSel = 1;
       },
       mnuDuplicateObject_Click, nullptr, kRange},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    c.setUp(app);
    // Full copies taken after setUp, so the values a case planted itself do not count as changes.
    const Model before = app.model;
    const Selection selected = app.sel;
    const int beeps = dialogs.beeps;
    dialogs.inputAsked.clear();
    if (c.answer) dialogs.inputs.push_back(c.answer);
    c.command(app);
    EXPECT_EQ(dialogs.beeps, beeps + 1);
    EXPECT_EQ(Panel(5), c.message);
    EXPECT_EQ(dialogs.inputAsked.size(), c.answer ? 1u : 0u);
    EXPECT_EQ(app.model.Nodes.size(), before.Nodes.size());
    EXPECT_EQ(app.model.Links.size(), before.Links.size());
    // The object duplicate marks the object before it looks at the copy.
    for (size_t i = 0; i < before.Nodes.size(); ++i) {
      // Taking Res3 from the earlier copy leaves that one field out of the comparison; every other
      // difference still fails.
      NodeRecord n = app.model.Nodes[i];
      n.Res3 = before.Nodes[i].Res3;
      EXPECT_EQ(n, before.Nodes[i]) << i;
    }
    for (size_t j = 0; j < before.Links.size(); ++j) {
      LinkRecord l = app.model.Links[j];
      l.Res3 = before.Links[j].Res3;
      EXPECT_EQ(l, before.Links[j]) << j;
    }
    EXPECT_EQ(app.sel.iSel, selected.iSel);
    EXPECT_EQ(app.sel.iSelLink, selected.iSelLink);
    // No drawing call was recorded, so a refusal does not redraw.
    EXPECT_TRUE(calls.empty());
    Fresh();
  }
}

// The first three answers do not have exactly two parts; the others do, but with a count or radius
// below 1. The count -3e20 lies far outside 32 bits and still ends silently like 0, instead of
// getting the message for too many nodes.
TEST_F(BuilderRefusals, RingsEndSilentlyOnAnAnswerWithoutTwoPartsOrBelowOne) {
  for (const char* answer : {"", "20", "20:1000:3", "0:500", "5:0", "-3e20:100"}) {
    SCOPED_TRACE(answer);
    app.sel.iSel = 1;
    dialogs.inputs.push_back(answer);
    mnuCreateConnectedNodeRing_Click(app);
    // Three nodes and two links are what the constructor built, so nothing was added.
    EXPECT_EQ(UBound(app.model.Nodes), 3);
    EXPECT_EQ(UBound(app.model.Links), 2);
    EXPECT_EQ(app.sel.iSel, 1);
  }
  EXPECT_EQ(dialogs.beeps, 0);
  EXPECT_TRUE(Panel(5).empty());
  EXPECT_TRUE(calls.empty());
  // The last answer with two parts stays as the next default answer.
  EXPECT_EQ(app.world.StructureParm, "-3e20:100");
}

}  // namespace
}  // namespace kelvane::testing
