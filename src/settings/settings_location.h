// Where the settings file lives: "sylvane-lite/settings.txt" in the user's configuration folder,
// $XDG_CONFIG_HOME, or ~/.config when that is unset or not an absolute path.
#pragma once

#include <filesystem>

namespace sylvane::settings {

// Empty when the user has no home folder to be found.
std::filesystem::path settingsFileLocation();

} // namespace sylvane::settings
