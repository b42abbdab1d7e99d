// Every scene picture file the program may show in Picture1: the start picture and the pictures of
// the channel, resume and preset tables, each once. The kit generator paints exactly these.
#pragma once

#include <string_view>
#include <vector>

namespace sylvane::presets {

// Without duplicates, in the order of first appearance: start picture, channels, resume order,
// presets.
std::vector<std::string_view> scenePictureFiles();

} // namespace sylvane::presets
