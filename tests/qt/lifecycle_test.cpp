/*
 * Takes the program through start and shut-down and checks what one run leaves for the next: the
 * project in resume.bot, the stored settings, the updater's files and the list of sprites. A run
 * begins with Start and ends with Close, and changes to the model or the controls go through Do in
 * between. Files and settings meant for a run have to be in place before its Start, and after the
 * Close of the run before, which writes settings of its own.
 */
#include <gmock/gmock.h>

#include <QComboBox>
#include <QLabel>
#include <cstdlib>

#include "fakes/model_builder.h"
#include "qt/picture_widget.h"
#include "qt/program_fixture.h"
#include "qt/sprite_strip_view.h"
#include "shell/project_file.h"

namespace kelvane::qt {
namespace {

namespace fs = std::filesystem;

TEST_F(ProgramTest, ShutDownWritesResumeAndTheSettings) {
  Start();
  Do([&] {
    testing::AddNode(app(), 1500, 900);
    testing::AddNode(app(), 2500, 900);
    app().ui.menu.mnuWalls.Checked = false;
    app().ui.Toolbar1.SetValue("grid", 1);
    app().world.Gravity = 2.5f;
  });
  // Pixels here, twips in the settings: at 15 twips per pixel, 150 is stored as 2250 and 90 as
  // 1350. The events are processed so that the move has arrived before Close.
  window().move(150, 90);
  QCoreApplication::processEvents();
  Close();
  const std::string resume = testing::ReadBytes(Zoo() / "resume.bot");
  EXPECT_EQ(resume.compare(0, 7, "Kelvane"), 0);
  EXPECT_NE(resume.find("\r\n1 : True : 1500 : 900 : "), std::string::npos);
  EXPECT_EQ(Stored("Walls").toString(), "False");
  EXPECT_EQ(Stored("DisplayGrid").toString(), "1");
  EXPECT_EQ(Stored("Gravity").toString(), "2.5");
  EXPECT_EQ(Stored("MainLeft").toString(), "2250");
  EXPECT_EQ(Stored("MainTop").toString(), "1350");
  EXPECT_EQ(Stored("MainWidth").toString(), "14400");
  EXPECT_EQ(Stored("MainHeight").toString(), "5000");
}

TEST_F(ProgramTest, StartUpReopensResumeWithTheStoredSettings) {
  Start();
  Do([&] {
    const int32_t a = testing::AddNode(app(), 1500, 900), b = testing::AddNode(app(), 2500, 900);
    testing::AddLink(app(), a, b, 1000);
    app().run.ProjectTitle = "Pair";
  });
  Close();
  // Stored only after Close, whose shut-down writes the window's place and size and would replace
  // these values.
  Store("MainLeft", "3000");
  Store("MainWidth", "18000");
  Store("DisplayManager", "True");
  Start();
  EXPECT_EQ(window().projectList()->currentText(), "resume");
  EXPECT_EQ(UsedNodes(app().model), 2);
  EXPECT_EQ(UsedLinks(app().model), 1);
  EXPECT_EQ(app().run.ProjectTitle, "Pair");
  EXPECT_EQ(window().panel(1)->text(), "Nodes: 2");
  EXPECT_EQ(window().panel(2)->text(), "Links: 1");
  EXPECT_EQ(window().pos(), QPoint(200, 80));
  EXPECT_EQ(window().size(), window().ClientFor(18000, 5000));
  EXPECT_TRUE(window().phaseStrip()->isVisible());
  // The phase strip takes its share of the height: 5000 - 2795 = 2205, and 18000 - 120 = 17880 for
  // the width.
  EXPECT_EQ(window().panel(5)->text(), "H: 2205     W: 17880");
}

TEST_F(ProgramTest, WithoutAutoResumeTheModelStartsEmpty) {
  Start();
  Do([&] { testing::AddNode(app(), 1500, 900); });
  Close();
  Store("AutoResume", "False");
  Start();
  EXPECT_EQ(UsedNodes(app().model), 0);
  EXPECT_EQ(window().panel(1)->text(), "Nodes: 0");
  EXPECT_EQ(window().projectList()->currentText(), "resume");
}

TEST_F(ProgramTest, StartUpWritesTheUpdaterFiles) {
  // Only the size of this file matters: its 4321 bytes become the last part of the version.
  testing::WriteBytes(folder.path() / "kelvane5", std::string(4321, 'x'));
  Start();
  EXPECT_EQ(testing::ReadBytes(folder.path() / "vkupdate.dat"), "Kelvane5\r\nKelvane5\r\n5.5.282.4321");
  EXPECT_EQ(testing::ReadBytes(folder.path() / "kelvane5.ver"), "5.5.282.4321");
}

TEST_F(ProgramTest, SpritesAreListedAndShownAsThumbnails) {
  fs::create_directory(folder.path() / "sprites");
  QImage red(20, 10, QImage::Format_ARGB32);
  red.fill(Qt::red);
  ASSERT_TRUE(red.save(QString::fromStdString((folder.path() / "sprites" / "red.png").string())));
  ASSERT_TRUE(red.save(QString::fromStdString((folder.path() / "sprites" / "Blue.png").string())));
  testing::WriteBytes(folder.path() / "sprites" / "readme.txt", "not a picture");
  Store("DisplayBrowser", "True");
  Start();
  QComboBox* list = window().spriteList();
  // Two pictures and the entry for no sprite; readme.txt is left out. The pictures were saved in
  // the opposite order, so the list is sorted.
  ASSERT_EQ(list->count(), 3);
  EXPECT_EQ(list->itemText(1), "Blue.png");
  EXPECT_EQ(list->itemText(2), "red.png");
  SpriteStripView* strip = window().spriteStrip();
  EXPECT_TRUE(strip->frame()->isVisible());
  ASSERT_TRUE(strip->thumbnail(2));
  EXPECT_EQ(strip->thumbnail(1)->geometry(), QRect(0, 10, 32, 32));
  EXPECT_EQ(strip->thumbnail(2)->geometry(), QRect(35, 10, 32, 32));  // 530 twips on
  EXPECT_FALSE(strip->thumbnail(0)->isVisible());
  EXPECT_EQ(strip->scrollBar()->maximum(), 1);
}

TEST_F(ProgramTest, TheExampleSpritesArePicturesOnAClearGround) {
  ASSERT_EQ(std::system(("'" KELVANE_EXAMPLES "' '" + folder.path().string() + "'").c_str()), 0);
  int pictures = 0;
  for (const auto& entry : fs::directory_iterator(folder.path() / "sprites")) {
    SCOPED_TRACE(entry.path().string());
    QImage image;
    ASSERT_TRUE(image.load(QString::fromStdString(entry.path().string())));
    EXPECT_EQ(image.size(), QSize(24, 24));
    EXPECT_EQ(qAlpha(image.pixel(0, 0)), 0);
    EXPECT_EQ(qAlpha(image.pixel(12, 12)), 255);
    ++pictures;
  }
  // Without this count an empty folder would pass, as the loop would check nothing.
  EXPECT_EQ(pictures, 4);
}

}  // namespace
}  // namespace kelvane::qt
