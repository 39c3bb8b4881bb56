#include "engine/core/Component.h"
#include "engine/core/TypeName.h"

#include <gtest/gtest.h>

// The game's manager of this name lives in the game library; a probe of another name keeps the
// two definitions apart.
namespace Managers {
class TypeNameProbe : public Engine::Component {};
namespace Battle {
class Nested : public Engine::Component {};
}
}

namespace {

TEST(TypeNameTest, JoinsNamespacesWithDots)
{
    EXPECT_EQ(Engine::TypeName<Managers::TypeNameProbe>(), "Managers.TypeNameProbe");
    EXPECT_EQ(Engine::TypeName<Managers::Battle::Nested>(), "Managers.Battle.Nested");
    EXPECT_EQ(Engine::TypeName<Engine::Component>(), "Engine.Component");
}

TEST(TypeNameTest, NamesTheDynamicTypeBehindABaseReference)
{
    Managers::TypeNameProbe probe;
    const Engine::Component& base = probe;
    EXPECT_EQ(Engine::DemangledTypeName(typeid(base)), "Managers.TypeNameProbe");
}

}
