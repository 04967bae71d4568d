#pragma once
// An outside SDK's event: handlers are subscribed under an owner key and
// unsubscribed by it. Firing calls a copy of the handler list, so a handler may
// unsubscribe, subscribe or free the event's holder while it runs.
#include <functional>
#include <type_traits>
#include <utility>
#include <vector>

namespace platform {

template <class Sig> class Event;

template <class R, class... A> class Event<R(A...)> {
  public:
    using Handler = std::function<R(A...)>;
    void subscribe(const void* owner, Handler h) { handlers_.push_back({owner, std::move(h)}); }
    void unsubscribe(const void* owner) {
        std::erase_if(handlers_, [owner](const auto& e) { return e.first == owner; });
    }
    bool empty() const { return handlers_.empty(); }
    size_t size() const { return handlers_.size(); }

    // Calls every handler in subscription order and gives the last one's answer,
    // or `none` when nobody listens.
    template <class N = R>
    requires(!std::is_void_v<N>) N ask(N none, A... args)
    const {
        N answer = none;
        const auto copy = handlers_;
        for (auto& [owner, h] : copy)
            answer = h(args...);
        return answer;
    }
    // Calls every handler in subscription order.
    void fire(A... args) const requires std::is_void_v<R> {
        const auto copy = handlers_;
        for (auto& [owner, h] : copy)
            h(args...);
    }

  private:
    std::vector<std::pair<const void*, Handler>> handlers_;
};

} // namespace platform
