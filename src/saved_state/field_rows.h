// Writing a saved file's fields down at compile time, in line order: a field at a time, or the
// runs both files keep (a bank's sliders, the fifteen channel boxes). A table that ends with more
// or fewer fields than its file has does not compile.
#pragma once

#include "console/channel_table.h"
#include "console/random_sound_table.h"
#include "saved_state/saved_format.h"

#include <array>
#include <cstddef>
#include <optional>
#include <stdexcept>
#include <string_view>

namespace sylvane::saved_state {

template <std::size_t Count>
class FieldRows {
  public:
    constexpr FieldRows& add(FieldKind kind, std::optional<ControlId> control,
                             std::string_view what = {}) {
        if (at_ == Count) throw std::logic_error("more fields than the file has");
        rows_[at_++] = {kind, control, what};
        return *this;
    }
    constexpr FieldRows& slider(Handle<Slider> handle, std::string_view what = {}) {
        return add(FieldKind::Slider, handle, what);
    }
    // A bank's sliders from row first up to, not including, row end.
    constexpr FieldRows& bankSliders(int bank, int first = 0, int end = console::kRowsPerBank) {
        for (int row = first; row < end; ++row)
            slider(Ctl::bankSlider(bank, row));
        return *this;
    }
    // The channel boxes, Check1 to Check15, each as a value of the kind given.
    constexpr FieldRows& channelBoxes(FieldKind kind) {
        for (int box = 1; box <= console::kChannelCount; ++box)
            add(kind, Ctl::channel(box));
        return *this;
    }

    constexpr std::array<FieldRow, Count> rows() const {
        if (at_ != Count) throw std::logic_error("fewer fields than the file has");
        return rows_;
    }

  private:
    std::array<FieldRow, Count> rows_{};
    std::size_t at_ = 0;
};

} // namespace sylvane::saved_state
