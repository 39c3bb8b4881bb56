/*
 * Tests Core::SpriteLoader against a local HTTP server: downloading, caching on disk, refusing bad
 * replies, and keeping credentials out of messages. The fixture puts relaxed limits into the
 * loader's shared settings, registers an image decoder and offers a URL that carries a secret.
 * Load then steps the game world until the returned task ends. Most situations are rows of one
 * table, which states the server's reply, the cache before and after, the outcome and the number
 * of requests. Cache writing, hashing and a missing decoder have tests of their own.
 */
#include "game/core/SpriteLoader.h"

#include "engine/log/Log.h"
#include "tests/support/BlankImageDecoder.h"
#include "tests/support/GameWorld.h"
#include "tests/support/LogCapture.h"
#include "tests/support/LoopbackHttpServer.h"
#include "tests/support/TestImages.h"

#include <gtest/gtest.h>

#include <sys/resource.h>

#include <chrono>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <optional>
#include <string>
#include <thread>

namespace GameTests {
namespace {

using Core::SpriteLoader;
using Reply = TestSupport::LoopbackHttpServer::Reply;

// Credentials and a query that must never reach the log.
constexpr const char* Secret = "secret-token";

class SpriteLoaderTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        SpriteLoader::Settings& settings = SpriteLoader::CurrentSettings();
        // The settings are shared by all tests, so they start from their defaults here and return
        // to them in TearDown.
        settings = {};
        settings.allowLoopbackHttp = true;
        settings.connectTimeout = std::chrono::seconds(5);
        // Bounds how long the case with the silent server takes. The body limit below is small so
        // that a 4096-byte body already exceeds it.
        settings.totalTimeout = std::chrono::seconds(2);
        settings.maxBodyBytes = 1024;
        world.Runtime().SetService<Engine::ImageDecoder>(std::make_shared<TestSupport::BlankImageDecoder>());
        // Target of the redirect case.
        server.Serve("/final.png", Reply::With(200, TestSupport::SmallPng()));
    }
    void TearDown() override { SpriteLoader::CurrentSettings() = {}; }

    [[nodiscard]] std::string ImageUrl() const
    {
        // The secret appears both as password and in the query, the two places a logged address
        // could leak it from.
        return "http://tester:" + std::string(Secret) + "@127.0.0.1:" + std::to_string(server.Port()) + "/image.png?key=" + Secret;
    }
    // The hash covers the whole address, credentials and query included.
    [[nodiscard]] std::filesystem::path CacheFile() const { return world.DataFolder() / SpriteLoader::MD5Hash(ImageUrl()); }
    // Returns nullopt when there is no file, so that a missing cache differs from an empty one.
    [[nodiscard]] std::optional<std::string> Cached() const
    {
        std::ifstream file(CacheFile(), std::ios::binary);
        if (!file) {
            return std::nullopt;
        }
        return std::string(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
    }
    void WriteCache(const std::string& bytes) const { std::ofstream(CacheFile(), std::ios::binary) << bytes; }

    // Steps frames until the load ends, as the game's frame loop would; the transfer runs in real time.
    Engine::Task<Engine::SpriteRef> Load(const std::string& url)
    {
        auto task = SpriteLoader::LoadSpriteFromUrl(url);
        // Keeps a load that never ends from hanging the test run; the task is then returned
        // unfinished.
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
        while (!task.IsCompleted() && std::chrono::steady_clock::now() < deadline) {
            world.Step();
            // Gives the transfer real time to progress between frames instead of spinning.
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return task;
    }

    // Finds files left behind by an interrupted cache write, recognised by ".tmp" in their name.
    [[nodiscard]] std::vector<std::string> LeftoverTemporaries() const
    {
        std::vector<std::string> names;
        for (const auto& entry : std::filesystem::directory_iterator(world.DataFolder())) {
            if (entry.path().filename().string().find(".tmp") != std::string::npos) {
                names.push_back(entry.path().filename().string());
            }
        }
        return names;
    }

    TestSupport::GameWorld world;
    TestSupport::LoopbackHttpServer server;
};

// LoggedError means the task ends normally with a null sprite and an error in the log. Fault means
// that asking for the result throws.
enum class Outcome { Sprite, LoggedError, Fault };

struct LoadCase {
    const char* name;
    Reply reply;
    std::optional<std::string> cachedBefore;
    bool allowLoopbackHttp;
    Outcome outcome;
    // In the logged error or the fault; for a sprite, in a warning (empty: none expected).
    const char* message;
    // Counts what reaches the server, redirects included: one followed redirect makes 2.
    int requests;
    bool cachedAfter;
};

class SpriteLoaderCaseTest : public SpriteLoaderTest, public ::testing::WithParamInterface<LoadCase> {};

TEST_P(SpriteLoaderCaseTest, LoadsCachesOrRefuses)
{
    const LoadCase& c = GetParam();
    server.Serve("/image.png", c.reply);
    SpriteLoader::CurrentSettings().allowLoopbackHttp = c.allowLoopbackHttp;
    if (c.cachedBefore) {
        WriteCache(*c.cachedBefore);
    }
    // Capturing starts after the set-up, so only messages from the load are examined.
    TestSupport::LogCapture log;

    auto task = Load(ImageUrl());
    // The result may be asked for only once the task has ended, so a load that ran into the
    // deadline stops the test here.
    ASSERT_TRUE(task.IsCompleted());
    std::string fault;
    Engine::SpriteRef sprite;
    // The exception text is kept so that each outcome can judge it: a logged error must leave it
    // empty, a fault must fill it.
    try {
        sprite = task.Result();
    } catch (const std::exception& error) {
        fault = error.what();
    }

    switch (c.outcome) {
    case Outcome::Sprite:
        ASSERT_NE(sprite, nullptr);
        EXPECT_NE(sprite->texture, nullptr);
        EXPECT_EQ(sprite->region.width, 3.0f);
        EXPECT_EQ(sprite->region.height, 2.0f);
        EXPECT_EQ(sprite->pivot.x, 0.0f);
        EXPECT_EQ(sprite->pivot.y, 0.0f);
        EXPECT_TRUE(log.Texts(Engine::LogLevel::Error).empty());
        if (*c.message != '\0') {
            EXPECT_TRUE(log.Contains(Engine::LogLevel::Warning, c.message));
        }
        break;
    case Outcome::LoggedError:
        EXPECT_EQ(sprite, nullptr);
        EXPECT_TRUE(fault.empty()) << fault;
        // The expected address has lost its credentials, port and query.
        EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, "Failed to load image from URL: http://127.0.0.1/image.png. Error: "));
        EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, c.message));
        break;
    case Outcome::Fault:
        EXPECT_EQ(sprite, nullptr);
        EXPECT_NE(fault.find(c.message), std::string::npos) << fault;
        EXPECT_EQ(fault.find(Secret), std::string::npos) << fault;
        break;
    }
    EXPECT_EQ(server.RequestCount(), c.requests);
    // Compares the bytes, so a bad cache file must have been replaced by the good picture and a
    // refused reply must have left no file.
    EXPECT_EQ(Cached(), c.cachedAfter ? std::optional(TestSupport::SmallPng()) : std::nullopt);
    for (const auto& message : log.Messages()) {
        EXPECT_EQ(message.text.find(Secret), std::string::npos) << message.text;
    }
    EXPECT_TRUE(LeftoverTemporaries().empty());
}

const std::string Png = TestSupport::SmallPng();
// Four times the limit of 1024 bytes set in the fixture.
const std::string Oversized(4096, 'x');

// The cache hit is paired with a 500 reply, so any request would spoil it. The 503 reply carries a
// valid picture to show that the status alone decides. An oversized body is tried with its length
// announced and without, where the bytes must be counted as they arrive. The endless redirect
// allows the first request plus 5 redirects, hence 6, and the refused plain address makes 0. Only
// the time-out ends as a fault.
INSTANTIATE_TEST_SUITE_P(
    Cases, SpriteLoaderCaseTest,
    ::testing::Values(
        LoadCase{"CacheHitMakesNoRequest", Reply::With(500, "unused"), Png, true, Outcome::Sprite, "", 0, true},
        LoadCase{"MissDownloadsAndCaches", Reply::With(200, Png), std::nullopt, true, Outcome::Sprite, "", 1, true},
        LoadCase{"RedirectOnTheSameSchemeIsFollowed", Reply::RedirectTo(302, "/final.png"), std::nullopt, true, Outcome::Sprite, "", 2, true},
        LoadCase{"OversizedCacheIsFetchedAgain", Reply::With(200, Png), Oversized, true, Outcome::Sprite, "larger than any download", 1, true},
        LoadCase{"UndecodableCacheIsFetchedAgain", Reply::With(200, Png), std::string("not a picture"), true, Outcome::Sprite, "does not decode", 1, true},
        LoadCase{"NonImageBodyIsNotCached", Reply::With(200, "<html>sorry</html>"), std::nullopt, true, Outcome::LoggedError, "not an image", 1, false},
        LoadCase{"NotFound", Reply::With(404, "missing"), std::nullopt, true, Outcome::LoggedError, "404 Not Found", 1, false},
        LoadCase{"ServerError", Reply::With(503, Png), std::nullopt, true, Outcome::LoggedError, "503 Service Unavailable", 1, false},
        LoadCase{"OversizedAnnouncedBody", Reply::With(200, Oversized), std::nullopt, true, Outcome::LoggedError, "larger than 1024 bytes", 1, false},
        LoadCase{"OversizedBodyCountedWhileReceived", Reply::Unannounced(Oversized), std::nullopt, true, Outcome::LoggedError,
                 "larger than 1024 bytes", 1, false},
        LoadCase{"TooManyPixels", Reply::With(200, TestSupport::HugePngHeader()), std::nullopt, true, Outcome::LoggedError, "5000 x 5000", 1, false},
        LoadCase{"RedirectToFtp", Reply::RedirectTo(302, "ftp://127.0.0.1/image.png"), std::nullopt, true, Outcome::LoggedError,
                 "redirected to a refused address", 1, false},
        LoadCase{"RedirectToFile", Reply::RedirectTo(301, "file:///etc/passwd"), std::nullopt, true, Outcome::LoggedError,
                 "redirected to a refused address", 1, false},
        LoadCase{"EndlessRedirects", Reply::RedirectTo(302, "/image.png"), std::nullopt, true, Outcome::LoggedError, "more than 5 redirects", 6, false},
        LoadCase{"PlainHttpWithoutTheTestSetting", Reply::With(200, Png), std::nullopt, false, Outcome::LoggedError, "only https", 0, false},
        LoadCase{"TimeOut", Reply::Silent(), std::nullopt, true, Outcome::Fault, "Timeout", 1, false}),
    [](const auto& info) { return info.param.name; });

TEST_F(SpriteLoaderTest, EmptyAddressWithoutCacheMakesNoRequest)
{
    // An empty address ends with a null sprite and no exception.
    auto task = Load("");
    EXPECT_EQ(task.Result(), nullptr);
    EXPECT_EQ(server.RequestCount(), 0);
}

TEST_F(SpriteLoaderTest, CacheFileIsNamedByTheMd5OfTheAddress)
{
    // Well-known MD5 digests. They fix the form of the file name too: 32 lower-case hex digits.
    EXPECT_EQ(SpriteLoader::MD5Hash(""), "d41d8cd98f00b204e9800998ecf8427e");
    EXPECT_EQ(SpriteLoader::MD5Hash("The quick brown fox jumps over the lazy dog"), "9e107d9d372bb6826bd81d3542a419d6");
}

TEST_F(SpriteLoaderTest, WithoutADecoderBytesMakeNoSpriteAndTheErrorIsLogged)
{
    // Replaces the decoder registered in SetUp with none.
    world.Runtime().SetService<Engine::ImageDecoder>(nullptr);
    TestSupport::LogCapture log;
    EXPECT_EQ(SpriteLoader::ByteToSprite(Png), nullptr);
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, "there is no image decoder"));
}

// A write cut off by the file size limit stands for a full disk.
TEST_F(SpriteLoaderTest, FailedCacheWriteIsLoggedAndLeavesNoTemporary)
{
    TestSupport::LogCapture log;
    // Writing past the file size limit raises SIGXFSZ, which by default ends the process. With the
    // signal ignored, the write fails with an error that the loader can handle.
    const auto previousHandler = std::signal(SIGXFSZ, SIG_IGN);
    rlimit previous{};
    ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &previous), 0);
    rlimit small = previous;
    // Shorter than the picture, so the write breaks off midway. Only the soft limit is lowered,
    // which lets the process raise it again afterwards.
    small.rlim_cur = 16;
    ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &small), 0);
    SpriteLoader::CacheImage(ImageUrl(), Png);
    ::setrlimit(RLIMIT_FSIZE, &previous);
    // Put back after the limit, so the signal's old handling never meets the small limit. Both
    // apply to the whole process and are restored before the checks, whose output may itself go to
    // a file.
    std::signal(SIGXFSZ, previousHandler);

    // A cut-off write must not leave a partial picture under the final name, where a later load
    // would take it for a cache entry.
    EXPECT_EQ(Cached(), std::nullopt);
    EXPECT_TRUE(LeftoverTemporaries().empty());
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, "Cannot cache the image of http://127.0.0.1/image.png"));
}

}
}
