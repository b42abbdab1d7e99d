// What the program writes on stderr while an object of this class lives, for tests that check the
// program's one-line warnings.
#pragma once

#include <iostream>
#include <sstream>
#include <string>
#include <vector>

namespace sylvane::testing {

class CapturedStderr {
  public:
    CapturedStderr() : previous_(std::cerr.rdbuf(text_.rdbuf())) {}
    ~CapturedStderr() { std::cerr.rdbuf(previous_); }
    CapturedStderr(const CapturedStderr&) = delete;
    CapturedStderr& operator=(const CapturedStderr&) = delete;

    std::string text() const { return text_.str(); }
    // The lines written so far, each without its line end.
    std::vector<std::string> lines() const {
        std::vector<std::string> lines;
        std::istringstream in(text_.str());
        for (std::string line; std::getline(in, line);)
            lines.push_back(line);
        return lines;
    }

  private:
    std::ostringstream text_;
    std::streambuf* previous_;
};

} // namespace sylvane::testing
