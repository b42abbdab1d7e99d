// A drop-down list: lines of text and the index of the selected line (-1 when none is selected).
#pragma once

#include "core/control.h"

#include <vector>

namespace sylvane {

class ComboBox : public ControlOf<Control::Kind::ComboBox> {
  public:
    using ControlOf::ControlOf;

    const std::vector<std::string>& items() const { return items_; }
    int listIndex() const { return listIndex_; }

    void addItem(std::string item) {
        items_.push_back(std::move(item));
        changedForView();
    }
    void clear() {
        items_.clear();
        listIndex_ = -1;
        changedForView();
    }
    // False, and nothing changes, for an index that names no line (-1 clears the selection).
    bool setListIndex(int index) {
        if (index < -1 || index >= static_cast<int>(items_.size())) return false;
        setForView(listIndex_, index);
        return true;
    }

  private:
    std::vector<std::string> items_;
    int listIndex_ = -1;
};

} // namespace sylvane
