#include "core/paths.h"

#include <system_error>

namespace sylvane {

std::filesystem::path programFolder() {
    std::error_code error;
    const auto executable = std::filesystem::read_symlink("/proc/self/exe", error);
    if (error) return std::filesystem::current_path();
    return executable.parent_path();
}

std::filesystem::path programFile(const std::filesystem::path& folder, std::string_view literal) {
    while (!literal.empty() && (literal.front() == '\\' || literal.front() == '/'))
        literal.remove_prefix(1);
    return folder / std::filesystem::path(literal);
}

} // namespace sylvane
