// The dialogs and windows of a program that runs with nobody at it (the soundscape export's own
// headless program): windows are never shown, a question is answered "Cancel", a chooser is
// cancelled, and a message is kept, so the caller can tell the user what the program would have
// said.
#pragma once

#include "core/dialogs.h"
#include "core/windows.h"

#include <string>

namespace sylvane::exporting {

class UnattendedDialogs final : public Dialogs {
  public:
    void message(std::string_view title, std::string_view text, Icon) override {
        lastMessage = std::string(title) + ": " + std::string(text);
    }
    bool confirm(std::string_view, std::string_view) override { return false; }
    std::optional<Colour> chooseColour(Colour) override { return std::nullopt; }
    std::optional<std::filesystem::path> chooseFile(const FileRequest&) override {
        return std::nullopt;
    }

    // The last message the program gave, with its title; empty when there was none.
    std::string lastMessage;
};

class UnattendedWindows final : public Windows {
  public:
    void show(WindowModel&) override {}
    bool isOpen(const WindowModel&) const override { return false; }
    void close(WindowModel&) override {}
};

} // namespace sylvane::exporting
