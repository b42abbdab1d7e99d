// Prints, one a line, the name of every file of the sound and picture kit as the program's tables
// name them: the catalogue's wave files, the scene pictures and the design images. The install
// check holds an installed kit against this list.
#include "audio/catalogue_table.h"
#include "console/design_images_table.h"
#include "presets/picture_files_table.h"

#include <iostream>
#include <set>
#include <string_view>

int main() {
    std::set<std::string_view> literals;
    for (const auto& entry : sylvane::audio::catalogue())
        literals.insert(entry.file);
    for (auto picture : sylvane::presets::scenePictureFiles())
        literals.insert(picture);
    for (const auto& image : sylvane::console::designImages())
        literals.insert(image.file);
    for (auto literal : literals)
        std::cout << literal.substr(1) << "\n";
}
