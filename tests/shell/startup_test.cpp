/*
 * Runs start-up and shut-down against a temporary folder, a settings store kept in memory and
 * fakes that record what they are asked to do. The store, the redraw, the read-out and the canvas
 * write to one shared log, so a test can check the order of steps as well as their results.
 * Project files are prepared by a separate Kelvane object before Form_Load reads them, and a later
 * run of the program is played by another Kelvane on the same folder. Several tests follow the
 * project "resume" from one close to the next start, including files that cannot be read.
 */
#include "shell/startup.h"

#include <gmock/gmock.h>

#include <filesystem>
#include <functional>
#include <limits>

#include "app/clock.h"
#include "app/kelvane.h"
#include "fakes/call_log.h"
#include "fakes/fake_sprite_pictures.h"
#include "fakes/model_builder.h"
#include "fakes/recording_dialogs.h"
#include "fakes/temp_folder.h"
#include "shell/about_window.h"
#include "shell/layout.h"
#include "shell/project_file.h"
#include "shell/project_list.h"

namespace kelvane::testing {
namespace {

namespace fs = std::filesystem;
using ::testing::ElementsAre;

// A settings store that tells when it is read and written: "Settings(get)"
// at the first key read, "Settings(save)" at the first key written.
class LoggingStore : public MemorySettingsStore {
 public:
  // Keeps only a reference, so the log must outlive the store.
  explicit LoggingStore(CallLog& log) : log_(log) {}
  std::optional<std::string> Get(const std::string& key) override {
    if (key == "MainLeft") log_.push_back("Settings(get)");
    return MemorySettingsStore::Get(key);
  }
  void Set(const std::string& key, const std::string& value) override {
    // onSave runs before the value is stored, so its text describes the program at the moment the
    // settings begin to be written.
    if (key == "UseDirectional") log_.push_back("Settings(save)" + (onSave ? onSave() : std::string()));
    MemorySettingsStore::Set(key, value);
  }
  std::function<std::string()> onSave;  // appends to the save's log line

 private:
  CallLog& log_;
};

class StartUp : public ::testing::Test {
 protected:
  // The project folder is made here because the tests write files into it directly, before any
  // start-up has run. The members are already built when this body runs, so folder.path() is
  // valid.
  StartUp() {
    app.ProgramFolder = folder.path();
    app.platform.settings = &store;
    app.platform.sprites = &sprites;
    app.platform.dialogs = &dialogs;
    app.redraw = &redraw;
    app.readout = &readout;
    app.ui.picS.canvas = &canvas;
    fs::create_directory(zoo());
  }
  fs::path zoo() const { return folder.path() / "zoo"; }
  fs::path File(const std::string& name) const { return folder.path() / name; }
  bool Exists(const std::string& name) const { return fs::exists(File(name)); }
  // A project with `nodes` nodes, saved by another run of the program.
  void Project(const std::string& name, int nodes, const std::function<void(Kelvane&)>& setUp = {}) {
    // A Kelvane of its own keeps the nodes and values out of the app under test, which can then
    // get them only by reading the file. setUp runs after the nodes are added and before the save.
    // A failed ASSERT_TRUE leaves this helper only; the calling test goes on.
    Kelvane maker;
    maker.ProgramFolder = folder.path();
    for (int i = 0; i < nodes; ++i) AddNode(maker, 1000 + 500 * i, 1000);
    if (setUp) setUp(maker);
    ASSERT_TRUE(SaveFile(maker, name));
  }

  TempFolder folder;
  // The order of the members matters: the log comes before the fakes that refer to it, and app
  // comes last, so it is destroyed first, while the folder, store and fakes it was given still
  // exist.
  CallLog calls;
  LoggingStore store{calls};
  FakeSpritePictures sprites;
  RecordingDialogs dialogs;
  LoggingRedraw redraw{calls};
  LoggingReadOut readout{calls};
  ClearLoggingCanvas canvas{calls};
  Kelvane app;
};

TEST_F(StartUp, RunsInItsOrder) {
  Project("resume", 3, [](Kelvane& m) { m.run.ProjectTitle = "Last time"; });
  store.values["AutoResume"] = "False";
  store.values["DisplayManager"] = "True";
  // Stands in front of Form_Resize to log the call. Whether vkupdate.dat exists at that moment
  // tells the layout made from the stored geometry apart from the later one made by showing the
  // window.
  app.ui.frmMain.Resize = [this] {
    calls.push_back(Exists("vkupdate.dat") ? "Resize, files written" : "Resize");
    Form_Resize(app);
  };
  Form_Load(app);
  EXPECT_THAT(calls, ElementsAre(
      // The stored geometry lays the window out before the check marks are loaded.
      "Settings(get)", "Resize", "DisplayScene(-1,-1)",
      "DisplayInitialNodeSettings(True)",
      // Showing the window lays it out again, by the loaded marks.
      "Resize, files written", "DrawPhaseManager(0)", "DisplayScene(-1,-1)",
      // The project list opens "resume"...
      "Cls", "ClearPath", "DisplayScene(-1,-1)", "DisplayScene(-1,-1)",
      // ...which is cleared again without "&AutoResume".
      "Cls", "ClearPath", "DisplayScene(-1,-1)",
      "DisplayScene(-1,-1)", "DrawPhaseManager(0)"));
  // Clearing takes away the three nodes but not the title, which shows that the project was really
  // read first.
  EXPECT_EQ(UsedNodes(app.model), 0);
  EXPECT_EQ(app.run.ProjectTitle, "Last time");
  EXPECT_TRUE(app.ui.frmMain.Visible);
}

TEST_F(StartUp, FirstRunWithAnEmptyStoreAndFolder) {
  Form_Load(app);
  const Controls& ui = app.ui;
  const FormWindow& w = ui.frmMain;
  // The stored default width 13500 is below the size limit, which prevails.
  EXPECT_THAT(std::vector<float>({w.Left, w.Top, w.Width, w.Height}), ElementsAre(1200, 1200, 14400, 5000));
  EXPECT_TRUE(w.Visible);
  EXPECT_EQ(ui.picS.Width, 14280);
  EXPECT_EQ(ui.picS.Height, 3100);
  EXPECT_EQ(ui.StatusBar1.Panel(5), "H: 3100     W: 14280");
  EXPECT_FALSE(ui.picPhase.Visible);
  EXPECT_FALSE(ui.Frame1.Visible);
  EXPECT_FALSE(ui.HScroll1.Visible);
  EXPECT_FALSE(ui.Timer1.Enabled);
  EXPECT_EQ(ui.Timer1.Interval, 20);
  EXPECT_FALSE(ui.timerFireWorks.Enabled);
  EXPECT_EQ(ui.timerFireWorks.Interval, 500);
  // The pick radius is the node radius plus 30, so 90 means a default node radius of 60.
  EXPECT_EQ(app.run.PickRadius, 90);
  EXPECT_EQ(app.run.TimeDirection, 1);
  EXPECT_EQ(app.run.RotationFactor, 1000.0f);
  EXPECT_EQ(app.run.PhaseGridStep, 22.5f);
  EXPECT_TRUE(ui.lstSaved.Items.empty());
  EXPECT_EQ(ui.lstSaved.Text, "no file found");
  EXPECT_EQ(ui.lstSaved.BackColor, 0xFFFFFF);
  EXPECT_THAT(ui.lstSprites.Items, ElementsAre("<none>"));
  EXPECT_EQ(ui.lstSprites.ListIndex, 0);
  // Entry 0 is there even without sprites; the thumbnails start at index 1. The scroll bar's
  // maximum is one less than the number of sprites, hence -1 here and 2 when three are listed.
  EXPECT_EQ(ui.imgSprite.size(), 1u);
  EXPECT_EQ(ui.HScroll1.Max, -1);
  EXPECT_FALSE(ui.menu.mnuDisplayPath.Checked);
  std::vector<std::string> tips;
  for (const char* key : {"gravity", "friction", "viscosity", "wind", "bounce", "interval", "rate", "speed"})
    tips.push_back(ui.Toolbar2.Find(key)->ToolTipText);
  EXPECT_THAT(tips, ElementsAre("Gravity: 1", "Friction: 0.2", "Viscosity: 0", "Wind: 0", "Bounce: 0.5",
                                "Interval: 20", "Rate: 20", "Animation: 0.1"));
}

TEST_F(StartUp, WithoutAutoResumeTheValuesOfResumeStayButNotItsNodes) {
  // Gravity is 2.5 here and 3 in the settings below, so the checks can tell which source a value
  // came from.
  Project("resume", 2, [](Kelvane& m) {
    m.run.ProjectTitle = "Swing";
    m.world.Gravity = 2.5f;
    m.ui.Timer1.Interval = 35;
    m.run.AnimationTime = 1.25f;
  });
  store.values["AutoResume"] = "False";
  store.values["Gravity"] = "3";
  Form_Load(app);
  EXPECT_EQ(UsedNodes(app.model), 0);
  EXPECT_EQ(app.ui.lstSaved.Text, "resume");
  EXPECT_EQ(app.run.ProjectTitle, "Swing");
  EXPECT_EQ(app.world.Gravity, 2.5f);
  EXPECT_EQ(app.ui.Timer1.Interval, 35);
  EXPECT_EQ(app.run.AnimationTime, 1.25f);
  // The tool tips were written from the settings, before the project was read.
  EXPECT_EQ(app.ui.Toolbar2.Find("gravity")->ToolTipText, "Gravity: 3");
  // The rate tip keeps the default 20 although the timer's interval is 35 by now.
  EXPECT_EQ(app.ui.Toolbar2.Find("rate")->ToolTipText, "Rate: 20");
}

TEST_F(StartUp, OpensResumeOrElseTheFirstProject) {
  // In plain byte order "Bravo" would come before "alpha", so this also checks that the list
  // ignores case. The different node counts, 2 and 1, show which project was opened.
  Project("Bravo", 2);
  Project("alpha", 1);
  Form_Load(app);
  EXPECT_EQ(app.ui.lstSaved.Text, "alpha");
  EXPECT_EQ(UsedNodes(app.model), 1);
  EXPECT_EQ(app.ui.StatusBar1.Panel(1), "Nodes: 1");
}

TEST_F(StartUp, ListsEachSpriteThatLoadsWithItsPictureAndThumbnail) {
  const fs::path sprites_ = folder.path() / "sprites";
  // A folder with a picture's name: it must be neither tried nor listed.
  fs::create_directories(sprites_ / "folder.png");
  for (const char* name : {"b.png", "A.png", "\xCE\xBB.gif", "notes.txt", "x : y.png", "end :", "\xFF.png",
                           ".hidden.png"})
    WriteBytes(sprites_ / name, "x");
  // This file is tried and fails to load, so it is left out without a message. The names a project
  // file cannot keep are refused before any loading, which is why they are missing from the tried
  // list but named in the message. The hidden file appears in neither.
  sprites.notPictures = {sprites_ / "notes.txt"};
  Form_Load(app);
  const Controls& ui = app.ui;
  EXPECT_THAT(ui.lstSprites.Items, ElementsAre("<none>", "A.png", "b.png", "\xCE\xBB.gif"));
  EXPECT_THAT(sprites.tried,
              ElementsAre(sprites_ / "A.png", sprites_ / "b.png", sprites_ / "notes.txt", sprites_ / "\xCE\xBB.gif"));
  ASSERT_EQ(dialogs.messages.size(), 1u);
  EXPECT_EQ(dialogs.messages[0].prompt,
            "These sprite files are not listed because a project file cannot keep their names:\nend :\n"
            "x : y.png\n\xEF\xBF\xBD.png");
  EXPECT_EQ(sprites.Count(), 3);
  ASSERT_EQ(ui.imgSprite.size(), 4u);
  EXPECT_FALSE(ui.imgSprite[0].Visible);
  for (int i = 1; i <= 3; ++i) {
    SCOPED_TRACE(i);
    const ImageBox& t = ui.imgSprite[i];
    // Thumbnails stand in a row 530 apart, 50 more than their width: 0, 530 and 1060.
    EXPECT_EQ(t.Left, 530 * (i - 1));
    EXPECT_EQ(t.Top, 150);
    EXPECT_EQ(t.Width, 480);
    EXPECT_EQ(t.Height, 480);
    EXPECT_TRUE(t.Visible);
    EXPECT_EQ(t.Picture, i);
  }
  EXPECT_EQ(ui.HScroll1.Max, 2);
  EXPECT_EQ(ui.lstSprites.ListIndex, 0);
}

TEST_F(StartUp, WritesTheUpdaterFiles) {
  struct Case {
    const char* program;  // the program file's bytes, or nullptr for none
    const char* line;
  };
  // The last part of the version line is the program file's size in bytes: ten characters give
  // .10, no file gives .0.
  for (const Case c : {Case{"0123456789", "5.5.282.10"}, Case{nullptr, "5.5.282.0"}}) {
    TempFolder f;
    Kelvane a;
    a.ProgramFolder = f.path();
    if (c.program) WriteBytes(f.path() / "kelvane5", c.program);
    // Longer than the new line on purpose: writing over it without cutting it off would leave a
    // tail that the comparison below finds.
    WriteBytes(f.path() / "kelvane5.ver", "an older version line that is longer");
    Form_Load(a);
    EXPECT_EQ(ReadBytes(f.path() / "vkupdate.dat"), std::string("Kelvane5\r\nKelvane5\r\n") + c.line);
    EXPECT_EQ(ReadBytes(f.path() / "kelvane5.ver"), c.line);
  }
}

TEST_F(StartUp, AnUpdaterFileThatCannotBeWrittenIsPassedOver) {
  // A folder in the file's place makes the write fail for certain. The other updater file must
  // still be written and start-up must go on without a message.
  fs::create_directory(File("vkupdate.dat"));
  Form_Load(app);
  EXPECT_TRUE(fs::is_directory(File("vkupdate.dat")));
  EXPECT_EQ(ReadBytes(File("kelvane5.ver")), "5.5.282.0");
  EXPECT_TRUE(app.ui.frmMain.Visible);
  EXPECT_TRUE(dialogs.messages.empty());
}

TEST_F(StartUp, PickRadiusIsTheNodeRadiusAndThirtyWithinTheWholeNumbers) {
  const int32_t big = std::numeric_limits<int32_t>::max();
  // A negative radius is still added to: -5 + 30 = 25. For 2147483630 the sum would be 2147483660,
  // past the largest int32_t, 2147483647, so the result stops at that limit instead of
  // overflowing.
  for (const auto& [radius, pick] : {std::pair{"60", 90}, {"-5", 25}, {"2147483647", big}, {"2147483630", big}}) {
    Kelvane a;
    MemorySettingsStore s;
    s.values["NodeRadius"] = radius;
    a.platform.settings = &s;
    a.ProgramFolder = folder.path();
    Form_Load(a);
    EXPECT_EQ(a.run.PickRadius, pick) << radius;
  }
}

TEST_F(StartUp, TheStoredMarksSwitchTheFireworksClockAndThePanels) {
  store.values["Fireworks"] = "True";
  store.values["DisplayBrowser"] = "True";
  store.values["UseDirectional"] = "False";
  Form_Load(app);
  EXPECT_TRUE(app.ui.timerFireWorks.Enabled);
  EXPECT_TRUE(app.ui.Frame1.Visible);
  EXPECT_TRUE(app.ui.HScroll1.Visible);
  // DisplayManager is not in the store, so the phase panel stays hidden while DisplayBrowser shows
  // both the frame and the scroll bar.
  EXPECT_FALSE(app.ui.picPhase.Visible);
  EXPECT_EQ(std::count(calls.begin(), calls.end(), "DisplayInitialNodeSettings(False)"), 1);
}

TEST_F(StartUp, ShutDownSavesTheSettingsThenResumeThenClosesTheSmallWindows) {
  Form_Load(app);
  mnuAbout_Click(app);
  app.ui.frmPath.Loaded = true;
  app.ui.frmPath.window.Visible = true;
  app.ui.menu.mnuDisplayPath.Checked = true;
  // Called while the settings are being written. If the size limits were still installed or
  // resume.bot already saved, a word would be added to the log line and the comparison below would
  // fail.
  store.onSave = [this] {
    return std::string(app.ui.frmMain.Limits ? " limited" : "") + (fs::exists(zoo() / "resume.bot") ? " resume" : "");
  };
  // Drops what start-up logged, so that the exact match covers the shut-down alone.
  calls.clear();
  Form_Unload(app);
  // Neither the size limits nor "resume" were there while the settings were saved.
  EXPECT_THAT(calls, ElementsAre("Settings(save)"));
  EXPECT_TRUE(fs::exists(zoo() / "resume.bot"));
  EXPECT_FALSE(app.ui.frmMain.Limits);
  EXPECT_FALSE(app.ui.frmAbout.Loaded);
  EXPECT_FALSE(app.ui.frmPath.Loaded);
  EXPECT_FALSE(app.ui.menu.mnuDisplayPath.Checked);
}

TEST_F(StartUp, ShutDownMakesAMissingProjectFolderAgain) {
  Form_Load(app);
  AddNode(app, 500, 500);
  fs::remove_all(zoo());
  Form_Unload(app);
  EXPECT_TRUE(fs::exists(zoo() / "resume.bot"));
  EXPECT_TRUE(dialogs.messages.empty());
}

// A "resume" that start-up cannot read is the user's only copy of the last
// model: it is moved aside under a name the project list shows, the
// message names it, and the next close saves "resume" anew.
TEST_F(StartUp, AResumeThatCannotBeReadIsMovedAsideBeforeTheCloseSavesResume) {
  Project("resume", 60);
  std::string damaged = ReadBytes(zoo() / "resume.bot");
  // 120 bad lines are enough to pass the point where reading gives up, which the message below
  // puts at 101.
  for (int i = 0; i < 120; ++i) damaged += "damaged line\r\n";
  // The length is given because the text holds zero bytes; without it the string would end at the
  // first one. It is 2 bytes of mark and 9 characters of 2 bytes each, 20 in all.
  const std::string wide("\xFF\xFEK\0e\0l\0v\0a\0n\0e\0\r\0\n\0", 20);  // saved as UTF-16
  const std::string kept = " Its file is kept unchanged as the project \"resume (unreadable)\".";
  struct Case {
    const char* what;
    std::string bytes;  // empty: a link to a file whose reading fails
    std::vector<std::string> messages;
  } cases[] = {
      {"too damaged", damaged,
       {"The project \"resume\" was not opened: it has more damaged lines than good ones (101 damaged lines before "
        "reading stopped)." + kept}},
      {"not recognised", wide, {"Input file not recognized!", "The project \"resume\" could not be read." + kept}},
      {"read fails", "", {"The project \"resume\" could not be read completely." + kept}},
  };
  // The file must be rescued with AutoResume off as well, because start-up reads "resume" in both
  // cases.
  for (const bool autoResume : {true, false}) {
    for (const Case& c : cases) {
      SCOPED_TRACE(std::string(c.what) + (autoResume ? "" : ", without AutoResume"));
      TempFolder f;
      fs::create_directory(f.path() / "zoo");
      const fs::path resume = f.path() / "zoo" / "resume.bot", aside = f.path() / "zoo" / "resume (unreadable).bot";
      if (c.bytes.empty()) {
        fs::create_symlink("/proc/self/mem", resume);  // a plain file whose first read fails
      } else {
        WriteBytes(resume, c.bytes);
      }
      WriteBytes(f.path() / "zoo" / "other.bot", "other");
      MemorySettingsStore s;
      s.values["AutoResume"] = autoResume ? "True" : "False";
      RecordingDialogs d;
      Kelvane a;
      a.ProgramFolder = f.path();
      a.platform.settings = &s;
      a.platform.dialogs = &d;
      Form_Load(a);
      std::vector<std::string> shown;
      for (const auto& m : d.messages) shown.push_back(m.prompt);
      EXPECT_EQ(shown, c.messages);
      // symlink_status looks at the link itself. A plain exists would follow it and answer for its
      // target.
      EXPECT_FALSE(fs::exists(fs::symlink_status(resume)));
      // Used after start-up and again after the close. In the link case the contents cannot be
      // read, so the link's target is compared instead; the error code makes a missing link a
      // failed comparison rather than an exception.
      const auto asideKept = [&] {
        std::error_code ec;
        return c.bytes.empty() ? fs::read_symlink(aside, ec) == "/proc/self/mem" : ReadBytes(aside) == c.bytes;
      };
      EXPECT_TRUE(asideKept());
      EXPECT_THAT(a.ui.lstSaved.Items, ElementsAre("other", "resume (unreadable)"));
      // No list entry is selected, since "resume" is no longer in the folder, yet its name stays
      // in the text box.
      EXPECT_EQ(a.ui.lstSaved.ListIndex, -1);
      EXPECT_EQ(a.ui.lstSaved.Text, "resume");
      AddNode(a, 700, 700);
      Form_Unload(a);
      EXPECT_EQ(ReadBytes(resume).substr(0, 8), "Kelvane ");
      EXPECT_TRUE(asideKept());
      EXPECT_EQ(ReadBytes(f.path() / "zoo" / "other.bot"), "other");

      // A second run on the same folder and settings. It must find a readable "resume" holding the
      // one node added above, which is cleared again when AutoResume is off.
      Kelvane next;
      next.ProgramFolder = f.path();
      next.platform.settings = &s;
      next.platform.dialogs = &d;
      d.messages.clear();
      Form_Load(next);
      EXPECT_TRUE(d.messages.empty());
      EXPECT_EQ(next.ui.lstSaved.Text, "resume");
      EXPECT_EQ(UsedNodes(next.model), autoResume ? 1 : 0);
    }
  }
}

// The name it is moved to is never one that is there, file or link.
TEST_F(StartUp, AResumeMovedAsideTakesTheFirstFreeName) {
  WriteBytes(zoo() / "resume.bot", "refused");
  WriteBytes(zoo() / "resume (unreadable).bot", "older");
  // The link's target does not exist, so a check that follows links would call this name free. It
  // must count as taken, which leaves 3 as the first free number.
  fs::create_symlink("nowhere.bot", zoo() / "resume (unreadable 2).bot");
  Form_Load(app);
  EXPECT_EQ(ReadBytes(zoo() / "resume (unreadable 3).bot"), "refused");
  EXPECT_EQ(ReadBytes(zoo() / "resume (unreadable).bot"), "older");
  EXPECT_EQ(fs::read_symlink(zoo() / "resume (unreadable 2).bot"), "nowhere.bot");
  ASSERT_EQ(dialogs.messages.size(), 2u);
  EXPECT_EQ(dialogs.messages[1].prompt,
            "The project \"resume\" could not be read. Its file is kept unchanged as the project \"resume "
            "(unreadable 3)\".");
  EXPECT_THAT(app.ui.lstSaved.Items, ElementsAre("resume (unreadable 3)", "resume (unreadable)"));  // in listing order
}

// When no name is free, the file stays where it is and the close does not
// save over it; a save the user asks for still does.
TEST_F(StartUp, AResumeThatCannotBeMovedIsNotSavedOverAtTheClose) {
  WriteBytes(zoo() / "resume.bot", "refused");
  WriteBytes(zoo() / "resume (unreadable).bot", "taken");
  // Together with the name without a number, these take every name that start-up tries before it
  // gives up.
  for (int n = 2; n <= 100; ++n) WriteBytes(zoo() / ("resume (unreadable " + std::to_string(n) + ").bot"), "taken");
  Form_Load(app);
  ASSERT_EQ(dialogs.messages.size(), 2u);
  EXPECT_EQ(dialogs.messages[1].prompt,
            "The project \"resume\" could not be read. Its file could not be moved aside, so it is kept unchanged and "
            "the model is not saved as \"resume\" when Kelvane closes.");
  AddNode(app, 700, 700);
  Form_Unload(app);
  EXPECT_EQ(ReadBytes(zoo() / "resume.bot"), "refused");

  Kelvane next;
  next.ProgramFolder = folder.path();
  next.platform.dialogs = &dialogs;
  Form_Load(next);
  AddNode(next, 700, 700);
  next.ui.lstSaved.Text = "resume";
  // lstSaved_KeyPress takes the key by reference, so it needs a variable; 13 is the Enter key.
  int enter = 13;
  lstSaved_KeyPress(next, enter);  // the user's own save
  EXPECT_EQ(ReadBytes(zoo() / "resume.bot").substr(0, 8), "Kelvane ");
  AddNode(next, 900, 700);
  Form_Unload(next);
  Kelvane last;
  last.ProgramFolder = folder.path();
  Form_Load(last);
  // One node was there at the user's save and the second was added after it. Finding both shows
  // that the user's save lifts the hold and the close saves "resume" again.
  EXPECT_EQ(UsedNodes(last.model), 2);
}

TEST_F(StartUp, TheNextStartReopensTheModelAndTheSettingsOfTheLastClose) {
  Form_Load(app);
  const int32_t a = AddNode(app, 2000, 1000), b = AddNode(app, 2600, 1000);
  AddLink(app, a, b, 600);
  app.model.Nodes[a].Locked = true;
  app.ui.menu.mnuWalls.Checked = false;
  app.ui.Toolbar1.SetValue("start", 1);
  StartStop(app);
  // Calls the timer's handler directly, so five steps pass without waiting for a real clock.
  for (int i = 0; i < 5; ++i) Timer1_Timer(app);  // closed while it runs
  // A copy taken before the close, to compare with what the next run reads. The check after it
  // makes sure the free node has moved; otherwise its starting position would pass for a restored
  // one.
  const NodeRecord moving = app.model.Nodes[b];
  ASSERT_NE(moving.Y, 1000);
  Form_Unload(app);

  Kelvane next;
  next.ProgramFolder = folder.path();
  next.platform.settings = &store;
  Form_Load(next);
  EXPECT_EQ(next.ui.lstSaved.Text, "resume");
  // Stops the test here if the nodes did not come back, since the checks below index them with the
  // numbers from the first run.
  ASSERT_EQ(UsedNodes(next.model), 2);
  EXPECT_EQ(UsedLinks(next.model), 1);
  EXPECT_EQ(next.model.Nodes[b].X, moving.X);
  EXPECT_EQ(next.model.Nodes[b].Y, moving.Y);
  EXPECT_EQ(next.model.Nodes[b].Vy, moving.Vy);
  EXPECT_TRUE(next.model.Nodes[a].Locked);
  EXPECT_FALSE(next.ui.menu.mnuWalls.Checked);
  EXPECT_FALSE(next.ui.Timer1.Enabled);  // start-up never starts the clock
}

}  // namespace
}  // namespace kelvane::testing
