/*
 * Converts colours between the "#RRGGBB" text form and the packed integer form, and judges
 * darkness so that black or white text can be chosen. fromHex and fromPacked return nothing for
 * bad input, while hexColour throws, for use by design tables.
 */
#include "core/colour.h"

#include <cstdio>
#include <stdexcept>

namespace sylvane {
namespace {

std::optional<int> hexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return std::nullopt;
}

} // namespace

std::optional<Colour> Colour::fromHex(std::string_view text) {
    if (text.size() != 7 || text[0] != '#') return std::nullopt;
    std::uint8_t bytes[3];
    for (int i = 0; i < 3; ++i) {
        const auto high = hexDigit(text[1 + 2 * i]);
        const auto low = hexDigit(text[2 + 2 * i]);
        if (!high || !low) return std::nullopt;
        bytes[i] = static_cast<std::uint8_t>(*high * 16 + *low);
    }
    return Colour{bytes[0], bytes[1], bytes[2]};
}

std::optional<Colour> Colour::fromPacked(std::int64_t packed) {
    // Red sits in the low byte, so a packed 255 gives Colour{255, 0, 0} and 65536 gives pure blue.
    if (packed < 0 || packed > 0xFFFFFF) return std::nullopt;
    return Colour{static_cast<std::uint8_t>(packed & 0xFF),
                  static_cast<std::uint8_t>((packed >> 8) & 0xFF),
                  static_cast<std::uint8_t>((packed >> 16) & 0xFF)};
}

std::string Colour::hex() const {
    char text[8];
    // The buffer holds '#', six hex digits and the terminator.
    std::snprintf(text, sizeof text, "#%02X%02X%02X", red, green, blue);
    return text;
}

std::int32_t Colour::packed() const {
    return red + 256 * green + 65536 * blue;
}

// Mid grey #808080 weighs 128 * 1000 = 128000, which is not below the limit, so it counts as
// light.
bool Colour::isDark() const {
    // Rec. 601 luma weights, good enough to choose black or white text on a coloured button.
    return 299 * red + 587 * green + 114 * blue < 128 * 1000;
}

Colour hexColour(std::string_view text) {
    const auto colour = Colour::fromHex(text);
    if (!colour) throw std::invalid_argument("not a #RRGGBB colour: " + std::string(text));
    return *colour;
}

} // namespace sylvane
