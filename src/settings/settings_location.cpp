#include "settings/settings_location.h"

#include <cstdlib>
#include <pwd.h>
#include <unistd.h>

namespace sylvane::settings {
namespace {

std::filesystem::path absoluteFromEnvironment(const char* name) {
    const char* value = std::getenv(name);
    if (!value) return {};
    std::filesystem::path path(value);
    return path.is_absolute() ? path : std::filesystem::path();
}

std::filesystem::path homeFolder() {
    if (auto home = absoluteFromEnvironment("HOME"); !home.empty()) return home;
    // A session without HOME still has an entry in the password database.
    if (const passwd* user = ::getpwuid(::getuid()); user && user->pw_dir) return user->pw_dir;
    return {};
}

} // namespace

std::filesystem::path settingsFileLocation() {
    std::filesystem::path config = absoluteFromEnvironment("XDG_CONFIG_HOME");
    if (config.empty()) {
        const auto home = homeFolder();
        if (home.empty()) return {};
        config = home / ".config";
    }
    return config / "sylvane-lite" / "settings.txt";
}

} // namespace sylvane::settings
