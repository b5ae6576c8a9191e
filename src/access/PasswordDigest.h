// Account passwords are kept only as their MD5 digest, written as 32
// hexadecimal digits in capitals. The editor stores it, the login verifies it.
#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

namespace access_control {

class TAccountStore;

// Raised when the cryptography library cannot compute the digest (for
// instance when MD5 is disabled by the system's policy).
class EDigestError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

// MD5 of the bytes exactly as they stand, as 32 capital hexadecimal digits.
std::string PasswordDigest(std::string_view password);

// The digest of the password equals the stored text exactly, letter case
// included; an empty or hand-edited stored value never matches.
bool DigestMatches(const std::string& stored, std::string_view password);

// The login names the anonymous account ("ANONYMOUS" in any letter case).
bool IsAnonymousLogin(const std::string& login);

// The password is right for the login: any password for the anonymous
// account, whose Password key is never consulted; otherwise the digest must
// match the account's Password (missing = empty, which nothing matches).
bool VerifyPassword(const TAccountStore& store, const std::string& login,
                    std::string_view password);

} // namespace access_control
