/*
 * Runs LaunchOptions::Parse over one table of accepted command lines and one of refused ones. An
 * accepted line must fill in the options; a refused one must leave them empty and explain itself
 * in the error text. Together the tables fix that --headless and --frames need each other, in
 * either order, unless help is asked for.
 */
#include "engine/platform/LaunchOptions.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Engine::LaunchOptions;

struct ValidCase {
    std::vector<std::string> arguments;
    bool headless;
    int frames;
    bool help = false;
};

TEST(LaunchOptionsTest, AcceptsTheWindowAndHeadlessForms)
{
    // The last row shows that help wins: the missing --frames is no error, and headless stays
    // false although it was given.
    const std::vector<ValidCase> cases{
        {{}, false, 0},
        {{"--headless", "--frames", "300"}, true, 300},
        {{"--frames", "1", "--headless"}, true, 1},
        {{"--help"}, false, 0, true},
        {{"-h"}, false, 0, true},
        {{"--headless", "--help"}, false, 0, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::PrintToString(c.arguments));
        const auto result = LaunchOptions::Parse(c.arguments);
        // Must be an ASSERT, since the checks below dereference the optional.
        ASSERT_TRUE(result.options.has_value()) << result.error;
        EXPECT_EQ(result.options->headless, c.headless);
        EXPECT_EQ(result.options->frames, c.frames);
        EXPECT_EQ(result.options->help, c.help);
    }
}

struct InvalidCase {
    std::vector<std::string> arguments;
    std::string errorFragment;
};

TEST(LaunchOptionsTest, RejectsBadCommandLinesWithAReason)
{
    // The number must be the whole argument, positive and within int: 99999999999 is above
    // 2147483647 and has to be refused, not wrapped. The refused text is expected back in quotes.
    const std::vector<InvalidCase> cases{
        {{"--headless"}, "--headless needs --frames N"},
        {{"--frames", "10"}, "only with --headless"},
        {{"--headless", "--frames"}, "needs a number"},
        {{"--headless", "--frames", "0"}, "\"0\""},
        {{"--headless", "--frames", "-5"}, "\"-5\""},
        {{"--headless", "--frames", "12x"}, "\"12x\""},
        {{"--headless", "--frames", "99999999999"}, "\"99999999999\""},
        {{"--fullscreen"}, "unknown argument \"--fullscreen\""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::PrintToString(c.arguments));
        const auto result = LaunchOptions::Parse(c.arguments);
        EXPECT_FALSE(result.options.has_value());
        EXPECT_NE(result.error.find(c.errorFragment), std::string::npos) << result.error;
    }
}

}
