/*
 * Saves twelve floats under each of three locales and reads them back under each of the three,
 * expecting identical bits in all nine pairings. The store is constructed, used and closed inside
 * the scope of the locale under test, so loading and saving both run under it.
 */
#include "engine/prefs/PreferencesStore.h"

#include "tests/engine/prefs/PreferencesTestSupport.h"
#include "tests/support/ScopedLocale.h"

#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <limits>
#include <string>
#include <vector>

namespace {

using Engine::PreferencesStore;
using PrefsTest::TempFolder;

using TestSupport::ScopedLocale;

// The comma-decimal one is what can break a locale-bound number format; it must be there.
const std::vector<std::string> Locales{"C", "C.UTF-8", TestSupport::CommaDecimalLocale};

const std::vector<float>& Values()
{
    // Covers both ends of the float range, a subnormal, fractions with no exact binary form, and
    // negative zero.
    static const std::vector<float> values{0.1f, 1.0f / 3.0f, -2.5f, 123456.789f, 1e-7f, 3.4e38f, -0.0f,
        std::numeric_limits<float>::denorm_min(), std::numeric_limits<float>::min(), std::numeric_limits<float>::max(),
        16777216.0f, 0.30000001f};
    return values;
}

TEST(PreferencesLocaleTest, FloatsRoundTripExactlyWhateverTheLocaleOfWriterAndReader)
{
    for (const auto& name : Locales) {
        ScopedLocale locale(name);
        // If a locale could not be set, the loops below would run under another one and pass
        // without testing anything.
        ASSERT_TRUE(locale.Active()) << "the locale " << name << " is missing";
    }
    {
        ScopedLocale comma(TestSupport::CommaDecimalLocale);
        ASSERT_EQ(ScopedLocale::DecimalPoint(), ",");
    }
    for (const auto& writer : Locales) {
        for (const auto& reader : Locales) {
            SCOPED_TRACE("written under " + writer + ", read under " + reader);
            TempFolder folder;
            {
                ScopedLocale locale(writer);
                PreferencesStore store(folder.Path());
                for (std::size_t i = 0; i < Values().size(); ++i) {
                    store.SetFloat("Value" + std::to_string(i), Values()[i]);
                }
                ASSERT_TRUE(store.Save());
            }
            // The writer's locale and store have ended with the block above, so the two locales
            // are never nested.
            ScopedLocale locale(reader);
            PreferencesStore store(folder.Path());
            for (std::size_t i = 0; i < Values().size(); ++i) {
                // Negative zero equals zero when compared as floats, so the bits are compared. The
                // default, 99, is not among the values, so a lost key fails too.
                EXPECT_EQ(std::bit_cast<std::uint32_t>(store.GetFloat("Value" + std::to_string(i), 99.0f)),
                    std::bit_cast<std::uint32_t>(Values()[i]))
                    << "value " << Values()[i];
            }
        }
    }
}

}
