// Prints, one a line, the name of every file of the sound and picture kit as the program's tables
// name them: the catalogue's wave files, the scene pictures and the design images, and each
// picture's twin painted at twice the size for HiDPI screens ("NAME@2x.EXT"). The install check
// holds an installed kit against this list.
#include "audio/catalogue_table.h"
#include "console/design_images_table.h"
#include "presets/picture_files_table.h"

#include <iostream>
#include <set>
#include <string>

int main() {
    std::set<std::string> files;
    for (const auto& entry : sylvane::audio::catalogue())
        files.emplace(entry.file.substr(1));
    std::set<std::string> pictures;
    for (auto picture : sylvane::presets::scenePictureFiles())
        pictures.emplace(picture.substr(1));
    for (const auto& image : sylvane::console::designImages())
        pictures.emplace(image.file.substr(1));
    for (const std::string& picture : pictures) {
        const auto dot = picture.rfind('.');
        files.insert(picture);
        files.insert(picture.substr(0, dot) + "@2x" + picture.substr(dot));
    }
    for (const std::string& file : files)
        std::cout << file << "\n";
}
