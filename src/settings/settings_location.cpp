/*
 * Builds the settings path under the folder that xdgFolder gives, passing an empty folder on
 * unchanged.
 */
#include "settings/settings_location.h"

#include "core/user_folders.h"

namespace sylvane::settings {

std::filesystem::path settingsFileLocation() {
    const std::filesystem::path config = xdgFolder("XDG_CONFIG_HOME", ".config");
    return config.empty() ? config : config / "sylvane-lite" / "settings.txt";
}

} // namespace sylvane::settings
