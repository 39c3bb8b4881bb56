/*
 * Checks that Base64 encoding and decoding mirror each other, and that decoding returns nullopt
 * for text the encoder would not write.
 */
#include "engine/crypto/Base64.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace {

using Engine::Base64;

TEST(Base64Tests, EncodesAndDecodesTheStandardVectors)
{
    // The last input gives its length explicitly because it ends in a zero byte, which would
    // otherwise end the string early.
    const std::pair<std::string, std::string> vectors[] = {{"", ""},         {"f", "Zg=="},         {"fo", "Zm8="},
                                                           {"foo", "Zm9v"}, {"foob", "Zm9vYg=="}, {"fooba", "Zm9vYmE="},
                                                           {"foobar", "Zm9vYmFy"}, {std::string("\xff\xfe\x00", 3), "//4A"}};
    for (const auto& [bytes, text] : vectors) {
        EXPECT_EQ(Base64::Encode(bytes), text);
        EXPECT_EQ(Base64::Decode(text), bytes) << text;
    }
}

TEST(Base64Tests, RefusesAllButTheCanonicalForm)
{
    // In "Zh==" the h leaves spare bits that are not zero; the same byte is written "Zg==".
    const char* refused[] = {"Zg=", "Zg", "Z===", "Zm9v\n", " Zm9v", "Zm=v", "Zg==Zm9v", "Zh==", "Zm9=", "Zm-v", "Zm_v"};
    for (const char* text : refused) {
        EXPECT_EQ(Base64::Decode(text), std::nullopt) << text;
    }
}

}
