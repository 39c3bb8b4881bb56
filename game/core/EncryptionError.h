#pragma once

#include <stdexcept>

namespace Core {

// A failure of the encryption helper: a missing or malformed passphrase setting, no random IV, or a
// cipher text that does not decrypt.
class EncryptionError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

}
