/*
 * Encrypts a text under two keys derived from one passphrase, and reverses it. Each call loads the
 * keys from the environment anew, so nothing is kept between calls. Encryption draws an IV,
 * encrypts, tags IV and cipher text together and encodes the result; decryption undoes this in
 * reverse, checking length and tag before the cipher runs.
 */
#include "game/core/EncryptionHelper.h"

#include "engine/crypto/Aes256Cbc.h"
#include "engine/crypto/Base64.h"
#include "engine/crypto/Digest.h"
#include "engine/crypto/SecureRandom.h"
#include "game/core/EncryptionError.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <string_view>

namespace Core {
namespace {

// Keeps the tag's key apart from the cipher's, so that neither tells anything of the other.
constexpr std::string_view TagKeyLabel = "Skirmish EncryptionHelper tag key";
constexpr const char* DecryptFailure = "The cipher text cannot be decrypted.";

struct Keys {
    std::string cipher;
    std::string tag;
};

// Names the setting, never its value.
Keys LoadKeys()
{
    const char* value = std::getenv(EncryptionHelper::KeySetting);
    // An empty setting counts as missing, so it gets this message and not the one about its form.
    if (value == nullptr || *value == '\0') {
        throw EncryptionError(std::string("The encryption passphrase is missing: set ") + EncryptionHelper::KeySetting + ".");
    }
    const std::string_view passphrase(value);
    // The cast is needed because isxdigit has undefined behaviour for a negative char.
    const bool wellFormed = passphrase.size() == EncryptionHelper::KeyLength &&
                            std::all_of(passphrase.begin(), passphrase.end(), [](char c) { return std::isxdigit(static_cast<unsigned char>(c)) != 0; });
    if (!wellFormed) {
        throw EncryptionError(std::string("The encryption passphrase in ") + EncryptionHelper::KeySetting + " must be " +
                              std::to_string(EncryptionHelper::KeyLength) + " hexadecimal characters.");
    }
    // Both keys come from the passphrase's characters, not from the bytes they spell, so changing
    // a letter's case gives other keys and existing cipher texts no longer decrypt.
    return {Engine::Digest::Sha256(passphrase), Engine::Digest::HmacSha256(passphrase, TagKeyLabel)};
}

}

std::string EncryptionHelper::Encrypt(const std::string& plainText)
{
    const Keys keys = LoadKeys();
    const std::string iv = GenerateRandomIv();
    const auto cipher = Engine::Aes256Cbc::Encrypt(keys.cipher, iv, plainText);
    if (!cipher) {
        throw EncryptionError("The text cannot be encrypted.");
    }
    std::string message = iv + *cipher;
    // The tag covers the IV as well, so a changed IV is refused too.
    message += Engine::Digest::HmacSha256(keys.tag, message);
    return Engine::Base64::Encode(message);
}

std::string EncryptionHelper::Decrypt(const std::string& cipherText)
{
    const Keys keys = LoadKeys();
    const auto message = Engine::Base64::Decode(cipherText);
    constexpr std::size_t Block = Engine::Aes256Cbc::BlockSize;
    // Even an empty text pads to one 16-byte block, so the shortest message is 16 + 16 + 32 = 64
    // bytes. The minimum is tested first because the unsigned subtraction would wrap on shorter
    // input.
    if (!message || message->size() < IvSize + Block + TagSize || (message->size() - IvSize - TagSize) % Block != 0) {
        throw EncryptionError(DecryptFailure);
    }
    const std::string_view bytes(*message);
    const std::string_view signedPart = bytes.substr(0, bytes.size() - TagSize);
    if (!Engine::Digest::EqualInConstantTime(Engine::Digest::HmacSha256(keys.tag, signedPart), bytes.substr(signedPart.size()))) {
        throw EncryptionError(DecryptFailure);
    }
    // These views point into message, which must stay unchanged until the cipher returns.
    auto plain = Engine::Aes256Cbc::Decrypt(keys.cipher, signedPart.substr(0, IvSize), signedPart.substr(IvSize));
    if (!plain) {
        throw EncryptionError(DecryptFailure);
    }
    // A leading byte-order mark is part of the text, so that every text comes back as it went in.
    return std::move(*plain);
}

std::string EncryptionHelper::GenerateRandomIv()
{
    auto iv = Engine::SecureRandom::Bytes(IvSize);
    if (!iv) {
        throw EncryptionError("The secure random generator gave no initialisation vector; nothing was encrypted.");
    }
    return std::move(*iv);
}

}
