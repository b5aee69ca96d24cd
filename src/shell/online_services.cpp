#include "shell/online_services.h"

#include <filesystem>
#include <fstream>
#include <optional>
#include <ostream>

#include "app/kelvane.h"
#include "numbers/number_text.h"
#include "shell/line_reader.h"
#include "shell/product.h"
#include "shell/project_file.h"
#include "shell/project_name.h"
#include "shell/safe_file.h"
#include "shell/windows1252.h"

namespace kelvane {

namespace fs = std::filesystem;

namespace {

constexpr const char* kMessageFileName = "kelvanemessage.txt";
constexpr const char* kMailText =
    "?subject=Kelvane&body=Comments.  Kelvane put the current project on the clipboard. It is ready to paste into "
    "this message!";

bool IsUtf8(std::string_view s) {
  size_t i = 0;
  while (i < s.size()) {
    const auto c = static_cast<unsigned char>(s[i]);
    size_t more = 0;
    if (c < 0x80)
      more = 0;
    else if (c >= 0xC2 && c <= 0xDF)
      more = 1;
    else if (c >= 0xE0 && c <= 0xEF)
      more = 2;
    else if (c >= 0xF0 && c <= 0xF4)
      more = 3;
    else
      return false;
    if (i + more >= s.size()) return false;  // cut short
    for (size_t k = 1; k <= more; ++k)
      if ((static_cast<unsigned char>(s[i + k]) & 0xC0) != 0x80) return false;
    const auto c1 = more > 0 ? static_cast<unsigned char>(s[i + 1]) : 0;
    if ((c == 0xE0 && c1 < 0xA0) || (c == 0xED && c1 > 0x9F) || (c == 0xF0 && c1 < 0x90) || (c == 0xF4 && c1 > 0x8F))
      return false;  // overlong forms, surrogates, beyond U+10FFFF
    i += more + 1;
  }
  return true;
}

// A message written in UTF-8 is shown as it is; any other is read in the
// code page of the project files.
std::string MessageText(std::string_view line) {
  line = line.substr(0, line.find('\r'));  // a lone CR ends the line too
  return IsUtf8(line) ? std::string(line) : Windows1252ToUtf8(line);
}

std::optional<std::string> ReadWholeFile(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  if (!in) return std::nullopt;
  std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  if (in.bad()) return std::nullopt;
  return bytes;
}

// Opens a page of the web server; a failure is told with `failure`, ended
// by the error code (the desktop gives none).
void OpenWebPage(Kelvane& app, const std::string& address, const std::string& failure) {
  if (app.platform.urls->Open(address)) return;
  app.platform.dialogs->MsgBox(failure + IntText(0), vbOKOnly, kAppTitle);
}

// Steps 3 to 5 of the mail command; false on any failure.
bool SendProject(Kelvane& app) {
  if (!SaveFile(app, "email")) return false;  // an older "email.bot" must not go out instead
  const std::optional<std::string> bytes = ReadWholeFile(ProjectPath(app, "email"));
  if (!bytes) return false;
  app.platform.clipboard->SetText(Windows1252ToUtf8(*bytes));
  return app.platform.urls->Open("mailto:" + app.Online.AuthorMail + kMailText);
}

}  // namespace

std::string DownloadMessage(Kelvane& app) {
  try {
    const fs::path file = app.ProgramFolder / kMessageFileName;
    const std::optional<std::string> body = app.platform.downloads->Download(app.Online.MessageFile, kMessageFileCap);
    if (!body || WriteFileSafely(file, [&body](std::ostream& out) { out << *body; }) != WriteError::None)
      return "Could not find online Kelvane message";
    std::ifstream in(file, std::ios::binary);
    if (!in) return "Could not find Kelvane message";
    LineReader lines(in, kMessageFileCap);
    std::string_view line;
    if (!lines.Next(line)) return "Could not access the Kelvane server!";
    return MessageText(line);
  } catch (const std::exception&) {
    return "Could not access the Kelvane server!";
  }
}

void mnuEmail_Click(Kelvane& app) {
  bool sent = false;
  try {
    sent = SendProject(app);
  } catch (const std::exception&) {
    sent = false;
  }
  if (!sent) app.platform.dialogs->MsgBox("Error sending email!", vbOKOnly | vbExclamation, "Send Email to Author");
}

void mnuForums_Click(Kelvane& app) { OpenWebPage(app, app.Online.Forum, "Could not locate forum site!  Error "); }

void mnuOnlineHelp_Click(Kelvane& app) {
  OpenWebPage(app, app.Online.HelpPage, "Could not locate web site!  Error ");
}

}  // namespace kelvane
