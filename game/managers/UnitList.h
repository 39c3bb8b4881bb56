#pragma once

#include <cstddef>
#include <iterator>
#include <vector>

namespace Characters {
class Unit;
}

namespace Managers {

// Units in the order they were added. Removal by value takes constant time: the unit leaves a hole,
// which readers skip and Compact closes, keeping the order, once a frame.
class UnitList {
public:
    class Iterator {
    public:
        using iterator_category = std::forward_iterator_tag;
        using value_type = Characters::Unit*;
        using difference_type = std::ptrdiff_t;
        using pointer = Characters::Unit* const*;
        using reference = Characters::Unit* const&;

        Iterator(const std::vector<Characters::Unit*>* items, std::size_t index) : _items(items), _index(index) { Skip(); }
        reference operator*() const { return (*_items)[_index]; }
        Iterator& operator++()
        {
            ++_index;
            Skip();
            return *this;
        }
        bool operator==(const Iterator& other) const { return _index == other._index; }

    private:
        void Skip()
        {
            while (_index < _items->size() && (*_items)[_index] == nullptr) {
                ++_index;
            }
        }
        const std::vector<Characters::Unit*>* _items;
        std::size_t _index;
    };

    // Which of a unit's list places this list uses.
    explicit UnitList(int slot) : _slot(slot) {}

    void Add(Characters::Unit& unit);
    // False when the unit is not in the list.
    bool Remove(Characters::Unit& unit);
    [[nodiscard]] bool Contains(const Characters::Unit& unit) const;
    void Compact();
    void Clear();

    [[nodiscard]] std::size_t Count() const { return _count; }
    [[nodiscard]] bool Empty() const { return _count == 0; }
    // Places, holes included; At gives null for a hole.
    [[nodiscard]] std::size_t Span() const { return _items.size(); }
    [[nodiscard]] Characters::Unit* At(std::size_t place) const { return _items[place]; }
    // The unit's place in Span order, or -1.
    [[nodiscard]] std::ptrdiff_t PlaceOf(const Characters::Unit& unit) const;

    [[nodiscard]] Iterator begin() const { return {&_items, 0}; }
    [[nodiscard]] Iterator end() const { return {&_items, _items.size()}; }

private:
    std::vector<Characters::Unit*> _items;
    std::size_t _count = 0;
    int _slot;
};

}
