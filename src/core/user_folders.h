// The user's own folders as the XDG base directories name them: a variable such as
// $XDG_CONFIG_HOME counts only when it holds an absolute path, and the home folder comes from
// $HOME or, in a session without it, from the password database.
#pragma once

#include <filesystem>

namespace sylvane {

// The variable's value when it is an absolute path, else empty.
std::filesystem::path absoluteFromEnvironment(const char* name);

// Empty when the user has no home folder to be found.
std::filesystem::path homeFolder();

// The variable's folder, else the home folder joined to the fallback (".config", ".local/share");
// empty when neither can be found.
std::filesystem::path xdgFolder(const char* variable, const std::filesystem::path& fallback);

} // namespace sylvane
