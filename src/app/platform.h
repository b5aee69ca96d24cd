#pragma once
// The services of the platform layer that the core uses. Every pointer has
// a harmless default, so a test sets only what it looks at.
#include "platform/dialogs.h"
#include "platform/random_source.h"
#include "platform/screen.h"
#include "platform/settings_store.h"
#include "platform/shell_services.h"
#include "platform/signature_check.h"
#include "platform/sprite_pictures.h"

namespace kelvane {

struct Platform {
  RandomSource* random;
  Dialogs* dialogs = &SilentDialogs::Instance();
  SpritePictures* sprites = &NoSpritePictures::Instance();
  SettingsStore* settings = &NoSettingsStore::Instance();
  ScreenMetrics screen;  // the shell puts the real screen's values here
  Downloader* downloads = &NoShellServices::Instance();
  UrlOpener* urls = &NoShellServices::Instance();
  Clipboard* clipboard = &NoShellServices::Instance();
  ProcessStarter* processes = &NoShellServices::Instance();
  SignatureCheck* signatures;  // the publisher's signature

  Platform();
};

}  // namespace kelvane
