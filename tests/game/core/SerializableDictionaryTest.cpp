/*
 * Checks that a dictionary split into two parallel lists, keys and values, can be put together
 * again, directly and through JSON. Construction fills the lists and ToDictionary pairs them by
 * index, so the table tests set the lists by hand to reach unequal lengths and repeated keys.
 */
#include "game/core/SerializableDictionary.h"

#include <gtest/gtest.h>

#include <ostream>

#include <map>
#include <string>
#include <unordered_map>

namespace {

using Dictionary = Core::SerializableDictionary<std::string, int>;

TEST(SerializableDictionary, EmptyDictionaryGivesEmptyListsAndBack)
{
    const Dictionary empty(std::unordered_map<std::string, int>{});
    EXPECT_TRUE(empty.keys.empty());
    EXPECT_TRUE(empty.values.empty());
    EXPECT_TRUE(empty.ToDictionary().empty());
}

TEST(SerializableDictionary, ListsFollowTheDictionarysOrder)
{
    // std::map iterates in key order, so the entries given as b, a, c must come out as a, b, c. An
    // unordered map would offer no fixed order to check.
    const Dictionary dictionary(std::map<std::string, int>{{"b", 2}, {"a", 1}, {"c", 3}});
    EXPECT_EQ(dictionary.keys, (std::vector<std::string>{"a", "b", "c"}));
    EXPECT_EQ(dictionary.values, (std::vector<int>{1, 2, 3}));
}

TEST(SerializableDictionary, RoundTripsThroughJson)
{
    const std::unordered_map<std::string, int> original{{"hero", 3}, {"pawn", 0}, {"fireVolley", 12}};
    const nlohmann::json json = Dictionary(original);
    EXPECT_EQ(json.at("keys").size(), 3u);
    EXPECT_EQ(json.at("values").size(), 3u);

    // Goes through text and back, so the written form itself must be readable.
    const auto read = nlohmann::json::parse(json.dump()).get<Dictionary>();
    EXPECT_EQ(read.ToDictionary(), original);
}

struct ListsCase {
    const char* name;
    std::vector<std::string> keys;
    std::vector<int> values;
    std::unordered_map<std::string, int> expected;
};

void PrintTo(const ListsCase& c, std::ostream* os) { *os << c.name; }

class ToDictionaryTest : public testing::TestWithParam<ListsCase> {};

TEST_P(ToDictionaryTest, PairsByIndex)
{
    Dictionary dictionary;
    dictionary.keys = GetParam().keys;
    dictionary.values = GetParam().values;
    EXPECT_EQ(dictionary.ToDictionary(), GetParam().expected);
}

// Pairing stops at the shorter list. In the first case index 2 meets "a" again and its 3 replaces
// the 1 from index 0.
INSTANTIATE_TEST_SUITE_P(
    Table, ToDictionaryTest,
    testing::Values(ListsCase{"LaterDuplicateWins", {"a", "b", "a"}, {1, 2, 3}, {{"a", 3}, {"b", 2}}},
                    ListsCase{"ExtraValuesIgnored", {"a"}, {1, 2, 3}, {{"a", 1}}},
                    ListsCase{"KeysWithoutValueDropped", {"a", "b", "c"}, {1}, {{"a", 1}}},
                    ListsCase{"NoValues", {"a", "b"}, {}, {}}),
    [](const testing::TestParamInfo<ListsCase>& info) { return std::string(info.param.name); });

TEST(SerializableDictionary, ReadingJsonWithoutTheListsThrows)
{
    // The first document lacks "values" and the second has a number where a string key is needed.
    // Both must throw and not yield a partial dictionary.
    EXPECT_THROW((void)nlohmann::json::parse(R"({"keys": ["a"]})").get<Dictionary>(), nlohmann::json::exception);
    EXPECT_THROW((void)nlohmann::json::parse(R"({"keys": [1], "values": [1]})").get<Dictionary>(),
                 nlohmann::json::exception);
}

}
