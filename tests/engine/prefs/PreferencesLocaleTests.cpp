#include "engine/prefs/PreferencesStore.h"

#include "tests/engine/prefs/PreferencesTestSupport.h"

#include <gtest/gtest.h>

#include <bit>
#include <clocale>
#include <cstdint>
#include <limits>
#include <string>
#include <vector>

namespace {

using Engine::PreferencesStore;
using PrefsTest::TempFolder;

class ScopedLocale {
public:
    explicit ScopedLocale(const std::string& name) : _old(std::setlocale(LC_ALL, nullptr))
    {
        _active = std::setlocale(LC_ALL, name.c_str()) != nullptr;
    }
    ~ScopedLocale() { std::setlocale(LC_ALL, _old.c_str()); }
    ScopedLocale(const ScopedLocale&) = delete;
    ScopedLocale& operator=(const ScopedLocale&) = delete;

    [[nodiscard]] bool Active() const { return _active; }

private:
    std::string _old;
    bool _active = false;
};

std::vector<std::string> AvailableLocales()
{
    std::vector<std::string> available{"C"};
    // The ones with a decimal comma are what can break a locale-bound number format.
    for (const char* name : {"de_DE.UTF-8", "fr_FR.UTF-8", "ru_RU.UTF-8", "C.UTF-8"}) {
        if (ScopedLocale(name).Active()) {
            available.emplace_back(name);
        }
    }
    return available;
}

const std::vector<float>& Values()
{
    static const std::vector<float> values{0.1f, 1.0f / 3.0f, -2.5f, 123456.789f, 1e-7f, 3.4e38f, -0.0f,
        std::numeric_limits<float>::denorm_min(), std::numeric_limits<float>::min(), std::numeric_limits<float>::max(),
        16777216.0f, 0.30000001f};
    return values;
}

TEST(PreferencesLocaleTest, FloatsRoundTripExactlyWhateverTheLocaleOfWriterAndReader)
{
    const auto locales = AvailableLocales();
    if (locales.size() < 3) {
        std::printf("Only %zu of the wanted locales are installed; decimal-comma locales are not covered here\n", locales.size());
    }
    for (const auto& writer : locales) {
        for (const auto& reader : locales) {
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
            ScopedLocale locale(reader);
            PreferencesStore store(folder.Path());
            for (std::size_t i = 0; i < Values().size(); ++i) {
                EXPECT_EQ(std::bit_cast<std::uint32_t>(store.GetFloat("Value" + std::to_string(i), 99.0f)),
                    std::bit_cast<std::uint32_t>(Values()[i]))
                    << "value " << Values()[i];
            }
        }
    }
}

}
