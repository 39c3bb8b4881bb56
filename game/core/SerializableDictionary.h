#pragma once

#include <nlohmann/json.hpp>

#include <algorithm>
#include <unordered_map>
#include <vector>

namespace Core {

// A dictionary kept as two parallel lists, the form a serialiser of plain records reads and writes;
// in JSON it is {"keys": [...], "values": [...]}.
template <class TKey, class TValue>
class SerializableDictionary {
public:
    std::vector<TKey> keys;
    // The value at index i belongs to the key at index i.
    std::vector<TValue> values;

    SerializableDictionary() = default;

    // Pairs in the dictionary's enumeration order.
    template <class Dictionary>
    explicit SerializableDictionary(const Dictionary& dictionary)
    {
        for (const auto& [key, value] : dictionary) {
            keys.push_back(key);
            values.push_back(value);
        }
    }

    // A key that occurs twice ends with the later value. The lists should be of equal length; when they
    // are not, the pairs stop at the shorter list: extra values are ignored, and so are keys without a value.
    [[nodiscard]] std::unordered_map<TKey, TValue> ToDictionary() const
    {
        std::unordered_map<TKey, TValue> dictionary;
        const std::size_t count = std::min(keys.size(), values.size());
        for (std::size_t i = 0; i < count; ++i) {
            dictionary.insert_or_assign(keys[i], values[i]);
        }
        return dictionary;
    }

    // Reading throws nlohmann::json::exception when either list is missing or holds the wrong types.
    friend void to_json(nlohmann::json& json, const SerializableDictionary& dictionary)
    {
        json = nlohmann::json{{"keys", dictionary.keys}, {"values", dictionary.values}};
    }
    friend void from_json(const nlohmann::json& json, SerializableDictionary& dictionary)
    {
        json.at("keys").get_to(dictionary.keys);
        json.at("values").get_to(dictionary.values);
    }
};

}
