/*
 * Builds one array of every language key from the X-macro list in LanguageKeys.h, so
 * AllLanguageKeys returns the keys in the table's order.
 */
#include "core/LanguageKeys.h"

namespace core {

namespace {
// Each X(name, text) entry expands to a copy of the constexpr lang::name, which already holds the
// key and its default.
#define BREVANT_LIST_LANGUAGE_KEY(name, text) lang::name,
constexpr TLangKey kAllKeys[] = {BREVANT_LANGUAGE_KEYS(BREVANT_LIST_LANGUAGE_KEY)};
#undef BREVANT_LIST_LANGUAGE_KEY
} // namespace

// A span over a namespace-scope constexpr array, so it stays valid for the whole run.
std::span<const TLangKey> AllLanguageKeys() {
    return kAllKeys;
}

} // namespace core
