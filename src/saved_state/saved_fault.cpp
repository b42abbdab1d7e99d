#include "saved_state/saved_fault.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

namespace sylvane::saved_state {
namespace {

// A field's text in a message is cut short and printable: a file of another kind may hold
// anything.
std::string shown(std::string_view text) {
    constexpr size_t kLongest = 24;
    std::string shown;
    for (char c : text.substr(0, kLongest))
        shown += (c >= ' ' && c <= '~') ? c : '?';
    if (text.size() > kLongest) shown += "...";
    return shown;
}

} // namespace

std::string worded(const Fault& fault, std::span<const Phrase> phrases, std::string_view name,
                   int fieldCount) {
    const auto phrase =
        std::ranges::find(phrases, fault.kind, [](const Phrase& phrase) { return phrase.kind; });
    if (phrase == phrases.end()) throw std::logic_error("a fault the file has no phrase for");
    const std::string text = shown(fault.found.text);
    const std::pair<std::string_view, std::string> places[] = {
        {"{n}", std::to_string(fault.field)},
        {"{of}", std::to_string(fieldCount)},
        {"{name}", std::string(name)},
        {"{text}", text},
        {"{found}", fault.found.quoted || text.empty() ? '"' + text + '"' : text},
        {"{lowest}", std::to_string(fault.lowest)},
        {"{highest}", std::to_string(fault.highest)},
    };
    // One pass over the phrase, so a field's own text is never read as a place.
    std::string worded;
    for (std::string_view rest = phrase->text; !rest.empty();) {
        const auto place = std::ranges::find_if(
            places, [&](const auto& place) { return rest.starts_with(place.first); });
        if (place == std::end(places)) {
            worded += rest.front();
            rest.remove_prefix(1);
        } else {
            worded += place->second;
            rest.remove_prefix(place->first.size());
        }
    }
    return worded;
}

} // namespace sylvane::saved_state
