#include "core/paths.h"

#include <system_error>

// The data folder as the install lays it out, relative to the folder of the executable; the build
// derives it from the install folders it was configured with.
#ifndef SYLVANE_KIT_FROM_EXECUTABLE
#define SYLVANE_KIT_FROM_EXECUTABLE "../share/sylvane-lite"
#endif

namespace sylvane {

std::filesystem::path executableFolder() {
    std::error_code error;
    const auto executable = std::filesystem::read_symlink("/proc/self/exe", error);
    if (error) return std::filesystem::current_path();
    return executable.parent_path();
}

std::filesystem::path programFolder(const std::filesystem::path& executableFolder) {
    const auto installed = (executableFolder / SYLVANE_KIT_FROM_EXECUTABLE).lexically_normal();
    std::error_code error;
    if (std::filesystem::is_directory(installed, error)) return installed;
    return executableFolder;
}

std::filesystem::path programFolder() {
    return programFolder(executableFolder());
}

std::filesystem::path programFile(const std::filesystem::path& folder, std::string_view literal) {
    while (!literal.empty() && (literal.front() == '\\' || literal.front() == '/'))
        literal.remove_prefix(1);
    return folder / std::filesystem::path(literal);
}

} // namespace sylvane
