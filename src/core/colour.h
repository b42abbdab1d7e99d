// Colours: 24-bit RGB, written "#RRGGBB" in texts and stored in files as the packed number
// red + 256 * green + 65536 * blue.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace sylvane {

struct Colour {
    std::uint8_t red = 0;
    std::uint8_t green = 0;
    std::uint8_t blue = 0;

    // "#RRGGBB" (case-insensitive); nothing for any other text.
    static std::optional<Colour> fromHex(std::string_view text);
    // 0 to 16777215; nothing outside that range.
    static std::optional<Colour> fromPacked(std::int64_t packed);

    std::string hex() const;     // "#RRGGBB", upper case
    std::int32_t packed() const; // red + 256 * green + 65536 * blue
    bool isDark() const;         // perceived brightness below the middle

    friend bool operator==(const Colour&, const Colour&) = default;
};

// For design tables: a valid "#RRGGBB" literal.
Colour hexColour(std::string_view text);

} // namespace sylvane
