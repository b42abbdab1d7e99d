#include "recorder/display_texts.h"

#include "core/time_text.h"

#include <charconv>

namespace sylvane::recorder {
namespace {

constexpr std::uint64_t kBytesPerMegabyte = 1'000'000;
constexpr std::int64_t kSecondsPerDay = 24 * 60 * 60;

// The leading decimal digits of a reply; none, or a number too large to hold, gives 0.
std::uint64_t leadingNumber(std::string_view text) {
    std::uint64_t number = 0;
    const auto result = std::from_chars(text.data(), text.data() + text.size(), number);
    return result.ec == std::errc() ? number : 0;
}

// bytes / 1 000 000 as an exact decimal: the whole megabytes, then the six decimals with their
// trailing zeros (and the point, if nothing is left after it) taken off.
std::string megabytes(std::uint64_t bytes) {
    std::string text = std::to_string(bytes / kBytesPerMegabyte);
    std::string fraction = std::to_string(kBytesPerMegabyte + bytes % kBytesPerMegabyte).substr(1);
    while (!fraction.empty() && fraction.back() == '0')
        fraction.pop_back();
    if (!fraction.empty()) text += "." + fraction;
    return text;
}

} // namespace

std::string sizeDisplayText(std::string_view lengthReply) {
    return "MBytes :  " + megabytes(leadingNumber(lengthReply)) + "\r\nChannels : 2 (stereo)\r\n";
}

std::string elapsedText(std::int64_t elapsedMs) {
    const std::int64_t seconds = elapsedMs < 0 ? 0 : (elapsedMs / 1000) % kSecondsPerDay;
    return timeText({static_cast<int>(seconds / 3600), static_cast<int>(seconds / 60 % 60),
                     static_cast<int>(seconds % 60)});
}

} // namespace sylvane::recorder
