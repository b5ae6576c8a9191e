/*
 * Computes a password's MD5 through OpenSSL's EVP interface and compares its hexadecimal text with
 * the account's stored value; VerifyPassword lets the anonymous login through before any read of
 * the store.
 */
#include "access/PasswordDigest.h"

#include "access/AccountKeys.h"
#include "access/AccountStore.h"
#include "common/TextUtil.h"

#include <memory>

#include <openssl/evp.h>

namespace access_control {

namespace {

// The algorithm looked up once: a lookup per login costs more than the digest.
const EVP_MD* Md5() {
    // The function-local static is initialised once, thread-safely, and freed by EVP_MD_free at
    // exit; a failed fetch stays null for the run and is not retried.
    static const std::unique_ptr<EVP_MD, decltype(&EVP_MD_free)> md(
        EVP_MD_fetch(nullptr, "MD5", nullptr), &EVP_MD_free);
    return md.get();
}

} // namespace

std::string PasswordDigest(std::string_view password) {
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int length = 0;
    const EVP_MD* md5 = Md5();
    if (!md5 || EVP_Digest(password.data(), password.size(), digest, &length, md5, nullptr) != 1 ||
        length != 16)
        throw EDigestError("Unable to compute the MD5 digest of the password");
    std::string text;
    text.reserve(2 * length);
    for (unsigned int i = 0; i < length; ++i)
        common::AppendHexByte(text, digest[i]);
    return text;
}

bool DigestMatches(const std::string& stored, std::string_view password) {
    // An empty stored value returns false before hashing, so it can never raise a digest error.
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
