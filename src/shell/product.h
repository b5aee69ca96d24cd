#pragma once
// Fixed texts that name the program.
#include <string>

namespace kelvane {

// The caption of the main window and of its message boxes.
inline constexpr const char* kAppTitle = "Kelvane";
// The banner line of a project file: the product word, the home page and
// the author. Readers look only at the product word.
inline constexpr const char* kProductWord = "Kelvane";
inline constexpr const char* kHomePageAddress = "http://www.kelvane.example/free/kelvane.htm";
inline constexpr const char* kAuthorText = "Kelvane developers";

// The program's version (major, minor, revision), set by the build.
inline constexpr int kVersionMajor = KELVANE_VERSION_MAJOR;
inline constexpr int kVersionMinor = KELVANE_VERSION_MINOR;
inline constexpr int kVersionRevision = KELVANE_VERSION_REVISION;
// "5.5.282": the three numbers joined by ".".
inline std::string VersionText() {
  return std::to_string(kVersionMajor) + "." + std::to_string(kVersionMinor) + "." + std::to_string(kVersionRevision);
}

// The notice at the start of the About window's status line.
inline constexpr const char* kAboutNotice = "Kelvane is free to use and to share.";

// Where the on-line services go. The program uses these values; tests point
// them at a server of their own.
struct OnlineAddresses {
  std::string MessageFile = "https://www.kelvane.example/files/kelvanemessage.txt";
  std::string Forum = "https://www.kelvane.example/phpbb";
  std::string HelpPage = "https://www.kelvane.example/vkfree/kelvane.htm";
  std::string AuthorMail = "author@kelvane.example";  // the mailbox of the mail link
};

// The publisher's Ed25519 public key (32 bytes as hex digits). An updater is
// started only with a valid signature made by its private key, which is the
// publisher's alone and never part of the program.
inline constexpr const char* kPublisherKey = "7c46fdf7dc1fdad182ac008b62cb3de267d055453e34e06ffc17955778de091a";

}  // namespace kelvane
