// Where the program finds its files: the program's folder (the folder of the running executable,
// where the build puts the sound and picture kit) and the file literals of the program's tables,
// which begin with a backslash ("\fire.wav").
#pragma once

#include <filesystem>
#include <string_view>

namespace sylvane {

// The folder that holds the running executable.
std::filesystem::path programFolder();

// folder + literal, where the literal's leading backslash is the folder separator.
std::filesystem::path programFile(const std::filesystem::path& folder, std::string_view literal);

} // namespace sylvane
