#pragma once

#include <array>
#include <cstddef>
#include <type_traits>

namespace Core {

// The declared values of an enumeration, which the language cannot list by itself. A specialisation
// provides `All`; ContiguousEnumValues fills it for enumerations numbered without gaps.
template <class T>
struct EnumValues;

template <class T, T First, T Last>
struct ContiguousEnumValues {
    using Underlying = std::underlying_type_t<T>;
    static constexpr std::size_t Count = static_cast<std::size_t>(static_cast<Underlying>(Last) -
                                                                  static_cast<Underlying>(First) + 1);
    static constexpr std::array<T, Count> All = [] {
        std::array<T, Count> values{};
        for (std::size_t i = 0; i < Count; ++i) {
            values[i] = static_cast<T>(static_cast<Underlying>(First) + static_cast<Underlying>(i));
        }
        return values;
    }();
};

}
