/*
 * Tests how Core::ServiceSettings loads service identifiers from a JSON file, and that no
 * identifier leaks into the log when loading fails. Each test writes its own temporary file
 * through the fixture, loads it, and then checks both the fields and the captured messages. A
 * fault in the whole file leaves the fields empty with a single error, while a fault in one field
 * empties only that field and names its key. The last test loads the settings file from the data
 * folder and compares it with what StringConstants returns.
 */
#include "engine/platform/DataFolder.h"
#include "game/core/ServiceSettings.h"
#include "game/core/StringConstants.h"

#include "tests/support/LogCapture.h"

#include <gtest/gtest.h>

#include <ostream>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>

#include <unistd.h>

namespace {

const std::string Token = "abc123def456";
const std::string Rewarded = "0123456789abcdef";
const std::string Inter = "fedcba9876543210";
const std::string Banner = "00ff00ff00ff00ff";
// 4 + 82 = 86 characters, the length the last test expects of this key. The token and the ad unit
// values likewise have the 12 and 16 characters checked there.
const std::string SdkKey = "Key_" + std::string(82, 'x');

bool AnyMessageContains(const TestSupport::LogCapture& log, const std::string& fragment)
{
    const auto messages = log.Messages();
    return std::any_of(messages.begin(), messages.end(),
                       [&](const auto& message) { return message.text.find(fragment) != std::string::npos; });
}

class ServiceSettingsTest : public testing::Test {
protected:
    ServiceSettingsTest()
    {
        std::string name = testing::UnitTest::GetInstance()->current_test_info()->name();
        // Names of parameterised tests contain a slash, as in
        // "LeavesOnlyThatIdentifierEmpty/TooShort", which in a path would mean a folder that
        // doesn't exist.
        std::replace(name.begin(), name.end(), '/', '-');
        // The test name and the process id keep tests that run at the same time in separate
        // processes from sharing a file.
        _path = std::filesystem::temp_directory_path() /
                ("skirmish-services-" + name + "-" + std::to_string(::getpid()) + ".json");
    }
    // Removing a file that was never written is no error, so tests that skip Write need no special
    // case.
    ~ServiceSettingsTest() override { std::filesystem::remove(_path); }

    // The temporary stream is closed at the end of the statement, so the text is on file before
    // Load opens it.
    void Write(const std::string& text) const { std::ofstream(_path, std::ios::binary) << text; }

    // The values are pasted in without JSON escaping, so a token given here must contain no quote
    // or backslash.
    static std::string Document(const std::string& token = Token)
    {
        return R"({"AttributionAppToken": ")" + token + R"(", "RewardedAdUnitId": ")" + Rewarded +
               R"(", "InterAdUnitId": ")" + Inter + R"(", "BannerAdUnitId": ")" + Banner +
               R"(", "MediationSdkKey": ")" + SdkKey + R"("})";
    }

    // No message may carry an identifier, whatever went wrong.
    void ExpectNoValueLogged() const
    {
        for (const auto& value : {Token, Rewarded, Inter, Banner, SdkKey}) {
            EXPECT_FALSE(AnyMessageContains(_log, value)) << "a log message shows a service identifier";
        }
    }

    std::filesystem::path _path;
    TestSupport::LogCapture _log;
};

TEST_F(ServiceSettingsTest, ReadsEveryIdentifier)
{
    Write(Document());
    const auto settings = Core::ServiceSettings::Load(_path);
    EXPECT_EQ(settings.AttributionAppToken, Token);
    EXPECT_EQ(settings.RewardedAdUnitId, Rewarded);
    EXPECT_EQ(settings.InterAdUnitId, Inter);
    EXPECT_EQ(settings.BannerAdUnitId, Banner);
    EXPECT_EQ(settings.MediationSdkKey, SdkKey);
    // A good file must load silently, without even a warning.
    EXPECT_TRUE(_log.Messages().empty());
}

TEST_F(ServiceSettingsTest, MissingFileGivesEmptyIdentifiersAndAnError)
{
    // Nothing was written, so the path doesn't exist.
    const auto settings = Core::ServiceSettings::Load(_path);
    EXPECT_TRUE(settings.AttributionAppToken.empty());
    EXPECT_TRUE(settings.MediationSdkKey.empty());
    EXPECT_EQ(_log.Texts(Engine::LogLevel::Error).size(), 1u);
    EXPECT_TRUE(_log.Contains(Engine::LogLevel::Error, _path.string()));
}

TEST_F(ServiceSettingsTest, DamagedFileGivesEmptyIdentifiersWithoutQuotingIt)
{
    const std::string document = Document();
    // Cuts the text ten characters into the last value, so the JSON ends inside an open string and
    // can't be parsed.
    Write(document.substr(0, document.find(SdkKey) + 10));
    const auto settings = Core::ServiceSettings::Load(_path);
    EXPECT_TRUE(settings.AttributionAppToken.empty());
    EXPECT_TRUE(settings.RewardedAdUnitId.empty());
    EXPECT_EQ(_log.Texts(Engine::LogLevel::Error).size(), 1u);
    // A JSON parser's error text may quote what it read last. Only the first ten characters of the
    // key are in the file, so the check for complete values would miss such a quote.
    EXPECT_FALSE(AnyMessageContains(_log, SdkKey.substr(0, 10)));
    ExpectNoValueLogged();
}

TEST_F(ServiceSettingsTest, NotAnObjectGivesEmptyIdentifiers)
{
    // Valid JSON, but an array at the top. The token is inside so that a message quoting the
    // content would be caught.
    Write("[\"" + Token + "\"]");
    const auto settings = Core::ServiceSettings::Load(_path);
    EXPECT_TRUE(settings.AttributionAppToken.empty());
    EXPECT_EQ(_log.Texts(Engine::LogLevel::Error).size(), 1u);
    ExpectNoValueLogged();
}

struct BadFieldCase {
    const char* name;
    std::string token;
};

void PrintTo(const BadFieldCase& c, std::ostream* os) { *os << c.name; }

// Adds a parameter to the shared fixture, so the cases can use its file and log helpers.
class BadTokenTest : public ServiceSettingsTest, public testing::WithParamInterface<BadFieldCase> {};

// The key at fault is named, its value never; the other identifiers are still read.
TEST_P(BadTokenTest, LeavesOnlyThatIdentifierEmpty)
{
    Write(Document(GetParam().token));
    const auto settings = Core::ServiceSettings::Load(_path);
    EXPECT_TRUE(settings.AttributionAppToken.empty());
    EXPECT_EQ(settings.RewardedAdUnitId, Rewarded);
    EXPECT_EQ(settings.MediationSdkKey, SdkKey);
    EXPECT_EQ(_log.Texts(Engine::LogLevel::Error).size(), 1u);
    EXPECT_TRUE(_log.Contains(Engine::LogLevel::Error, "AttributionAppToken"));
    // An empty fragment is found in any text, so this check would fail for the empty token
    // whatever was logged.
    if (!GetParam().token.empty()) {
        EXPECT_FALSE(AnyMessageContains(_log, GetParam().token));
    }
    ExpectNoValueLogged();
}

// The accepted token has 12 lower-case characters. The cases have 6, 12 in upper case, 0 and 13.
INSTANTIATE_TEST_SUITE_P(Table, BadTokenTest,
                         testing::Values(BadFieldCase{"TooShort", "abc123"}, BadFieldCase{"UpperCase", "ABC123DEF456"},
                                         BadFieldCase{"Empty", ""}, BadFieldCase{"TooLong", "abc123def4567"}),
                         [](const testing::TestParamInfo<BadFieldCase>& info) { return std::string(info.param.name); });

TEST_F(ServiceSettingsTest, MissingKeyIsNamed)
{
    // One key is good, one holds a number instead of a string, and three are absent. That makes
    // four errors, one for each unusable key.
    Write(R"({"AttributionAppToken": ")" + Token + R"(", "RewardedAdUnitId": 5})");
    const auto settings = Core::ServiceSettings::Load(_path);
    EXPECT_EQ(settings.AttributionAppToken, Token);
    EXPECT_TRUE(settings.RewardedAdUnitId.empty());
    for (const char* key : {"RewardedAdUnitId", "InterAdUnitId", "BannerAdUnitId", "MediationSdkKey"}) {
        EXPECT_TRUE(_log.Contains(Engine::LogLevel::Error, key)) << key;
    }
    EXPECT_EQ(_log.Texts(Engine::LogLevel::Error).size(), 4u);
    ExpectNoValueLogged();
}

TEST_F(ServiceSettingsTest, ShippedSettingsAreComplete)
{
    // Reads the real settings file, so a missing or malformed identifier in the content fails this
    // test.
    const auto shipped =
        Core::ServiceSettings::Load(Engine::DataFolder::Path() / "content" / "settings" / "services.json");
    EXPECT_TRUE(_log.Messages().empty());
    EXPECT_EQ(shipped.AttributionAppToken.size(), 12u);
    EXPECT_EQ(shipped.RewardedAdUnitId.size(), 16u);
    EXPECT_EQ(shipped.MediationSdkKey.size(), 86u);
    // StringConstants must hand out the same values that a direct load gives.
    EXPECT_EQ(Core::StringConstants::AttributionAppToken(), shipped.AttributionAppToken);
    EXPECT_EQ(Core::StringConstants::RewardedAdUnitId(), shipped.RewardedAdUnitId);
    EXPECT_EQ(Core::StringConstants::InterAdUnitId(), shipped.InterAdUnitId);
    EXPECT_EQ(Core::StringConstants::BannerAdUnitId(), shipped.BannerAdUnitId);
    EXPECT_EQ(Core::StringConstants::MediationSdkKey(), shipped.MediationSdkKey);
}

}
