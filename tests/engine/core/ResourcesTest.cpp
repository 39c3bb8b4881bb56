/*
 * Tests the registry that creates objects by name. The fixture registers a factory for one name,
 * and the tests ask for a copy, for an unknown name, and for a component the object doesn't have.
 */
#include "engine/core/Resources.h"

#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/core/Runtime.h"
#include "tests/support/LogCapture.h"

#include <gtest/gtest.h>

namespace {

class Table : public Engine::Component {
public:
    int rows = 0;
};

class Other : public Engine::Component {};

class ResourcesTest : public testing::Test {
protected:
    ResourcesTest()
    {
        // Runs for each test, after the runtime and the log capture have been constructed as
        // members.
        Engine::Resources::Register("Test.Table", [] () -> Engine::GameObject& {
            auto& object = Engine::GameObject::Create("Table");
            object.AddComponent<Table>().rows = 3;
            return object;
        });
    }

    Engine::Runtime runtime;
    TestSupport::LogCapture log;
};

TEST_F(ResourcesTest, EveryLoadIsAFreshCopyOfTheStoredObject)
{
    Table* first = Engine::Resources::Instantiate<Table>("Test.Table");
    ASSERT_NE(first, nullptr);
    // Changes only the first copy; the second must still show the 3 set by the factory.
    first->rows = 10;
    Table* second = Engine::Resources::Instantiate<Table>("Test.Table");
    ASSERT_NE(second, nullptr);
    EXPECT_NE(first, second);
    EXPECT_EQ(second->rows, 3);
    EXPECT_EQ(second->Object().Name(), "Table");
}

TEST_F(ResourcesTest, UnknownNameLogsAnErrorAndGivesNothing)
{
    EXPECT_FALSE(Engine::Resources::Contains("Test.Missing"));
    EXPECT_EQ(Engine::Resources::Instantiate<Table>("Test.Missing"), nullptr);
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, "Resource Test.Missing not found"));
}

TEST_F(ResourcesTest, CopyWithoutTheRequestedComponentIsDiscarded)
{
    EXPECT_EQ(Engine::Resources::Instantiate<Other>("Test.Table"), nullptr);
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, "Resource Test.Table is not of the requested type"));
    // The rejected copy needs a frame to go away, because destruction takes effect at the end of a
    // frame.
    runtime.Step();
    EXPECT_EQ(runtime.FindFirstObjectByType<Table>(), nullptr);
}

}
