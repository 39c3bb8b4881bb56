/*
 * Keeps handlers in a shared list that is replaced, not edited: each change builds a new list and
 * swaps the pointer, while a raise in progress goes on walking the old one. Ids tie the two
 * together, telling the raise which old entries still count.
 */
#pragma once

#include <algorithm>
#include <cstdint>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace Engine {

using SubscriptionId = std::uint64_t;

// A multicast notification. Raising calls the handlers subscribed when the raise began, so handlers
// may subscribe or unsubscribe during the call; one unsubscribed meanwhile is no longer called, as
// its owner may be gone.
template <class... Args>
class Event {
public:
    using Handler = std::function<void(Args...)>;

    SubscriptionId Subscribe(Handler handler)
    {
        auto next = std::make_shared<std::vector<Entry>>(*_handlers);
        // Ids start at 1 and are not reused, so an old id cannot match a later handler.
        const SubscriptionId id = _nextId++;
        next->push_back({id, std::move(handler)});
        _handlers = std::move(next);
        return id;
    }

    void Unsubscribe(SubscriptionId id)
    {
        auto next = std::make_shared<std::vector<Entry>>(*_handlers);
        std::erase_if(*next, [id](const Entry& entry) { return entry.id == id; });
        _handlers = std::move(next);
    }

    void Clear() { _handlers = std::make_shared<std::vector<Entry>>(); }

    [[nodiscard]] bool HasSubscribers() const { return !_handlers->empty(); }
    [[nodiscard]] std::size_t SubscriberCount() const { return _handlers->size(); }

    void Raise(Args... args) const
    {
        // Holding the old list also keeps a handler alive while it unsubscribes itself.
        const auto snapshot = _handlers;
        for (const auto& entry : *snapshot) {
            // An unchanged pointer means no change since the raise began, which spares the search
            // by id.
            if (snapshot == _handlers || IsSubscribed(entry.id)) {
                // The arguments are passed on without moving, so that each handler gets them
                // intact.
                entry.handler(args...);
            }
        }
    }

private:
    struct Entry {
        SubscriptionId id;
        Handler handler;
    };

    [[nodiscard]] bool IsSubscribed(SubscriptionId id) const
    {
        return std::any_of(_handlers->begin(), _handlers->end(), [id](const Entry& entry) { return entry.id == id; });
    }

    std::shared_ptr<std::vector<Entry>> _handlers = std::make_shared<std::vector<Entry>>();
    SubscriptionId _nextId = 1;
};

}
