#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/base/Files.h"

namespace gf::Device {

/// Three numbers joined by dots.
std::string_view AppVersion();

/// The locale's language as a lower-case code such as "ja"; "en" when it names none.
std::string Language();
/// Empty goes back to the locale.
void SetLanguage(std::string_view code);

/// True whenever the server in use is on loopback, else when the machine has a network.
bool IsNetworkReachable();
/// None goes back to finding out.
void SetNetworkReachable(std::optional<bool> reachable);

// A few small values, kept in a file of the data folder.
int GetPreference(std::string_view key, int fallback);
void SetPreference(std::string_view key, int value);

/// Opens a web address, such as the store page, in the browser. Does nothing for any other, or without a display.
void OpenWebPage(const std::string& address);
/// A desktop has nothing to shake.
inline void Vibrate() {}
void KeepScreenAwake(bool awake);

/// Saves the picture in the data folder's "Shared" and copies the text and link to the clipboard.
/// Gives the picture's file, or none when it could not be written.
std::optional<Path> Share(std::string_view text, std::string_view link, std::string_view png);

/// Asks the frame loop to end after this frame.
void RequestQuit();
bool IsQuitRequested();

}  // namespace gf::Device
