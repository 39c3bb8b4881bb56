/*
 * Encrypts and decrypts whole strings through one OpenSSL routine that differs only in a direction
 * flag. Each call uses its own context, and any failure yields nullopt instead of partial output.
 */
#include "engine/crypto/Aes256Cbc.h"

#include <openssl/evp.h>

#include <memory>

namespace Engine {
namespace {

using Context = std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)>;

const unsigned char* Bytes(std::string_view text) { return reinterpret_cast<const unsigned char*>(text.data()); }

std::optional<std::string> Run(bool encrypt, std::string_view key, std::string_view iv, std::string_view input)
{
    // OpenSSL gets bare pointers and reads 32 and 16 bytes from them, so shorter input must be
    // stopped here.
    if (key.size() != Aes256Cbc::KeySize || iv.size() != Aes256Cbc::BlockSize) {
        return std::nullopt;
    }
    if (!encrypt && (input.empty() || input.size() % Aes256Cbc::BlockSize != 0)) {
        return std::nullopt;
    }
    Context context(EVP_CIPHER_CTX_new(), &EVP_CIPHER_CTX_free);
    if (!context || EVP_CipherInit_ex(context.get(), EVP_aes_256_cbc(), nullptr, Bytes(key), Bytes(iv), encrypt ? 1 : 0) != 1) {
        return std::nullopt;
    }
    // Padding adds 1 to 16 bytes when encrypting: 5 bytes become 16, and 16 become 32.
    std::string output(input.size() + Aes256Cbc::BlockSize, '\0');
    auto* out = reinterpret_cast<unsigned char*>(output.data());
    int written = 0;
    if (EVP_CipherUpdate(context.get(), out, &written, Bytes(input), static_cast<int>(input.size())) != 1) {
        return std::nullopt;
    }
    int last = 0;
    // Writes the padded last block when encrypting; when decrypting it checks and strips the
    // padding, and fails if that is malformed.
    if (EVP_CipherFinal_ex(context.get(), out + written, &last) != 1) {
        return std::nullopt;
    }
    // Cuts the spare room, as only the two calls together know the real length.
    output.resize(static_cast<std::size_t>(written + last));
    return output;
}

}

std::optional<std::string> Aes256Cbc::Encrypt(std::string_view key, std::string_view iv, std::string_view plain)
{
    return Run(true, key, iv, plain);
}

std::optional<std::string> Aes256Cbc::Decrypt(std::string_view key, std::string_view iv, std::string_view cipher)
{
    return Run(false, key, iv, cipher);
}

}
