// The dialog seam answered with Qt message boxes, parented to the console window.
#pragma once

#include "core/dialogs.h"

class QWidget;

namespace sylvane::ui {

class QtDialogs final : public Dialogs {
  public:
    explicit QtDialogs(QWidget* parent) : parent_(parent) {}
    void setParent(QWidget* parent) { parent_ = parent; }
    void message(std::string_view title, std::string_view text, Icon icon) override;
    bool confirm(std::string_view title, std::string_view text) override;

  private:
    QWidget* parent_;
};

} // namespace sylvane::ui
