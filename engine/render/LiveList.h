#pragma once

#include "engine/core/Runtime.h"

#include <algorithm>
#include <cstdint>
#include <memory>
#include <vector>

namespace Engine {

// The live components of one kind in a runtime, in creation order, kept as they are enabled, disabled and
// destroyed so that a pass each frame never searches for them. One that stops being live leaves a gap, closed
// by the next walk. Main thread only.
template <class T>
class LiveList : public std::enable_shared_from_this<LiveList<T>> {
public:
    // The runtime's list, made on first use.
    [[nodiscard]] static std::shared_ptr<LiveList> Of(Runtime& runtime)
    {
        if (LiveList* existing = runtime.GetService<LiveList>()) {
            return existing->shared_from_this();
        }
        auto list = std::make_shared<LiveList>();
        runtime.SetService<LiveList>(list);
        return list;
    }

    void Add(T& member, std::uint64_t sequence)
    {
        // The newest is the usual case: it goes at the end.
        if (_entries.empty() || _entries.back().sequence < sequence) {
            _entries.push_back({sequence, &member});
            return;
        }
        const auto found = Find(sequence);
        if (found != _entries.end() && found->sequence == sequence) {
            if (found->member == nullptr) {
                found->member = &member;
                --_gaps;
            }
            return;
        }
        _entries.insert(found, {sequence, &member});
    }

    void Remove(const T& member, std::uint64_t sequence)
    {
        const auto found = Find(sequence);
        if (found != _entries.end() && found->member == &member) {
            found->member = nullptr;
            ++_gaps;
        }
    }

    [[nodiscard]] std::size_t Count() const { return _entries.size() - _gaps; }

    // The visit must not enable, disable or destroy members.
    template <class Visit>
    void ForEach(Visit&& visit)
    {
        if (_gaps > 0) {
            std::erase_if(_entries, [](const Entry& entry) { return entry.member == nullptr; });
            _gaps = 0;
        }
        for (const Entry& entry : _entries) {
            visit(*entry.member);
        }
    }

private:
    struct Entry {
        std::uint64_t sequence;
        T* member;
    };

    auto Find(std::uint64_t sequence)
    {
        return std::lower_bound(_entries.begin(), _entries.end(), sequence,
                                [](const Entry& entry, std::uint64_t value) { return entry.sequence < value; });
    }

    std::vector<Entry> _entries;
    std::size_t _gaps = 0;
};

// A component's place in the live list of its kind: joined when it becomes live, left when it stops (or is freed
// while still listed, as when its runtime went first).
template <class T>
class LiveListEntry {
public:
    LiveListEntry() : _sequence(NextSequence()) {}
    ~LiveListEntry() { Leave(); }
    LiveListEntry(const LiveListEntry&) = delete;
    LiveListEntry& operator=(const LiveListEntry&) = delete;

    // Rises with every member made, so that the older of two comes first.
    [[nodiscard]] std::uint64_t Sequence() const { return _sequence; }

    void Join(T& member)
    {
        auto list = LiveList<T>::Of(Runtime::Current());
        list->Add(member, _sequence);
        if (list.get() != _listed) {
            _list = list;
            _listed = list.get();
        }
        _member = &member;
    }

    // The list is looked at, not held: leaving a crowd at once then costs no reference counting.
    void Leave()
    {
        if (_member != nullptr && !_list.expired()) {
            _listed->Remove(*_member, _sequence);
        }
        _member = nullptr;
    }

private:
    static std::uint64_t NextSequence()
    {
        static std::uint64_t next = 0;
        return ++next;
    }

    std::uint64_t _sequence;
    std::weak_ptr<LiveList<T>> _list;
    LiveList<T>* _listed = nullptr;
    // Null while not listed.
    const T* _member = nullptr;
};

}
