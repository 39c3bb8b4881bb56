/*
 * Checks the encryption helper through its two calls: texts come back unchanged, the output has a
 * fixed layout, and damaged input or a wrong passphrase ends in one common error. The helper reads
 * its passphrase from an environment setting, so the tests set that for a limited scope. FailureOf
 * turns a thrown error into its message, which lets each failure be compared as text.
 */
#include "engine/crypto/Base64.h"
#include "game/core/EncryptionError.h"
#include "game/core/EncryptionHelper.h"
#include "tests/support/ScopedEnvironment.h"

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>

namespace GameTests {
namespace {

using Core::EncryptionError;
using Core::EncryptionHelper;

// Made up for the tests; the game's passphrase is a setting of the machine it runs on.
const std::string TestPassphrase = "00112233445566778899aabbccddeeff00112233445566778899aabbccddeeff";
const std::string OtherPassphrase = "ffeeddccbbaa99887766554433221100ffeeddccbbaa99887766554433221100";
// The one message for every kind of damage, so that an error does not tell which check refused the
// text.
constexpr const char* GenericFailure = "The cipher text cannot be decrypted.";

class EncryptionHelperTest : public ::testing::Test {
protected:
    // A member, so the setting is in place before each test body and lasts until the fixture is
    // destroyed.
    TestSupport::ScopedEnvironment passphrase{EncryptionHelper::KeySetting, TestPassphrase};
};

std::string Decoded(const std::string& cipherText) { return Engine::Base64::Decode(cipherText).value(); }

// Catches EncryptionError alone; an exception of another type passes through and fails the test.
// The text for no error matches none of the expected messages.
std::string FailureOf(const std::function<void()>& action)
{
    try {
        action();
    } catch (const EncryptionError& error) {
        return error.what();
    }
    return "(no error)";
}

TEST_F(EncryptionHelperTest, RoundTripsEveryTextWithANewIvEachTime)
{
    // Includes the empty text and lengths of 15 and 16 bytes, on either side of a full block. The
    // text with a nul needs its length of 10 spelled out, or the string would end after three
    // characters.
    const std::string texts[] = {"", "a", "fifteen bytes!!", "sixteen bytes!!!", "\xEF\xBB\xBFstarts with a byte-order mark",
                                 std::string("nul\0inside", 10), "ünïcödé ✓", std::string(1000, 'x')};
    for (const std::string& text : texts) {
        const std::string first = EncryptionHelper::Encrypt(text);
        const std::string second = EncryptionHelper::Encrypt(text);
        EXPECT_NE(first, second) << text;
        EXPECT_EQ(EncryptionHelper::Decrypt(first), text);
        EXPECT_EQ(EncryptionHelper::Decrypt(second), text);
        // Looks at the IVs themselves, since the whole texts could differ for another reason.
        EXPECT_NE(Decoded(first).substr(0, EncryptionHelper::IvSize), Decoded(second).substr(0, EncryptionHelper::IvSize));
    }
}

struct LengthCase {
    std::size_t textBytes;
    std::size_t cipherBlocks;
    std::size_t base64Characters;
};

// IV, whole blocks of cipher text, then the 32-byte tag.
TEST_F(EncryptionHelperTest, LengthIsIvBlocksAndTag)
{
    // Padding always adds at least one byte, so 16 bytes of text need a second block. That makes
    // 16 + 32 + 32 = 80 bytes, and Base64 writes each started group of three as four characters:
    // 27 groups, 108 characters.
    const LengthCase cases[] = {{0, 1, 88}, {15, 1, 88}, {16, 2, 108}, {17, 2, 108}, {32, 3, 128}};
    for (const LengthCase& c : cases) {
        const std::string cipherText = EncryptionHelper::Encrypt(std::string(c.textBytes, 'a'));
        EXPECT_EQ(Decoded(cipherText).size(), EncryptionHelper::IvSize + 16 * c.cipherBlocks + EncryptionHelper::TagSize) << c.textBytes;
        EXPECT_EQ(cipherText.size(), c.base64Characters) << c.textBytes;
    }
}

struct DamageCase {
    const char* name;
    // Turns a good cipher text of "a secret" into the one given to Decrypt.
    std::function<std::string(const std::string&)> damage;
    // Set only when decryption is to run under another passphrase; nullopt keeps the one used to
    // encrypt.
    std::optional<std::string> passphrase;
};

class DecryptFailureTest : public EncryptionHelperTest, public ::testing::WithParamInterface<DamageCase> {};

TEST_P(DecryptFailureTest, FailsWithTheSameError)
{
    const DamageCase& c = GetParam();
    const std::string good = EncryptionHelper::Encrypt("a secret");
    const std::string bad = c.damage(good);
    // Takes effect only after the good text was encrypted, so a different passphrase here meets a
    // text made under the fixture's one.
    TestSupport::ScopedEnvironment key(EncryptionHelper::KeySetting, c.passphrase.value_or(TestPassphrase));
    EXPECT_EQ(FailureOf([&] { (void)EncryptionHelper::Decrypt(bad); }), GenericFailure);
}

// Changes the decoded bytes and encodes them again, so the Base64 stays valid and the refusal has
// to come from the bytes themselves.
std::string Reencoded(const std::string& cipherText, const std::function<void(std::string&)>& change)
{
    std::string bytes = Decoded(cipherText);
    change(bytes);
    return Engine::Base64::Encode(bytes);
}

// The 8 bytes of the text fill one block, so the good input has 64 bytes: the IV at 0, the cipher
// block at 16 and the tag from 32 to the end. The offsets in the cases below rest on this layout.
INSTANTIATE_TEST_SUITE_P(
    Cases, DecryptFailureTest,
    ::testing::Values(
        DamageCase{"NotBase64", [](const std::string& good) { return "*" + good.substr(1); }, std::nullopt},
        DamageCase{"Base64WithLineBreak", [](const std::string& good) { return good.substr(0, 40) + "\n" + good.substr(40); }, std::nullopt},
        DamageCase{"Empty", [](const std::string&) { return std::string(); }, std::nullopt},
        DamageCase{"ShorterThanAnIv", [](const std::string& good) { return Reencoded(good, [](std::string& b) { b.resize(15); }); }, std::nullopt},
        DamageCase{"IvAndTagOnly", [](const std::string& good) { return Reencoded(good, [](std::string& b) { b.erase(16, 16); }); }, std::nullopt},
        DamageCase{"PartialBlock", [](const std::string& good) { return Reencoded(good, [](std::string& b) { b.erase(20, 1); }); }, std::nullopt},
        DamageCase{"TagCutShort", [](const std::string& good) { return Reencoded(good, [](std::string& b) { b.pop_back(); }); }, std::nullopt},
        DamageCase{"ExtraBlock", [](const std::string& good) { return Reencoded(good, [](std::string& b) { b.insert(32, 16, 'x'); }); }, std::nullopt},
        DamageCase{"WrongPassphrase", [](const std::string& good) { return good; }, OtherPassphrase}),
    [](const auto& info) { return info.param.name; });

// Without a tag, about one damaged text in 256 passed the padding check and came back as garbage.
TEST_F(EncryptionHelperTest, AFlippedBitAnywhereIsRefused)
{
    // These 30 bytes take two blocks, so with IV and tag there are 80 bytes and the loop tries 640
    // single bits.
    const std::string good = EncryptionHelper::Encrypt("a secret that fills two blocks");
    const std::size_t bits = Decoded(good).size() * 8;
    for (std::size_t bit = 0; bit < bits; ++bit) {
        // Bit 13, for example, lies in byte 1 under the mask 1 << 5. Flipping it changes just that
        // bit, whether it falls in the IV, the cipher text or the tag.
        const std::string bad = Reencoded(good, [bit](std::string& b) { b[bit / 8] = static_cast<char>(b[bit / 8] ^ (1 << (bit % 8))); });
        EXPECT_EQ(FailureOf([&] { (void)EncryptionHelper::Decrypt(bad); }), GenericFailure) << "bit " << bit;
    }
}

struct PassphraseCase {
    const char* name;
    std::optional<std::string> value;
    const char* message;
};

class PassphraseSettingTest : public ::testing::TestWithParam<PassphraseCase> {};

TEST_P(PassphraseSettingTest, NamesTheSettingButNeverItsValue)
{
    const PassphraseCase& c = GetParam();
    TestSupport::ScopedEnvironment key(EncryptionHelper::KeySetting, c.value);
    // The text AAAA is valid Base64 but only three bytes long. Getting the message about the
    // setting, not the general one, shows that the passphrase is checked before the input.
    for (const auto& action : {std::function<void()>([] { (void)EncryptionHelper::Encrypt("text"); }),
                               std::function<void()>([] { (void)EncryptionHelper::Decrypt("AAAA"); })}) {
        const std::string message = FailureOf(action);
        EXPECT_NE(message.find(EncryptionHelper::KeySetting), std::string::npos) << message;
        EXPECT_NE(message.find(c.message), std::string::npos) << message;
        // An empty value has to be left out, because searching for an empty string always succeeds
        // at position 0.
        if (c.value && !c.value->empty()) {
            EXPECT_EQ(message.find(*c.value), std::string::npos) << message;
        }
    }
}

// An empty setting counts as missing. The short value has 63 characters, while the last keeps all
// 64 and fails only for its two letters z.
INSTANTIATE_TEST_SUITE_P(Cases, PassphraseSettingTest,
                         ::testing::Values(PassphraseCase{"Unset", std::nullopt, "missing"},
                                           PassphraseCase{"Empty", std::string(), "missing"},
                                           PassphraseCase{"TooShort", TestPassphrase.substr(1), "64 hexadecimal"},
                                           PassphraseCase{"NotHexadecimal", "zz" + TestPassphrase.substr(2), "64 hexadecimal"}),
                         [](const auto& info) { return info.param.name; });

}
}
