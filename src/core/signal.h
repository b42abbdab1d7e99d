// A minimal notification list: handlers connect to a Signal and run, in connection order, each time
// it is raised. Everything runs on the one user-interface thread, so nothing here is locked.
#pragma once

#include <functional>
#include <utility>
#include <vector>

namespace sylvane {

template <typename... Args>
class Signal {
  public:
    using Handler = std::function<void(Args...)>;

    // Returns an id that disconnect() takes.
    int connect(Handler handler) {
        handlers_.push_back({nextId_, std::move(handler)});
        return nextId_++;
    }

    void disconnect(int id) {
        std::erase_if(handlers_, [id](const Slot& slot) { return slot.id == id; });
    }

    // A handler may connect or disconnect others while it runs: the list is copied first.
    void notify(Args... args) const {
        if (handlers_.empty()) return;
        const auto snapshot = handlers_;
        for (const auto& slot : snapshot)
            slot.handler(args...);
    }

    bool empty() const { return handlers_.empty(); }

  private:
    struct Slot {
        int id;
        Handler handler;
    };
    std::vector<Slot> handlers_;
    int nextId_ = 1;
};

} // namespace sylvane
