// The dialogs seam for tests: every request is recorded, the answers are scripted, and a hook runs
// while a dialog is open, as the event loop runs under a modal dialog in the program.
#pragma once

#include "core/dialogs.h"

#include <functional>
#include <string>
#include <vector>

namespace sylvane::testing {

class ScriptedDialogs final : public Dialogs {
  public:
    struct Shown {
        std::string title, text;
        Icon icon;
    };
    void message(std::string_view title, std::string_view text, Icon icon) override {
        shown.push_back({std::string(title), std::string(text), icon});
        if (whileShown) whileShown();
    }
    bool confirm(std::string_view title, std::string_view text) override {
        shown.push_back({std::string(title), std::string(text), Icon::None});
        if (whileShown) whileShown();
        return answer;
    }
    std::optional<Colour> chooseColour(Colour start) override {
        colourRequests.push_back(start);
        if (whileShown) whileShown();
        return chosenColour;
    }
    std::optional<std::filesystem::path> chooseFile(const FileRequest& request) override {
        fileRequests.push_back(request);
        if (whileShown) whileShown();
        return chosenFile;
    }

    std::vector<Shown> shown; // messages and confirmations
    std::vector<Colour> colourRequests;
    std::vector<FileRequest> fileRequests;
    std::function<void()> whileShown; // runs while a dialog is open (a nested event loop)
    bool answer = true;
    std::optional<Colour> chosenColour;              // nothing: the user cancels
    std::optional<std::filesystem::path> chosenFile; // nothing: the user cancels
};

} // namespace sylvane::testing
