// Where the program finds its files: the program's folder (where the sound and picture kit lies)
// and the file literals of the program's tables, which begin with a backslash ("\fire.wav").
//
// The build puts the kit next to the executable; an installed program has its executable in
// <prefix>/bin and its kit in the data folder <prefix>/share/sylvane-lite. One function decides
// between the two, from the executable's folder alone, so a copied or relocated install still
// finds its kit.
#pragma once

#include <filesystem>
#include <string_view>

namespace sylvane {

// The folder that holds the running executable.
std::filesystem::path executableFolder();

// The program's folder for an executable in the given folder: the installed data folder beside it
// when there is one, else the executable's own folder.
std::filesystem::path programFolder(const std::filesystem::path& executableFolder);

// The program's folder of the running executable.
std::filesystem::path programFolder();

// folder + literal, where the literal's leading backslash is the folder separator.
std::filesystem::path programFile(const std::filesystem::path& folder, std::string_view literal);

} // namespace sylvane
