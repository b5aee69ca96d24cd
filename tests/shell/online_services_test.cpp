/*
 * Runs the online commands against scripted services: the message download, mailing the project
 * and opening web pages. A download goes into a file in the program folder, and its first line
 * becomes the message. Mailing saves the project as email.bot, puts the saved bytes on the
 * clipboard and then opens a mail link, and a failure at one step keeps the later ones from
 * running. The fakes hold the answers to give and record what was asked, so a test sets them up
 * before the command and reads them after it.
 */
#include "shell/online_services.h"

#include <gmock/gmock.h>

#include <filesystem>

#include "app/kelvane.h"
#include "commands/command_toolbar.h"
#include "commands/menu_commands.h"
#include "fakes/fake_shell_services.h"
#include "fakes/model_builder.h"
#include "fakes/recording_dialogs.h"
#include "fakes/temp_folder.h"

namespace kelvane {
namespace {

namespace fs = std::filesystem;
using testing::ReadBytes;
using testing::WriteBytes;

class OnlineServicesTest : public ::testing::Test {
 protected:
  // Points the app's services at the fakes and makes the zoo folder, where the mail command saves
  // its project.
  OnlineServicesTest() {
    app.ProgramFolder = folder.path();
    app.platform.dialogs = &dialogs;
    app.platform.downloads = &downloads;
    app.platform.urls = &urls;
    app.platform.clipboard = &clipboard;
    fs::create_directory(zoo());
  }
  fs::path zoo() const { return folder.path() / "zoo"; }
  fs::path messageFile() const { return folder.path() / "kelvanemessage.txt"; }

  testing::TempFolder folder;
  testing::RecordingDialogs dialogs;
  testing::ScriptedDownloader downloads;
  testing::RecordingUrlOpener urls;
  testing::MemoryClipboard clipboard;
  // Declared last and so destroyed first, while the fakes it points to still exist.
  Kelvane app;
};

TEST_F(OnlineServicesTest, MessageIsTheFirstLineOfTheDownloadedFile) {
  struct Case {
    std::string body, shown;
  };
  // The byte E9 followed by a space is not valid UTF-8, so that body is read as Windows-1252: E9
  // becomes C3 A9 and 80 becomes the euro sign, E2 82 AC. An empty first line is still a message;
  // a body without any line is not.
  const Case cases[] = {
      {"Version 5.6 is out!\r\nsecond line\r\n", "Version 5.6 is out!"},
      {"one\ntwo\nthree", "one"},
      {"no line end", "no line end"},
      {"old\rMac", "old"},
      {"\r\nafter an empty line", ""},
      {"caf\xC3\xA9 \xE2\x82\xAC", "caf\xC3\xA9 \xE2\x82\xAC"},  // UTF-8 stays
      {"caf\xE9 \x80", "caf\xC3\xA9 \xE2\x82\xAC"},              // Windows-1252 is read as such
      {"", "Could not access the Kelvane server!"},              // not even one line
      // A byte-order mark reads as if it were not there.
      {"\xEF\xBB\xBFVersion 6\r\n", "Version 6"},
      {"\xEF\xBB\xBF" "caf\xE9", "caf\xC3\xA9"},
      {"\xEF\xBB\xBF", "Could not access the Kelvane server!"},
  };
  for (const Case& c : cases) {
    downloads.answers.push_back(c.body);
    EXPECT_EQ(DownloadMessage(app), c.shown) << c.body;
    // Only the shown text is converted. The file keeps the downloaded bytes, mark and line ends
    // included.
    EXPECT_EQ(ReadBytes(messageFile()), c.body);
  }
  // Stops here if a download was not asked for, before the first entry is read.
  ASSERT_EQ(downloads.asked.size(), std::size(cases));
  EXPECT_EQ(downloads.asked[0].url, "https://www.kelvane.example/files/kelvanemessage.txt");
  EXPECT_EQ(downloads.asked[0].maxBytes, kMessageFileCap);
  // No temporary file may remain beside the message file.
  EXPECT_FALSE(fs::exists(folder.path() / "kelvanemessage.txt.tmp"));
  EXPECT_TRUE(dialogs.messages.empty());
}

TEST_F(OnlineServicesTest, AFailedDownloadNeverReadsTheOlderFile) {
  WriteBytes(messageFile(), "stale message\r\n");
  EXPECT_EQ(DownloadMessage(app), "Could not find online Kelvane message");  // the script has no answer
  // The older file is neither shown nor touched.
  EXPECT_EQ(ReadBytes(messageFile()), "stale message\r\n");

  // A download that cannot be kept is a failed one too.
  fs::remove(messageFile());
  // A folder under the file's name keeps the download from being stored, although the downloader
  // itself succeeds.
  fs::create_directory(messageFile());
  downloads.answers.push_back("fresh");
  EXPECT_EQ(DownloadMessage(app), "Could not find online Kelvane message");
  EXPECT_TRUE(fs::is_directory(messageFile()));
}

TEST_F(OnlineServicesTest, MessageButtonShowsTheInstructionsAndThenTheMessage) {
  downloads.answers.push_back("Hello from the server\r\n");
  Toolbar1_ButtonClick(app, "message");
  EXPECT_EQ(app.ui.StatusBar1.Panel(5), "Hello from the server");
}

TEST_F(OnlineServicesTest, MailPutsTheSavedProjectOnTheClipboardAndOpensTheMailLink) {
  mnuEmail_Click(app);  // an empty model
  const std::string saved = ReadBytes(zoo() / "email.bot");
  // rfind with position 0 tests only the start of the text, so the file must begin with this word.
  EXPECT_EQ(saved.rfind("Kelvane", 0), 0u);
  EXPECT_EQ(clipboard.text, saved);
  EXPECT_THAT(urls.opened, ::testing::ElementsAre(
                               "mailto:author@kelvane.example?subject=Kelvane&body=Comments.  Kelvane put the "
                               "current project on the clipboard. It is ready to paste into this message!"));
  EXPECT_THAT(app.ui.lstSaved.Items, ::testing::ElementsAre("email"));
  EXPECT_TRUE(dialogs.messages.empty());

  // The toolbar's button sends the model as it is now; a project name with
  // a character outside ASCII reaches the clipboard in UTF-8.
  testing::AddNode(app, 300, 400);
  app.run.ProjectTitle = "Caf\xC3\xA9";
  Toolbar1_ButtonClick(app, "email");
  EXPECT_THAT(*clipboard.text, ::testing::HasSubstr("\r\nCaf\xC3\xA9\r\n"));
  EXPECT_THAT(*clipboard.text, ::testing::HasSubstr(" : 300 : 400 : "));
  // The list was not cleared, so it counts the links of both mails.
  EXPECT_EQ(urls.opened.size(), 2u);
  // The second mail overwrites the same email.bot, and the list of saved projects must not show it
  // twice.
  EXPECT_THAT(app.ui.lstSaved.Items, ::testing::ElementsAre("email"));
}

TEST_F(OnlineServicesTest, MailStopsAtTheFirstFailure) {
  // The desktop has no mail program.
  urls.works = false;
  // This run fails only at the mail link, after the save. It leaves behind the email.bot that is
  // made read-only below.
  MenuItemClick(app, "mnuEmail");
  ASSERT_EQ(dialogs.messages.size(), 1u);
  EXPECT_EQ(dialogs.messages[0].prompt, "Error sending email!");
  EXPECT_EQ(dialogs.messages[0].style, vbOKOnly | vbExclamation);
  EXPECT_EQ(dialogs.messages[0].title, "Send Email to Author");

  // The project cannot be saved: the older file must not go out instead.
  urls.works = true;
  urls.opened.clear();
  // Emptied so that has_value() tells whether the second run reached the clipboard.
  clipboard.text.reset();
  dialogs.messages.clear();
  // A file that can only be read makes the save fail while its older content is still there to be
  // sent by mistake.
  fs::permissions(zoo() / "email.bot", fs::perms::owner_read);
  mnuEmail_Click(app);
  EXPECT_FALSE(clipboard.text.has_value());
  EXPECT_TRUE(urls.opened.empty());
  ASSERT_EQ(dialogs.messages.size(), 2u);  // why the save failed, then the command's failure
  EXPECT_EQ(dialogs.messages[1].prompt, "Error sending email!");
}

TEST_F(OnlineServicesTest, WebPagesOpenTheirAddressOrTellTheFailure) {
  struct Case {
    const char* item;
    const char* address;
    const char* failure;
  };
  const Case cases[] = {
      {"mnuForums", "https://www.kelvane.example/phpbb", "Could not locate forum site!  Error 0"},
      {"mnuOnlineHelp", "https://www.kelvane.example/vkfree/kelvane.htm", "Could not locate web site!  Error 0"},
  };
  for (const Case& c : cases) {
    urls.opened.clear();
    dialogs.messages.clear();
    // The previous case ended with works set to false.
    urls.works = true;
    MenuItemClick(app, c.item);
    EXPECT_THAT(urls.opened, ::testing::ElementsAre(c.address));
    EXPECT_TRUE(dialogs.messages.empty());

    // The same item again, now with an opener that fails: exactly one message must appear.
    urls.works = false;
    MenuItemClick(app, c.item);
    ASSERT_EQ(dialogs.messages.size(), 1u);
    EXPECT_EQ(dialogs.messages[0].prompt, c.failure);
    EXPECT_EQ(dialogs.messages[0].style, vbOKOnly);
    EXPECT_EQ(dialogs.messages[0].title, "Kelvane");
  }
}

// Only the dialogs are replaced here, so the app runs with the services it has by default. The
// download and the web page must then fail in the ordinary way, with the usual text or message and
// no file written.
TEST(OnlineServices, DefaultServicesReachNothing) {
  testing::TempFolder folder;
  testing::RecordingDialogs dialogs;
  Kelvane app;
  app.ProgramFolder = folder.path();
  app.platform.dialogs = &dialogs;
  EXPECT_EQ(DownloadMessage(app), "Could not find online Kelvane message");
  EXPECT_FALSE(fs::exists(folder.path() / "kelvanemessage.txt"));
  MenuItemClick(app, "mnuForums");
  EXPECT_EQ(dialogs.messages.size(), 1u);
}

}  // namespace
}  // namespace kelvane
