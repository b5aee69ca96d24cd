/*
 * Checks the menu commands that ask for "nodes:radius" and build a ring of nodes around the
 * selected node, and the reader of that answer. A command appends its nodes, then, depending on
 * the variant, links between neighbours and spokes, and redraws. It leaves its last new node
 * selected, so a test that builds again around the centre must first set iSel back. The expected
 * slot numbers rest on the three nodes and one link that the fixture makes beforehand. The last
 * test calls ReadRingAnswer directly, without a model.
 */
#include "editing/ring_builders.h"

#include <gmock/gmock.h>

#include <cmath>

#include "app/new_items.h"
#include "editing/editing_fixture.h"
#include "editing/ring_answer.h"
#include "fakes/fake_random.h"

namespace kelvane::testing {
namespace {

using ::testing::ElementsAre;

class RingBuilders : public EditingTest {
 protected:
  // A centre node at (5000, 2000), slot 1; a link elsewhere, so that the
  // new links do not start at slot 1.
  RingBuilders() {
    centre = AddNode(5000, 2000);
    AddNode(9000, 500);
    AddNode(9500, 500);
    AddLink(2, 3);
    app.sel.iSel = centre;
    // Both link selections start out set, so that a test can see a command reset them to -1.
    app.sel.iSelLink = 1;
    app.sel.iOverLink = 1;
  }
  void Build(void (*command)(Kelvane&), const std::string& answer) {
    // The command asks for its input while it runs, so the reply must be queued before the call.
    dialogs.inputs.push_back(answer);
    command(app);
  }
  // RestLength is not compared here because it depends on the ring's geometry; callers check it
  // themselves.
  void ExpectLink(int32_t j, int32_t n1, int32_t n2, float k, float force, bool animator, float angle) {
    SCOPED_TRACE(j);
    EXPECT_TRUE(Link(j).Used);
    EXPECT_EQ(Link(j).N1, n1);
    EXPECT_EQ(Link(j).N2, n2);
    EXPECT_EQ(Link(j).k, k);
    EXPECT_EQ(Link(j).Force, force);
    EXPECT_EQ(Link(j).Animator, animator);
    EXPECT_EQ(Link(j).Angle, angle);
    EXPECT_FALSE(Link(j).Barrier);
    EXPECT_FALSE(Link(j).Res3);
  }
  int32_t centre;
};

TEST_F(RingBuilders, NodesLieOnTheRingOfTheConstant6283) {
  app.world.NodeColor = 0x123456;
  Build(mnuCreateNodeRing_Click, "4:100000");
  ASSERT_EQ(UBound(app.model.Nodes), 7);
  EXPECT_EQ(UBound(app.model.Links), 1);
  // step = single(6.283 / 4); sine with x, cosine with y: below, right, above, left.
  const int32_t expected[4][2] = {{5000, 102000}, {105000, 2005}, {5009, -98000}, {-95000, 1986}};
  // The large radius makes the gap between 6.283 and a full turn visible. At k = 2 the angle is
  // 3.1415, whose sine is about 0.0000927, so x is 5000 + 9.27, stored as 5009. At radius 1000 the
  // same error would vanish in rounding.
  for (int k = 0; k < 4; ++k) {
    SCOPED_TRACE(k);
    ConstNodeRef n = Node(4 + k);
    EXPECT_EQ(n.X, expected[k][0]);
    EXPECT_EQ(n.Y, expected[k][1]);
    // Comparing whole records shows that a ring node gets the same defaults as any node NewNode
    // makes at that position.
    NodeRecord fresh = NewNode(app, n.X, n.Y);
    EXPECT_EQ(n, fresh);
    EXPECT_EQ(n.color, 0x123456);
  }
  EXPECT_EQ(app.sel.iSel, 7);
  EXPECT_EQ(app.sel.iOverNode, 7);
  EXPECT_EQ(app.sel.iSelLink, -1);
  EXPECT_EQ(app.sel.iOverLink, -1);
  EXPECT_EQ(Panel(5), "Node ring created (4 : 100000)");
  EXPECT_THAT(calls, ElementsAre("DisplayScene(-1,-1)"));
  ASSERT_EQ(dialogs.inputAsked.size(), 1u);
  EXPECT_EQ(dialogs.inputAsked[0].prompt, "Enter parameters (nodes:radius):");
  EXPECT_EQ(dialogs.inputAsked[0].title, "Create Node Ring");
  EXPECT_EQ(dialogs.inputAsked[0].defaultText, "20:1000");
  EXPECT_EQ(app.world.StructureParm, "4:100000");
}

TEST_F(RingBuilders, ConnectedRingWithPhasedSpokes) {
  app.world.DefaultLinkK = 7;
  app.world.DefaultLinkForce = 0.3f;
  app.ui.menu.mnuDisplayAngleManager.Checked = true;
  app.run.AnimationTime = 1.5f;
  Build(mnuCreateConnectedNodeRingWithSpokes_Click, "4:1000");
  ASSERT_EQ(UBound(app.model.Nodes), 7);
  ASSERT_EQ(UBound(app.model.Links), 9);
  // Ring links 4-5, 5-6, 6-7, then the closing 4-7, all of length 1000 * sqrt(2).
  ExpectLink(2, 4, 5, 7, 0.3f, false, 0);
  ExpectLink(3, 5, 6, 7, 0.3f, false, 0);
  ExpectLink(4, 6, 7, 7, 0.3f, false, 0);
  // The closing link starts at the first ring node, not the last, so its lower slot is in N1.
  ExpectLink(5, 4, 7, 7, 0.3f, false, 0);
  for (int32_t j = 2; j <= 5; ++j) {
    // The corners round to whole twips exactly 1000 from the centre on each axis, so the length is
    // sqrt(1000² + 1000²) and can be compared exactly.
    EXPECT_EQ(Link(j).RestLength, static_cast<float>(std::sqrt(2e6))) << j;
    EXPECT_EQ(Link(j).CurrentLength, Link(j).RestLength) << j;
  }
  // Spokes from the centre with their own k and force, phases 360 / n apart.
  for (int32_t j = 1; j <= 4; ++j) {
    // k 2 and force 0.2 differ from the defaults 7 and 0.3 set above, which reach the ring links
    // only. The phases are 0, 90, 180 and 270.
    ExpectLink(5 + j, centre, 3 + j, 2.0f, 0.2f, true, 90.0f * (j - 1));
    EXPECT_EQ(Link(5 + j).RestLength, 1000.0f);
  }
  EXPECT_EQ(Panel(5), "Connected node ring with spokes created (4 : 1000)");
  EXPECT_EQ(dialogs.inputAsked[0].title, "Create Connected Node Ring With Spokes");
  EXPECT_THAT(calls, ElementsAre("DrawPhaseManager(1.5)", "DisplayScene(-1,-1)"));
}

TEST_F(RingBuilders, DefaultAnswerOnEveryVariant) {
  struct Case {
    void (*command)(Kelvane&);
    const char* title;
    int32_t links;  // added
    const char* message;
  };
  const Case cases[] = {
      {mnuCreateConnectedNodeRing_Click, "Create Connected Node Ring", 20,
       "Connected node ring created (20 : 1000)"},
      {mnuCreateConnectedNodeRingWithSpokesNo_Click, "Create Connected Node Ring With Spokes", 40,
       "Connected node ring with spokes created (20 : 1000)"},
      {mnuCreateConnectedNodeRingWithSpokes_Click, "Create Connected Node Ring With Spokes", 40,
       "Connected node ring with spokes created (20 : 1000)"},
      {mnuCreateConnectedNodeRingWithLongSpokes_Click, "Create Connected Node Ring With Spokes", 30,
       "Connected node ring with spokes created (20 : 1000)"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.title);
    // Slot 0 counts in the size, so these sizes keep nodes 1 to 3 and link 1. Each case thus
    // starts from the fixture's model, with the centre selected again.
    app.model.Nodes.resize(4);
    app.model.Links.resize(2);
    app.sel.iSel = centre;
    dialogs.inputAsked.clear();
    Build(c.command, "20:1000");
    EXPECT_EQ(dialogs.inputAsked.at(0).title, c.title);
    EXPECT_EQ(UBound(app.model.Nodes), 23);
    // Twenty ring links, plus twenty spokes from the centre or ten long ones across the ring, give
    // the 20, 40 and 30 in the table.
    EXPECT_EQ(UBound(app.model.Links), 1 + c.links);
    EXPECT_EQ(Panel(5), c.message);
    for (int32_t i = 4; i <= 23; ++i) {
      const double d = std::hypot(Node(i).X - 5000.0, Node(i).Y - 2000.0);
      // Rounding each coordinate to a whole twip moves a node by at most about 0.71, well within
      // this tolerance.
      EXPECT_NEAR(d, 1000, 1.5) << i;
    }
  }
  // Plain spokes: not animators, Angle 0.
  app.model.Nodes.resize(4);
  app.model.Links.resize(2);
  app.sel.iSel = centre;
  Build(mnuCreateConnectedNodeRingWithSpokesNo_Click, "20:1000");
  // Ring links fill slots 2 to 21, so spoke j is in slot 21 + j and ends at ring node 3 + j.
  for (int32_t j = 1; j <= 20; ++j) ExpectLink(21 + j, centre, 3 + j, 2.0f, 0.2f, false, 0);
  // Phased spokes run 0, 18 .. 342; long spokes join j to j + 10 with phases 0, 36 .. 324.
  app.model.Nodes.resize(4);
  app.model.Links.resize(2);
  app.sel.iSel = centre;
  Build(mnuCreateConnectedNodeRingWithSpokes_Click, "20:1000");
  for (int32_t j = 1; j <= 20; ++j) EXPECT_EQ(Link(21 + j).Angle, 18.0f * (j - 1)) << j;
  app.model.Nodes.resize(4);
  app.model.Links.resize(2);
  app.sel.iSel = centre;
  Build(mnuCreateConnectedNodeRingWithLongSpokes_Click, "20:1000");
  for (int32_t j = 1; j <= 10; ++j) {
    // Each long spoke joins opposite nodes, 4 to 14 up to 13 to 23. Ten spokes share the full
    // circle, hence steps of 36 degrees rather than 18.
    ExpectLink(21 + j, 3 + j, 13 + j, 5, 0.2f, true, 36.0f * (j - 1));
    EXPECT_NEAR(Link(21 + j).RestLength, 2000.0f, 2) << j;
  }
}

TEST_F(RingBuilders, LongSpokesOfAnOddRingNeverPassTheRing) {
  // n = 7 after L1 = 8: the count is nearest(8 + 3.5) - 8 = 4, and the far
  // ends nearest(N1 + 3.5) for N1 = 4 .. 7 are 8, 8, 10 and 10; ring nodes
  // are slots 4 .. 10 here, so all four are made.
  Build(mnuCreateConnectedNodeRingWithLongSpokes_Click, "7:1000");
  // One link from the fixture, seven in the ring and four long spokes make 12. Ties go to the even
  // number, which is why N1 = 4 (7.5) and N1 = 5 (8.5) share far end 8.
  ASSERT_EQ(UBound(app.model.Links), 12);
  ExpectLink(9, 4, 8, 5, 0.2f, true, 0);
  ExpectLink(10, 5, 8, 5, 0.2f, true, static_cast<float>(2 * (360.0 / 7)));
  ExpectLink(11, 6, 10, 5, 0.2f, true, static_cast<float>(2 * (360.0 / 7 * 2)));
  ExpectLink(12, 7, 10, 5, 0.2f, true, static_cast<float>(2 * (360.0 / 7 * 3)));
  // One node more before the ring: ring nodes 5 .. 11, far ends 8, 10, 10
  // and 12, one past the ring; that slot stays empty.
  app.model.Nodes.resize(5);
  // Node 4 of the first ring stays as the extra node, which moves the new ring up by one slot.
  app.model.Links.resize(2);
  app.sel.iSel = centre;
  Build(mnuCreateConnectedNodeRingWithLongSpokes_Click, "7:1000");
  ASSERT_EQ(UBound(app.model.Nodes), 11);
  ASSERT_EQ(UBound(app.model.Links), 12);
  EXPECT_EQ(Link(11).N2, 10);
  // The table still grows to 12, but the last record keeps its default values and so counts as
  // unused, which the loop below relies on.
  EXPECT_EQ(Link(12), LinkRecord{});
  for (int32_t j = 1; j <= 12; ++j)
    if (Link(j).Used) {
      EXPECT_LE(Link(j).N2, 11) << j;
    }
}

TEST_F(RingBuilders, SmallRingsAndSnapping) {
  // One node: r below the centre, a ring link to itself of length 0, one spoke.
  Build(mnuCreateConnectedNodeRingWithSpokes_Click, "1:300");
  ASSERT_EQ(UBound(app.model.Nodes), 4);
  EXPECT_EQ(Node(4).X, 5000);
  EXPECT_EQ(Node(4).Y, 2300);
  ExpectLink(2, 4, 4, 5, 0.2f, false, 0);
  EXPECT_EQ(Link(2).RestLength, 0.0f);
  ExpectLink(3, centre, 4, 2.0f, 0.2f, true, 0);
  // With "snap" down each coordinate is snapped on its own (grid 250).
  SetButton("snap", true);
  // The first build selected node 4, so the centre is chosen again; the new ring then starts at
  // slot 5.
  app.sel.iSel = centre;
  Build(mnuCreateNodeRing_Click, "4:200");
  // Unsnapped, the nodes lie 200 from the centre. On the 250 grid y 2200 goes to 2250 and 1800 to
  // 1750, while x 5200 goes to 5250 and 4800 to 4750.
  const int32_t expected[4][2] = {{5000, 2250}, {5250, 2000}, {5000, 1750}, {4750, 2000}};
  for (int k = 0; k < 4; ++k) {
    EXPECT_EQ(Node(5 + k).X, expected[k][0]) << k;
    EXPECT_EQ(Node(5 + k).Y, expected[k][1]) << k;
  }
}

TEST_F(RingBuilders, RandomColoursArePickedPerNode) {
  FakeRandom random({0.0, 0.5, 0.25, 0.75, 0.125, 0.375});
  app.platform.random = &random;
  app.ui.menu.mnuUseRandom.Checked = true;
  Build(mnuCreateNodeRing_Click, "2:1000");
  // Three draws make one colour, lowest byte first, each scaled by 256: 0.0, 0.5 and 0.25 give 0,
  // 128 and 64. The second node takes the next three.
  EXPECT_EQ(Node(4).color, 0 + 256 * 128 + 65536 * 64);
  EXPECT_EQ(Node(5).color, 192 + 256 * 32 + 65536 * 96);
  EXPECT_EQ(random.reseeds, 2);
}

// The default answer is the user's own earlier one, never a number the
// program wrote: "." is the decimal point whatever the locale.
TEST_F(RingBuilders, TheAnswerReadsAFullStopAsTheDecimalPointInACommaLocale) {
  app.DecimalSeparator = ',';
  Build(mnuCreateNodeRing_Click, "13,5:800");
  // Reading stops at the comma, so 13 nodes are built even though the locale's separator is a
  // comma. The answer is still stored as typed.
  EXPECT_EQ(UBound(app.model.Nodes), 3 + 13);
  EXPECT_EQ(app.world.StructureParm, "13,5:800");
  Build(mnuCreateNodeRing_Click, "2.5:800");
  // 2.5 is read in full and rounds to the even 2.
  EXPECT_EQ(UBound(app.model.Nodes), 3 + 13 + 2);
}

TEST(RingAnswer, ReadsEachPartLenientlyAndRoundsToEven) {
  struct Case {
    const char* answer;
    RingAnswer::Outcome outcome;
    int32_t n, r;
    const char* stored;  // StructureParm afterwards
  };
  const Case cases[] = {
      {"12.5:800", RingAnswer::Build, 12, 800, "12.5:800"},
      {"13.5:800", RingAnswer::Build, 14, 800, "13.5:800"},
      {" 20 : 1\t000", RingAnswer::Build, 20, 1000, " 20 : 1\t000"},
      {"&H10:1e3x", RingAnswer::Build, 16, 1000, "&H10:1e3x"},
      {"13,5:800,5", RingAnswer::Build, 13, 800, "13,5:800,5"},  // a comma ends the number
      {"0:500", RingAnswer::End, 0, 0, "0:500"},
      {"0.5:500", RingAnswer::End, 0, 0, "0.5:500"},
      {"abc:500", RingAnswer::End, 0, 0, "abc:500"},
      {"5:-1e300", RingAnswer::End, 0, 0, "5:-1e300"},
      {"20", RingAnswer::End, 0, 0, "old"},
      {"20:1000:3", RingAnswer::End, 0, 0, "old"},
      {"", RingAnswer::End, 0, 0, "old"},
      {"1000000:10", RingAnswer::Build, 1000000, 10, "1000000:10"},
      {"1000001:10", RingAnswer::Refuse, 0, 0, "1000001:10"},
      {"1e12:10", RingAnswer::Refuse, 0, 0, "1e12:10"},
      {"10:2147483647", RingAnswer::Build, 10, 2147483647, "10:2147483647"},
      {"10:2147483647.5", RingAnswer::Refuse, 0, 0, "10:2147483647.5"},
  };
  // Any answer with exactly two parts is stored, even when nothing is built; other answers leave
  // "old" in place. Ties round to even, so 12.5 gives 12, 13.5 gives 14 and 0.5 gives 0, which
  // ends the command. A million nodes is the largest count accepted, and 2147483647.5 is refused
  // because it rounds past the 32-bit range.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.answer);
    std::string parm = "old";
    const RingAnswer a = ReadRingAnswer(c.answer, parm);
    EXPECT_EQ(a.outcome, c.outcome);
    EXPECT_EQ(parm, c.stored);
    // n and r are compared only for Build; the zeros in the other rows are fillers.
    if (c.outcome == RingAnswer::Build) {
      EXPECT_EQ(a.n, c.n);
      EXPECT_EQ(a.r, c.r);
    }
    if (c.outcome == RingAnswer::Refuse) {
      // A refusal must carry a message, but its wording is left open here.
      EXPECT_FALSE(a.message.empty());
    }
  }
}

}  // namespace
}  // namespace kelvane::testing
