#include "access/PasswordDigest.h"

#include "access/AccountKeys.h"
#include "access/AccountStore.h"
#include "common/TextUtil.h"

#include <openssl/evp.h>

namespace access_control {

std::string PasswordDigest(std::string_view password) {
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int length = 0;
    if (EVP_Digest(password.data(), password.size(), digest, &length, EVP_md5(), nullptr) != 1 ||
        length != 16)
        throw EDigestError("Unable to compute the MD5 digest of the password");
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string text;
    text.reserve(2 * length);
    for (unsigned int i = 0; i < length; ++i) {
        text += kHex[digest[i] >> 4];
        text += kHex[digest[i] & 0x0F];
    }
    return text;
}

bool DigestMatches(const std::string& stored, std::string_view password) {
    return !stored.empty() && stored == PasswordDigest(password);
}

bool IsAnonymousLogin(const std::string& login) {
    return common::UpperCase(login) == "ANONYMOUS";
}

bool VerifyPassword(const TAccountStore& store, const std::string& login,
                    std::string_view password) {
    if (IsAnonymousLogin(login)) return true;
    return DigestMatches(store.ReadString(login, keys::Password, ""), password);
}

} // namespace access_control
