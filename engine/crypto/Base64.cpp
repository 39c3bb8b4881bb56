/*
 * Converts between bytes and Base64 text through 24-bit groups, each holding three bytes or four
 * 6-bit characters. Decoding looks characters up in a reverse table built at compile time from the
 * encoding alphabet, so the two directions cannot drift apart.
 */
#include "engine/crypto/Base64.h"

#include <algorithm>
#include <array>
#include <cstdint>

namespace Engine {
namespace {

constexpr char Alphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
constexpr std::int8_t NotInAlphabet = -1;

constexpr std::array<std::int8_t, 256> MakeValues()
{
    std::array<std::int8_t, 256> values{};
    values.fill(NotInAlphabet);
    // Stops at 64 to leave out the literal's terminating zero, which must stay outside the
    // alphabet.
    for (int index = 0; index < 64; ++index) {
        values[static_cast<unsigned char>(Alphabet[index])] = static_cast<std::int8_t>(index);
    }
    return values;
}

constexpr std::array<std::int8_t, 256> Values = MakeValues();

}

std::string Base64::Encode(std::string_view bytes)
{
    std::string text;
    text.reserve((bytes.size() + 2) / 3 * 4);
    for (std::size_t at = 0; at < bytes.size(); at += 3) {
        const std::size_t count = std::min<std::size_t>(3, bytes.size() - at);
        std::uint32_t group = 0;
        for (std::size_t index = 0; index < 3; ++index) {
            // Missing bytes of the last group count as zero, which keeps the shifts below the same
            // for every group.
            group = (group << 8) | (index < count ? static_cast<unsigned char>(bytes[at + index]) : 0u);
        }
        for (std::size_t index = 0; index < 4; ++index) {
            // A group of count bytes fills count + 1 characters. The single byte "M" (0x4d) makes
            // the group 0x4d0000 and the text "TQ==".
            text.push_back(index <= count ? Alphabet[(group >> (18 - 6 * index)) & 0x3f] : '=');
        }
    }
    return text;
}

std::optional<std::string> Base64::Decode(std::string_view text)
{
    if (text.size() % 4 != 0) {
        return std::nullopt;
    }
    std::string bytes;
    bytes.reserve(text.size() / 4 * 3);
    for (std::size_t at = 0; at < text.size(); at += 4) {
        const bool lastGroup = at + 4 == text.size();
        std::size_t padding = 0;
        std::uint32_t group = 0;
        for (std::size_t index = 0; index < 4; ++index) {
            const char character = text[at + index];
            // Padding is accepted only as the third or fourth character of the last group;
            // elsewhere "=" fails the table lookup.
            if (character == '=' && lastGroup && index >= 2) {
                ++padding;
                group <<= 6;
                continue;
            }
            // The cast keeps the index in 0 to 255 where char is signed.
            const std::int8_t value = Values[static_cast<unsigned char>(character)];
            // The padding test rejects a character after "=", as in "TQ=A".
            if (value == NotInAlphabet || padding > 0) {
                return std::nullopt;
            }
            group = (group << 6) | static_cast<std::uint32_t>(value);
        }
        // The bits under the padding must be zero, so that each byte string has one text.
        if ((padding == 1 && (group & 0xff) != 0) || (padding == 2 && (group & 0xffff) != 0)) {
            return std::nullopt;
        }
        // Each "=" stands for one byte fewer: "TQ==" has padding 2 and yields the one byte 0x4d.
        for (std::size_t index = 0; index < 3 - padding; ++index) {
            bytes.push_back(static_cast<char>((group >> (16 - 8 * index)) & 0xff));
        }
    }
    return bytes;
}

}
