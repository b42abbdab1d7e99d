/*
 * Finds the user's folders from the environment, accepting a variable only when its value is an
 * absolute path, with the home folder as the fallback base.
 */
#include "core/user_folders.h"

#include <cstdlib>
#include <pwd.h>
#include <unistd.h>

namespace sylvane {

std::filesystem::path absoluteFromEnvironment(const char* name) {
    const char* value = std::getenv(name);
    if (!value) return {};
    std::filesystem::path path(value);
    // A relative value such as "config" counts as unset rather than being resolved against the
    // working folder.
    return path.is_absolute() ? path : std::filesystem::path();
}

std::filesystem::path homeFolder() {
    if (auto home = absoluteFromEnvironment("HOME"); !home.empty()) return home;
    // A session without HOME still has an entry in the password database.
    if (const passwd* user = ::getpwuid(::getuid()); user && user->pw_dir) return user->pw_dir;
    return {};
}

std::filesystem::path xdgFolder(const char* variable, const std::filesystem::path& fallback) {
    if (auto folder = absoluteFromEnvironment(variable); !folder.empty()) return folder;
    const auto home = homeFolder();
    return home.empty() ? std::filesystem::path() : home / fallback;
}

} // namespace sylvane
