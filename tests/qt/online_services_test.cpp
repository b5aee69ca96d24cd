/*
 * Checks the message download, mail and web pages, and the updater, with a server on this machine
 * and the fixture's records of opened addresses, started processes and dialogs in place of the
 * outside world. The download goes from LocalHttpServer through QtDownloader into
 * kelvanemessage.txt, and its first line is shown. The updater runs only after its signature has
 * been checked, and then the window closes. Tests of the updater put their own key's check into
 * app().platform after Start and before the menu entry is triggered.
 */
#include <gmock/gmock.h>

#include <QClipboard>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QLabel>
#include <functional>

#include "fakes/signing_key.h"
#include "platform/detached_signature.h"
#include "qt/local_http_server.h"
#include "qt/program_fixture.h"
#include "qt/qt_downloader.h"
#include "qt/qt_shell_services.h"
#include "shell/online_services.h"
#include "shell/windows1252.h"

namespace kelvane::qt {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

// The message download against a server of the test's own.
TEST(QtDownloader, MessageFromTheServerOrTheReasonWhyNot) {
  // One answer of the server and the text to be shown for it. A claimedLength of -1 tells the true
  // length of the body.
  struct Case {
    const char* what;
    int status;  // 0: the server never answers; -1: there is no server
    QByteArray body;
    qint64 claimedLength;
    std::string shown;
  };
  // Also marks the cases in which the old file must survive: the last check of the loop compares
  // with it. The empty answer shows another text, because that download succeeds and replaces the
  // file with an empty one.
  const std::string failed = "Could not find online Kelvane message";
  const Case cases[] = {
      {"good", 200, "Kelvane 5.6 is out!\r\n", -1, "Kelvane 5.6 is out!"},
      {"several lines", 200, "first\r\nsecond\r\nthird\r\n", -1, "first"},
      {"empty", 200, "", -1, "Could not access the Kelvane server!"},
      {"not found", 404, "<html>Not Found</html>", -1, failed},
      {"never answers", 0, "", -1, failed},
      {"no server", -1, "", -1, failed},
      {"cut off", 200, "half a mess", 40, failed},
      {"too long", 200, QByteArray(kMessageFileCap + 1, 'x'), -1, failed},
      {"too long, length not told", 200, QByteArray(kMessageFileCap + 1, 'x'), LocalHttpServer::kNoLength, failed},
      {"length not told", 200, "still fine", LocalHttpServer::kNoLength, "still fine"},
  };
  // The cut-off case sends 11 bytes and claims 40, so the missing end has to be noticed. The cap
  // is passed by a single byte, once with the length told and once without, so the bytes that
  // arrive must be counted too.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    testing::TempFolder folder;
    const fs::path file = folder.path() / "kelvanemessage.txt";
    // An older message, to show that a failed download leaves the file as it was.
    testing::WriteBytes(file, "stale\r\n");
    QtDownloader downloader(500ms);
    Kelvane app;
    app.ProgramFolder = folder.path();
    app.platform.downloads = &downloader;
    LocalHttpServer server;
    if (c.status > 0) server.Answer(c.status, c.body, c.claimedLength);
    if (c.status == 0) server.Silent();
    app.Online.MessageFile = server.Url();
    std::optional<QTcpServer> gone;
    if (c.status < 0) {  // a port that was free a moment ago
      // Listening on port 0 lets the system pick a free port. Once closed, nobody answers there
      // and the connection fails.
      gone.emplace();
      gone->listen(QHostAddress::LocalHost, 0);
      app.Online.MessageFile = "http://127.0.0.1:" + std::to_string(gone->serverPort()) + "/files/kelvanemessage.txt";
      gone->close();
    }

    QElapsedTimer clock;
    clock.start();
    // The server lives on this same thread, so it can answer only because the download runs an
    // event loop while it waits.
    EXPECT_EQ(DownloadMessage(app), c.shown);
    // Well above the downloader's 500 ms, so a slow machine passes, but a download that keeps
    // waiting for the silent server does not.
    EXPECT_LT(clock.elapsed(), 3000);
    if (c.status > 0) {
      EXPECT_EQ(server.lastRequestLine(), "GET /files/kelvanemessage.txt HTTP/1.1");
    }
    EXPECT_EQ(testing::ReadBytes(file), c.shown == failed ? "stale\r\n" : c.body.toStdString());
  }
}

TEST_F(ProgramTest, MessageButtonShowsTheFirstLineInPanelFive) {
  LocalHttpServer server;
  server.Answer(200, "Welcome to Kelvane\r\nmore\r\n");
  Start();
  app().Online.MessageFile = server.Url();
  // Returns when the download is over, so the panel and the file can be checked at once.
  window().commandButton("message")->trigger();
  EXPECT_EQ(window().panel(5)->text(), "Welcome to Kelvane");
  EXPECT_EQ(testing::ReadBytes(folder.path() / "kelvanemessage.txt"), "Welcome to Kelvane\r\nmore\r\n");
  // A message is shown as text, never as markup.
  EXPECT_EQ(window().panel(5)->textFormat(), Qt::PlainText);
}

TEST_F(ProgramTest, MailAndWebPagesGoThroughTheDesktop) {
  fs::create_directory(Zoo());
  Start();
  // Other text on the clipboard first, so that the comparison below can hold only if the menu
  // entry put the mail there.
  QGuiApplication::clipboard()->setText("something else");
  window().menuItem("mnuEmail")->trigger();
  const std::string saved = testing::ReadBytes(Zoo() / "email.bot");
  // The file is in Windows-1252 and the clipboard's text is compared as UTF-8, so the bytes are
  // converted first.
  EXPECT_EQ(QGuiApplication::clipboard()->text().toStdString(), Windows1252ToUtf8(saved));
  window().commandButton("email")->trigger();
  window().menuItem("mnuForums")->trigger();
  window().menuItem("mnuOnlineHelp")->trigger();
  ASSERT_EQ(urls.opened.size(), 4u);
  EXPECT_THAT(urls.opened[0], ::testing::StartsWith("mailto:author@kelvane.example?subject=Kelvane&body="));
  EXPECT_EQ(urls.opened[1], urls.opened[0]);
  EXPECT_EQ(urls.opened[2], "https://www.kelvane.example/phpbb");
  EXPECT_EQ(urls.opened[3], "https://www.kelvane.example/vkfree/kelvane.htm");
  EXPECT_TRUE(dialogs.asked.empty());
  EXPECT_TRUE(window().isVisible());
}

// The new gravity is set just before the update, so finding 3.5 in the settings shows that the
// window went through the normal shut-down and was not merely hidden.
TEST_F(ProgramTest, UpdateStartsTheSignedUpdaterAndClosesWithTheNormalShutDown) {
  testing::SigningKey key;
  DetachedSignature check(key.PublicKeyHex());
  key.WriteSigned(folder.path() / "vkUpdate.exe", "stand-in updater");
  Start();
  app().platform.signatures = &check;
  Do([&] { app().world.Gravity = 3.5f; });
  window().menuItem("mnuOnlineUpdate")->trigger();
  ASSERT_EQ(processes.started.size(), 1u);
  const fs::path started = processes.started[0].program;
  EXPECT_EQ(started.filename(), "vkUpdate.exe");  // a copy of the checked bytes
  EXPECT_EQ(processes.started[0].bytes, "stand-in updater");
  EXPECT_EQ(processes.started[0].workingFolder, fs::absolute(folder.path()));
  // The name is checked before anything is removed, so that the folder is deleted only if it is
  // the copy's own.
  if (started.parent_path().filename().string().starts_with("kelvane-update-")) fs::remove_all(started.parent_path());
  EXPECT_FALSE(window().isVisible());
  EXPECT_TRUE(fs::exists(Zoo() / "resume.bot"));
  EXPECT_EQ(Stored("Gravity").toString(), "3.5");
}

// The real start, with another file put under the updater's name between
// the check and the start: the checked updater runs, in the program folder.
TEST_F(ProgramTest, UpdateRunsTheCheckedUpdaterInTheProgramFolder) {
  testing::SigningKey key;
  DetachedSignature check(key.PublicKeyHex());
  const fs::path updater = folder.path() / "vkUpdate.exe", other = folder.path() / "other";
  // Each tells what ran, and a copy removes itself with its folder.
  const std::string script = "#!/bin/sh\necho %s > ran.part && mv ran.part ran\n"
                             "case \"$0\" in */kelvane-update-*) rm -f \"$0\"; rmdir \"${0%/*}\";; esac\n";
  // Puts the word in place of the two characters "%s". The script writes ran.part and then renames
  // it, so the wait below never finds a half-written file. Its path is relative, so the file lands
  // in the program folder only if that is the working folder.
  auto updaterSaying = [&](const char* word) {
    std::string s = script;
    s.replace(s.find("%s"), 2, word);
    return s;
  };
  key.WriteSigned(updater, updaterSaying("signed"));
  testing::WriteBytes(other, updaterSaying("unsigned"));
  // Both files can be executed, so starting the wrong one would run and report "unsigned" rather
  // than just fail.
  fs::permissions(updater, fs::perms::owner_all);
  fs::permissions(other, fs::perms::owner_all);
  // Start is called once the signature has been checked, so the swap falls exactly between the
  // check and the start. Starting the updater by its name in the program folder would now run the
  // other file.
  struct Swapping : ProcessStarter {
    QtProcessStarter real;
    std::function<void()> swap;
    bool Start(const fs::path& program, const fs::path& workingFolder) override {
      swap();
      return real.Start(program, workingFolder);
    }
  } starter;
  starter.swap = [&] { fs::rename(other, updater); };
  Start();
  app().platform.signatures = &check;
  app().platform.processes = &starter;
  window().menuItem("mnuOnlineUpdate")->trigger();
  EXPECT_FALSE(window().isVisible());
  const fs::path ran = folder.path() / "ran";
  QElapsedTimer waited;
  // The script runs as a process of its own, so its file may appear after the window has closed.
  // The wait ends as soon as it is there, or after 20 seconds.
  waited.start();
  while (!fs::exists(ran) && waited.elapsed() < 20000) QTest::qWait(20);
  EXPECT_EQ(testing::ReadBytes(ran), "signed\n");
}

TEST_F(ProgramTest, RefusedUpdateLeavesTheWindowOpen) {
  testing::SigningKey key;
  DetachedSignature check(key.PublicKeyHex());
  // No signature is written beside this file, unlike with WriteSigned, so the check has to refuse
  // it.
  testing::WriteBytes(folder.path() / "vkUpdate.exe", "unsigned");
  Start();
  app().platform.signatures = &check;
  window().menuItem("mnuOnlineUpdate")->trigger();
  EXPECT_TRUE(processes.started.empty());
  ASSERT_EQ(dialogs.asked.size(), 2u);
  EXPECT_EQ(dialogs.asked[1].title, "vkUpdate");
  EXPECT_TRUE(window().isVisible());
  Do([&] { app().world.Gravity = 1.25f; });  // the program goes on
  EXPECT_EQ(app().world.Gravity, 1.25f);
}

}  // namespace
}  // namespace kelvane::qt
