// The text of the settings line. The program writes its values as decimal integers separated by
// single commas, with no spaces, and ends the line with CR LF. On reading it also accepts spaces
// around a value and a line end (CR LF, LF or CR) in place of a comma, so a file edited by hand or
// written one value per line reads the same.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace sylvane::settings {

// The written form of a line of values.
std::string formatLine(std::span<const std::int32_t> values);

// The values of a text as they stand, with the spaces around each taken off; line ends and spaces
// after the last value are not a value. An empty text has none. A separator with nothing before
// it gives an empty value, which is not an integer.
std::vector<std::string_view> splitLine(std::string_view text);

// A decimal integer: an optional minus sign and digits, nothing else; nothing for any other text.
// A number beyond 64 bits gives the largest (or smallest) 64-bit value, outside every range.
std::optional<std::int64_t> parseInteger(std::string_view text);

} // namespace sylvane::settings
