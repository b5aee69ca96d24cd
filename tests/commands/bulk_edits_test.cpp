/*
 * Runs the menu commands that edit nodes and links in bulk and checks the model, the text of panel
 * 5, the recorded drawing calls and the beeps. A table drives the simple commands through three
 * passes: the whole model, one object, and nothing selected. Separate tests cover the combined
 * resets, the removals, random sprites and typed values. All but the last test start from the
 * fixture's small model, whose unused slots show whether a command goes by slot or by object. Run
 * empties the list of calls before each command, while the beep count adds up until a test zeroes
 * it.
 */
#include <gmock/gmock.h>

#include <functional>
#include <limits>

#include "commands/links_menu.h"
#include "commands/menu_commands.h"
#include "editing/editing_fixture.h"
#include "fakes/fake_random.h"

namespace kelvane::testing {
namespace {

using ::testing::ElementsAre;

// Two objects (nodes 1-2 with link 1, nodes 3-4 with link 2), an unused node
// slot 5 and an unused link slot 3, with the phase angle manager shown.
class BulkEdits : public EditingTest {
 protected:
  BulkEdits() {
    AddNode(1000, 1000);
    AddNode(2000, 1000);
    AddNode(1000, 3000);
    AddNode(2000, 3000);
    AddNode(500, 500, false);
    AddLink(1, 2);
    AddLink(3, 4);
    AddLink(3, 4, false);
    app.ui.menu.mnuDisplayAngleManager.Checked = true;
  }
  // Clearing first means that a check of the calls sees the last command only, also where a test
  // runs several in a row.
  void Run(const char* name) {
    calls.clear();
    MenuItemClick(app, name);
  }
  void ObjectOnly(bool on) { app.ui.menu.mnuApplyChanges.Checked = on; }
};

// One command of the table test. The function dirty must leave a record in a state that changed
// rejects, or the check of untouched slots could not tell them from edited ones. Both functions
// receive a node and a link but use only the one that the flag nodes names.
struct Row {
  const char* name;
  bool nodes;  // a node command, else a link command
  std::function<void(NodeRef, LinkRef)> dirty;
  std::function<bool(ConstNodeRef, ConstLinkRef)> changed;
  const char* all;
  const char* object;
  bool phaseManager;  // redrawn when shown
};

// The values written as dirty differ from the expected results. The doubling and halving rows
// start from 1.5, whose results 3 and 0.75 are exact in a float, so they can be compared with ==.
// Of the link rows, only mnuDoubleF expects no redraw of the phase manager.
const Row kRows[] = {
    {"mnuResetSprites", true, [](NodeRef n, LinkRef) { n.Sprite = "a.png", n.SpriteIndex = 1; },
     [](ConstNodeRef n, ConstLinkRef) { return n.Sprite == "<none>" && n.SpriteIndex == 0; },
     "All node sprites reset to <none>!", "Object node sprites reset to <none>!", false},
    {"mnuUnlockAll", true, [](NodeRef n, LinkRef) { n.Locked = true; },
     [](ConstNodeRef n, ConstLinkRef) { return !n.Locked; }, "All nodes unlocked!",
     "Object nodes unlocked!", false},
    {"mnuResetMass", true, [](NodeRef n, LinkRef) { n.Mass = 3; },
     [](ConstNodeRef n, ConstLinkRef) { return n.Mass == 1; }, "All node masses reset to 1!",
     "Object nodes masses reset to 1!", false},
    {"mnuResetGravity", true, [](NodeRef n, LinkRef) { n.Gravity = 3; },
     [](ConstNodeRef n, ConstLinkRef) { return n.Gravity == 1; },
     "All node gravitational forces reset to 1!", "Object node gravitational forces reset to 1!", false},
    {"mnuResetRotationalForces", true, [](NodeRef n, LinkRef) { n.Rotate = 3; },
     [](ConstNodeRef n, ConstLinkRef) { return n.Rotate == 0; }, "All node rotational forces reset to 0!",
     "Object node rotational forces reset to 0!", false},
    {"mnuResetInitial", true, [](NodeRef n, LinkRef) { n.Vxo = 3, n.Vyo = 4; },
     [](ConstNodeRef n, ConstLinkRef) { return n.Vxo == 0 && n.Vyo == 0; },
     "All node initial velocities reset to 0!", "Object node initial velocities reset to 0!", false},
    {"mnuResetVelocity", true, [](NodeRef n, LinkRef) { n.Vx = 3, n.Vy = 4; },
     [](ConstNodeRef n, ConstLinkRef) { return n.Vx == 0 && n.Vy == 0; },
     "All node velocities reset to 0!", "Object node velocities reset to 0!", false},
    {"mnuLockAll", true, [](NodeRef n, LinkRef) { n.Locked = false; },
     [](ConstNodeRef n, ConstLinkRef) { return n.Locked; }, "All nodes locked!", "Object nodes locked!",
     false},
    {"mnuClearAnimators", false, [](NodeRef, LinkRef l) { l.Animator = true; },
     [](ConstNodeRef, ConstLinkRef l) { return !l.Animator; }, "All link animators reset!",
     "Object link animators reset!", true},
    {"mnuResetK", false, [](NodeRef, LinkRef l) { l.k = 9; },
     [](ConstNodeRef, ConstLinkRef l) { return l.k == 2.5f; }, "All link k's reset to 2.5 !",
     "Object link k's reset to 2.5 !", true},
    {"mnuResetAngle", false, [](NodeRef, LinkRef l) { l.Angle = 90; },
     [](ConstNodeRef, ConstLinkRef l) { return l.Angle == 0; }, "All link phase angles set to 0!",
     "Object link phase angles set to 0!", true},
    {"mnuResetForce", false, [](NodeRef, LinkRef l) { l.Force = 9; },
     [](ConstNodeRef, ConstLinkRef l) { return l.Force == 0.3f; },
     "All link animator forces reset to 0.3 !", "Object link animator forces reset to 0.3 !", true},
    {"mnuResetBarriers", false, [](NodeRef, LinkRef l) { l.Barrier = true; },
     [](ConstNodeRef, ConstLinkRef l) { return !l.Barrier; }, "All link barriers reset!",
     "Object link barriers reset!", true},
    {"mnuDoubleK", false, [](NodeRef, LinkRef l) { l.k = 1.5f; },
     [](ConstNodeRef, ConstLinkRef l) { return l.k == 3; }, "All link k's doubled!",
     "Object link k's doubled!", true},
    {"mnuHalfK", false, [](NodeRef, LinkRef l) { l.k = 1.5f; },
     [](ConstNodeRef, ConstLinkRef l) { return l.k == 0.75f; }, "All link k's halved!",
     "Object link k's halved!", true},
    {"mnuDoubleF", false, [](NodeRef, LinkRef l) { l.Force = 1.5f; },
     [](ConstNodeRef, ConstLinkRef l) { return l.Force == 3; }, "All link animator forces doubled!",
     "Object link animator forces doubled!", false},
    {"mnuHalveF", false, [](NodeRef, LinkRef l) { l.Force = 1.5f; },
     [](ConstNodeRef, ConstLinkRef l) { return l.Force == 0.75f; }, "All link animator forces halved!",
     "Object link animator forces halved!", true},
};

TEST_F(BulkEdits, EachCommandChangesEverySlotTheObjectOrNothing) {
  // These defaults must agree with the 2.5 and 0.3 that the rows for mnuResetK and mnuResetForce
  // expect, in the values as well as in the messages.
  app.world.DefaultLinkK = 2.5f;
  app.world.DefaultLinkForce = 0.3f;
  // These two fill the parameter that a row ignores. The loops below also hand the row's own kind
  // of scratch record to dirty, which does not matter, since changed is then given the real slot
  // instead.
  NodeRecord cleanNode;
  LinkRecord cleanLink;
  for (const Row& row : kRows) {
    SCOPED_TRACE(row.name);
    // The loops run over the whole tables, slot 0 and unused slots included, so that a slot a
    // command skips is seen to keep its dirty value.
    auto dirtyAll = [&] {
      for (NodeRef n : app.model.Nodes) row.dirty(n, cleanLink);
      for (LinkRef l : app.model.Links) row.dirty(cleanNode, l);
    };
    // Whether slot i of the command's table was changed.
    auto changed = [&](int i) {
      return row.nodes ? row.changed(Node(i), cleanLink) : row.changed(cleanNode, Link(i));
    };
    // The order counts: the phase manager is drawn before the scene. It appears at all because the
    // fixture checked its menu item.
    const std::vector<std::string> redraws =
        row.phaseManager ? std::vector<std::string>{"DrawPhaseManager(0)", "DisplayScene(-1,-1)"}
                         : std::vector<std::string>{"DisplayScene(-1,-1)"};

    // Unchecked: every slot from 1, used or not; slot 0 never.
    ObjectOnly(false);
    app.sel.iSel = -1;
    dirtyAll();
    Run(row.name);
    // The highest slot of each table, which in both cases is the unused one.
    const int last = row.nodes ? 5 : 3;
    for (int i = 1; i <= last; ++i) EXPECT_TRUE(changed(i)) << i;
    EXPECT_FALSE(changed(0));
    EXPECT_EQ(Panel(5), row.all);
    EXPECT_EQ(calls, redraws);

    // Checked with a link of the second object selected: that object only,
    // and the link's first node is selected afterwards.
    ObjectOnly(true);
    // Link 2 joins nodes 3 and 4, so the object is reached through a link while no node was
    // selected beforehand.
    app.sel.iSelLink = 2;
    dirtyAll();
    Run(row.name);
    EXPECT_EQ(app.sel.iSel, 3);
    if (row.nodes) {
      // Slot 5 was edited in the first pass but stays dirty here: an unused node belongs to no
      // object.
      EXPECT_THAT((std::vector<bool>{changed(1), changed(2), changed(3), changed(4), changed(5)}),
                  ElementsAre(false, false, true, true, false));
    } else {
      // Link slot 3 names the same nodes 3 and 4 as link 2, yet it stays as it was because it is
      // unused.
      EXPECT_THAT((std::vector<bool>{changed(1), changed(2), changed(3)}), ElementsAre(false, true, false));
    }
    EXPECT_EQ(Panel(5), row.object);

    // Checked without a selection: nothing, the refusal and one beep.
    app.sel.iSel = app.sel.iSelLink = -1;
    // Dirtied once more, so that a command that edits in spite of its refusal would be noticed.
    dirtyAll();
    // Zeroed for each row, as the same fixture serves the whole table and the count would
    // otherwise grow from row to row.
    dialogs.beeps = 0;
    Run(row.name);
    for (int i = 1; i <= last; ++i) EXPECT_FALSE(changed(i)) << i;
    EXPECT_EQ(Panel(5), "Select a node to execute this command!");
    EXPECT_EQ(dialogs.beeps, 1);
    // A refused command still redraws just as a successful one does.
    EXPECT_EQ(calls, redraws);
  }
}

// The object pass has to come first, since the pass over the whole model wipes the sevens that the
// first check looks for. Unused node 5 loses its forces too.
TEST_F(BulkEdits, VelocitiesOfTheWholeModelLoseTheirForcesAnObjectKeepsThem) {
  for (NodeRef n : app.model.Nodes) n.Fx = n.Fy = 7;
  ObjectOnly(true);
  app.sel.iSel = 1;
  Run("mnuResetVelocity");
  EXPECT_EQ(Node(1).Fx, 7);
  ObjectOnly(false);
  Run("mnuResetVelocity");
  EXPECT_EQ(Node(1).Fx, 0);
  EXPECT_EQ(Node(5).Fy, 0);
}

// With nothing selected, each single reset refuses with a beep and the combined command adds one
// of its own: 7 + 1 = 8 for the nodes, then 5 + 1 = 6 for the links, which brings the running
// count to 14. In the second half every reset succeeds, and the closing message replaces those of
// the single resets.
TEST_F(BulkEdits, TheResetsOfAllPropertiesRunInFullAndReportOnceMore) {
  ObjectOnly(true);
  Run("mnuResetAllNodes");
  EXPECT_EQ(dialogs.beeps, 8);
  EXPECT_EQ(Panel(5), "Select a node to execute this command!");
  Run("mnuResetAllLinks");
  EXPECT_EQ(dialogs.beeps, 14);

  ObjectOnly(false);
  for (NodeRef n : app.model.Nodes) n.Locked = true, n.Mass = 4, n.Vxo = 2;
  for (LinkRef l : app.model.Links) l.Animator = true, l.Angle = 45;
  Run("mnuResetAllNodes");
  EXPECT_FALSE(Node(4).Locked);
  EXPECT_EQ(Node(4).Mass, 1);
  EXPECT_EQ(Node(4).Vxo, 0);
  EXPECT_EQ(Panel(5), "All node properties reset!");
  EXPECT_EQ(calls.size(), 7u);  // one redraw per reset, none of its own
  Run("mnuResetAllLinks");
  // Slot 3 is the unused link, so the combined command reaches unused slots as the single ones do.
  EXPECT_FALSE(Link(3).Animator);
  EXPECT_EQ(Link(3).Angle, 0);
  EXPECT_EQ(Panel(5), "All link properties reset!");
  EXPECT_EQ(calls.size(), 10u);  // the phase angle manager and the scene, five times
}

TEST_F(BulkEdits, RemovingNodesTakesTheirLinksAndClearsTheSelection) {
  ObjectOnly(true);
  app.sel.iSel = 1;
  // Link 2 belongs to the object that survives, yet the hover index is cleared all the same.
  app.sel.iOverLink = 2;
  Run("mnuRemoveNodes");
  EXPECT_FALSE(Node(1).Used);
  EXPECT_FALSE(Node(2).Used);
  EXPECT_FALSE(Link(1).Used);
  EXPECT_TRUE(Node(3).Used);
  EXPECT_TRUE(Link(2).Used);
  EXPECT_EQ(Panel(5), "Object nodes removed!");
  EXPECT_EQ(app.sel.iSel, -1);
  EXPECT_EQ(app.sel.iOverLink, -1);
  EXPECT_THAT(calls, ElementsAre("DrawPhaseManager(0)", "DisplayScene(-1,-1)"));

  // A refusal still clears the selection and redraws.
  app.sel.iOverNode = 3;
  // The first removal left nothing selected, which is what makes this one refuse.
  Run("mnuRemoveNodes");
  EXPECT_TRUE(Node(3).Used);
  EXPECT_EQ(Panel(5), "Select a node to execute this command!");
  EXPECT_EQ(app.sel.iOverNode, -1);
  EXPECT_THAT(calls, ElementsAre("DrawPhaseManager(0)", "DisplayScene(-1,-1)"));

  // Nodes 3 and 4 and link 2 are still in use at this point, so the removal of everything has
  // something to remove.
  ObjectOnly(false);
  Run("mnuRemoveNodes");
  EXPECT_FALSE(Node(4).Used);
  EXPECT_FALSE(Link(2).Used);
  EXPECT_EQ(Panel(5), "All nodes removed!");
}

// Unlike the removal of nodes, this one leaves a node selected: only the link indexes go back to
// -1.
TEST_F(BulkEdits, RemovingLinksKeepsTheirNodes) {
  ObjectOnly(true);
  app.sel.iSelLink = 1;
  app.sel.iOverLink = 1;
  Run("mnuRemoveLinks");
  EXPECT_FALSE(Link(1).Used);
  EXPECT_TRUE(Link(2).Used);
  EXPECT_TRUE(Node(1).Used);
  EXPECT_EQ(Panel(5), "Object links removed!");
  EXPECT_EQ(app.sel.iSelLink, -1);
  EXPECT_EQ(app.sel.iOverLink, -1);
  EXPECT_EQ(app.sel.iSel, 1);  // the marking selected the link's first node
}

// Links 1 and 2 hold nodes 1 to 4. Node 6 has no link, and node 7 only the unused link 4, so both
// are free. Link 5 is in use but its ends 999 and -5 lie outside the table; the command has to
// pass over them without marking a node.
TEST_F(BulkEdits, FreeNodesAreThoseNoUsedLinkTouches) {
  AddNode(4000, 1000);          // 6: no link at all
  AddNode(5000, 1000);          // 7: only an unused link
  AddLink(7, 1, false);
  AddLink(999, -5);             // a damaged end names no slot
  // Nothing is selected, so a command that did read the option would refuse with a beep, and the
  // checks of panel and beeps below would fail.
  ObjectOnly(true);             // the option is not read
  Run("mnuRemoveFreeNodes");
  EXPECT_THAT((std::vector<bool>{Node(1).Used, Node(2).Used, Node(3).Used, Node(4).Used, Node(6).Used, Node(7).Used}),
              ElementsAre(true, true, true, true, false, false));
  // Res3 is true for a node that no used link touches, even in a slot that was unused from the
  // start.
  EXPECT_TRUE(Node(5).Res3);  // the marks stay as the command left them
  EXPECT_FALSE(Node(1).Res3);
  EXPECT_EQ(Panel(5), "All free nodes removed!");
  EXPECT_EQ(dialogs.beeps, 0);
  EXPECT_THAT(calls, ElementsAre("DrawPhaseManager(0)", "DisplayScene(-1,-1)"));
}

// With three files the expected indexes follow 1 + floor(3r), capped at 3: 0.0 gives 1, 0.5 gives
// 2, 0.25 gives 1 and 0.75 gives 3. The third number rounds to 1.0 as a float and would give 4,
// one past the list, without the cap.
TEST_F(BulkEdits, RandomSpritesNeverChooseNoneNorPassTheList) {
  FakeRandom random({0.0, 0.5, 0.99999999, 0.25, 0.75});  // 0.99999999 becomes 1.0 as a single
  app.platform.random = &random;
  app.ui.lstSprites.Items = {"<none>"};
  Run("mnuRandomNodes");
  EXPECT_TRUE(calls.empty());  // no sprite files: nothing at all
  EXPECT_EQ(random.reseeds, 0);

  app.ui.lstSprites.Items = {"<none>", "a.png", "b.png", "c.png"};
  // Checked with nothing selected, and still all five slots get a sprite: this command does not go
  // by the option either.
  ObjectOnly(true);
  Run("mnuRandomNodes");
  EXPECT_EQ(random.reseeds, 1);
  EXPECT_THAT((std::vector<int32_t>{Node(1).SpriteIndex, Node(2).SpriteIndex, Node(3).SpriteIndex,
                                    Node(4).SpriteIndex, Node(5).SpriteIndex}),
              ElementsAre(1, 2, 3, 1, 3));
  EXPECT_EQ(std::string(Node(2).Sprite), "b.png");
  EXPECT_EQ(std::string(Node(0).Sprite), "");
  EXPECT_THAT(calls, ElementsAre("DisplayScene(-1,-1)"));
}

TEST_F(BulkEdits, SpecificValuesAskFirstAndReportTheNumberTyped) {
  app.DecimalSeparator = ',';
  app.world.DefaultLinkK = 2.5f;
  // Each run takes the next answer, so the order of this list is the order of the three runs.
  dialogs.inputs = {"1,23456789012345678", "", "1e39"};
  Run("mnuSetLinkK");
  ASSERT_EQ(dialogs.inputAsked.size(), 1u);
  EXPECT_EQ(dialogs.inputAsked[0].prompt, "Enter value for link k's:");
  EXPECT_EQ(dialogs.inputAsked[0].title, "Set All Link k's");
  EXPECT_EQ(dialogs.inputAsked[0].defaultText, "2,5");
  // The link holds the typed number rounded to a float, while the message below shows it with 15
  // significant digits and the decimal comma.
  EXPECT_EQ(Link(3).k, 1.2345679f);
  EXPECT_EQ(Panel(5), "All link k's set to 1,23456789012346 !");
  // An empty answer and one beyond the float range end the command.
  Panel(5).clear();
  // The empty answer comes first, then 1e39, which exceeds the largest float of about 3.4e38. Both
  // must leave the value of the first run in place.
  Run("mnuSetLinkK");
  Run("mnuSetLinkK");
  EXPECT_EQ(Link(3).k, 1.2345679f);
  EXPECT_TRUE(calls.empty());
  EXPECT_EQ(Panel(5), "");

  // With the option checked and nothing selected the dialog still comes first.
  app.DecimalSeparator = '.';
  ObjectOnly(true);
  app.world.DefaultLinkForce = 0.2f;
  dialogs.inputs = {"7"};
  Run("mnuSetLinkF");
  EXPECT_EQ(dialogs.inputAsked.back().title, "Set All link f's");
  EXPECT_EQ(dialogs.inputAsked.back().defaultText, "0.2");
  // The typed 7 was asked for but not stored, because the refusal comes after the dialog.
  EXPECT_EQ(Link(1).Force, 0.2f);
  EXPECT_EQ(Panel(5), "Select a node to execute this command!");
  EXPECT_EQ(dialogs.beeps, 1);
}

// Twice the largest float would overflow, so it stays at the maximum. Likewise -max / 1.5 doubled
// is about -1.33 max and stops at -max. An input that is already infinite passes through
// unchanged.
TEST(Doubling, KeepsTheLargestFiniteValueInsteadOfAnInfinity) {
  const float max = std::numeric_limits<float>::max();
  EXPECT_EQ(Doubled(1.5f), 3.0f);
  EXPECT_EQ(Doubled(max), max);
  EXPECT_EQ(Doubled(-max / 1.5f), -max);
  EXPECT_TRUE(std::isinf(Doubled(std::numeric_limits<float>::infinity())));
}

}  // namespace
}  // namespace kelvane::testing
