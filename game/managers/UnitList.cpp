/*
 * Keeps an ordered list in which each unit stores its own index for this list's slot, so lookup
 * and removal need no search. Remove leaves a null place, Compact renumbers the units that remain,
 * and Clear resets their indices before emptying.
 */
#include "game/managers/UnitList.h"

#include "game/characters/Unit.h"

namespace Managers {

void UnitList::Add(Characters::Unit& unit)
{
    // A unit sits in a list once; a second add moves it to the end as a fresh registration would.
    Remove(unit);
    unit._listIndex[static_cast<std::size_t>(_slot)] = static_cast<std::int32_t>(_items.size());
    _items.push_back(&unit);
    ++_count;
}

bool UnitList::Remove(Characters::Unit& unit)
{
    auto& index = unit._listIndex[static_cast<std::size_t>(_slot)];
    // An index counts only if its place still holds this very unit, so a stale one, or one written
    // by another list on the same slot, is refused.
    if (index < 0 || static_cast<std::size_t>(index) >= _items.size() || _items[static_cast<std::size_t>(index)] != &unit) {
        return false;
    }
    _items[static_cast<std::size_t>(index)] = nullptr;
    index = -1;
    --_count;
    return true;
}

bool UnitList::Contains(const Characters::Unit& unit) const { return PlaceOf(unit) >= 0; }

std::ptrdiff_t UnitList::PlaceOf(const Characters::Unit& unit) const
{
    const auto index = unit._listIndex[static_cast<std::size_t>(_slot)];
    if (index < 0 || static_cast<std::size_t>(index) >= _items.size() || _items[static_cast<std::size_t>(index)] != &unit) {
        return -1;
    }
    return index;
}

void UnitList::Compact()
{
    if (_count == _items.size()) {
        return;
    }
    // With A, hole, B the count of kept units runs 0, 1, 2: B moves from place 2 to 1 and its
    // index follows.
    std::size_t kept = 0;
    for (Characters::Unit* unit : _items) {
        if (unit != nullptr) {
            unit->_listIndex[static_cast<std::size_t>(_slot)] = static_cast<std::int32_t>(kept);
            _items[kept++] = unit;
        }
    }
    _items.resize(kept);
}

void UnitList::Clear()
{
    for (Characters::Unit* unit : _items) {
        if (unit != nullptr) {
            unit->_listIndex[static_cast<std::size_t>(_slot)] = -1;
        }
    }
    _items.clear();
    _count = 0;
}

}
