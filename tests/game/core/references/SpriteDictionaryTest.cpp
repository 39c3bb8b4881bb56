/*
 * Checks that a list of key and sprite pairs becomes a lookup table, and what a lookup does on a
 * hit and on a miss. Each test builds a dictionary component inside a live runtime, asks for
 * sprites by key and compares the returned references. Tests that expect a miss also capture the
 * log, since a miss is reported as a warning as well as by a null result.
 */
#include "game/core/references/SpriteDictionary.h"

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "tests/support/LogCapture.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

Engine::SpriteRef MakeSprite(const char* name)
{
    auto sprite = std::make_shared<Engine::Sprite>();
    sprite->name = name;
    return sprite;
}

class SpriteDictionaryTest : public testing::Test {
protected:
    // Created inactive so that the list is in place before the creation hook builds the dictionary,
    // as when the scene is built.
    Core::SpriteDictionary& Build(std::vector<Core::SpriteDictionaryItem> items)
    {
        auto& object = Engine::GameObject::Create("Sprites");
        object.SetActive(false);
        auto& dictionary = object.AddComponent<Core::SpriteDictionary>();
        dictionary.spriteList = std::move(items);
        object.SetActive(true);
        return dictionary;
    }

    Engine::Runtime _runtime;
    const Engine::SpriteRef _hero = MakeSprite("hero");
    const Engine::SpriteRef _heroLater = MakeSprite("hero later");
    const Engine::SpriteRef _pawn = MakeSprite("pawn");
};

TEST_F(SpriteDictionaryTest, LaterEntryWithTheSameKeyWins)
{
    // Entries go in by list order and a repeated key replaces the earlier sprite; an insert that
    // keeps existing keys would return _hero here.
    auto& dictionary = Build({{"hero", _hero}, {"pawn", _pawn}, {"hero", _heroLater}});
    EXPECT_EQ(dictionary.GetSprite("hero"), _heroLater);
    EXPECT_EQ(dictionary.GetSprite("pawn"), _pawn);
}

TEST_F(SpriteDictionaryTest, EntriesWithoutKeyOrSpriteAreSkipped)
{
    auto& dictionary = Build({{"", _hero}, {"pawn", nullptr}, {"archer", _pawn}});
    // Capturing starts after the build, so only messages from the lookups below are compared.
    TestSupport::LogCapture log;
    EXPECT_EQ(dictionary.GetSprite(""), nullptr);
    EXPECT_EQ(dictionary.GetSprite("pawn"), nullptr);
    // A skipped entry doesn't end the build: the entry after the two unusable ones is still found.
    EXPECT_EQ(dictionary.GetSprite("archer"), _pawn);
    EXPECT_EQ(log.Texts(Engine::LogLevel::Warning),
              (std::vector<std::string>{"Sprite with key '' not found.", "Sprite with key 'pawn' not found."}));
}

TEST_F(SpriteDictionaryTest, MissingKeyWarnsAndGivesNothing)
{
    auto& dictionary = Build({{"hero", _hero}});
    TestSupport::LogCapture log;
    EXPECT_EQ(dictionary.GetSprite("grenade"), nullptr);
    EXPECT_EQ(log.Texts(Engine::LogLevel::Warning), (std::vector<std::string>{"Sprite with key 'grenade' not found."}));
    EXPECT_EQ(dictionary.GetSprite("hero"), _hero);
    // The count is still one after the successful lookup, so a hit adds no warning.
    EXPECT_EQ(log.Texts(Engine::LogLevel::Warning).size(), 1u);
}

TEST_F(SpriteDictionaryTest, EmptyListHoldsNothing)
{
    auto& dictionary = Build({});
    TestSupport::LogCapture log;
    EXPECT_EQ(dictionary.GetSprite("hero"), nullptr);
    EXPECT_EQ(log.Texts(Engine::LogLevel::Warning).size(), 1u);
}

}
