#include "ui/reading_order.h"

#include <algorithm>
#include <numeric>

namespace sylvane::ui {
namespace {

// Twice the vertical centre, so that it stays a whole number of twips.
int doubledCentre(const Rect& place) {
    return 2 * place.top + place.height;
}

} // namespace

std::vector<std::size_t> readingOrder(const std::vector<Rect>& places) {
    std::vector<std::size_t> order(places.size());
    std::iota(order.begin(), order.end(), std::size_t{0});
    std::ranges::stable_sort(order, {}, [&](std::size_t i) { return doubledCentre(places[i]); });
    // Cut the list into rows, then read each row from left to right.
    auto rowStart = order.begin();
    while (rowStart != order.end()) {
        const Rect& first = places[*rowStart];
        const int rowBottom = 2 * (first.top + first.height);
        auto rowEnd = std::find_if(rowStart, order.end(), [&](std::size_t i) {
            return doubledCentre(places[i]) > rowBottom;
        });
        std::stable_sort(rowStart, rowEnd, [&](std::size_t a, std::size_t b) {
            return places[a].left < places[b].left;
        });
        rowStart = rowEnd;
    }
    return order;
}

} // namespace sylvane::ui
