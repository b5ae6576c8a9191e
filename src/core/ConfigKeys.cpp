/*
 * Looks up key metadata by name: the words of a Choice key, one entry of the fixed config.ini
 * table by section and name, and the full key list with the [Color] keys added. Every name
 * comparison goes through common::SameText, so "tlsmode", "TLSMODE" and "TlsMode" all find the
 * same key.
 */
#include "core/ConfigKeys.h"

#include "common/TextUtil.h"
#include "core/TagColor.h"

namespace core {

// Linear search of a short list. Any key not listed, including every key whose kind is not Choice,
// gives the empty literal. Example: ChoicesOf("tlsmode") matches cfg::kTlsMode ("TlsMode") with
// letter case ignored and returns "off|allow|require".
const char* ChoicesOf(const char* keyName) {
    // Function-local static of string literals, so the returned pointers stay valid for the whole
    // run.
    static const struct {
        const char* Key;
        const char* Words;
    } kChoices[] = {
        {cfg::kFollowSymlinks, "inside|all|none"},
        {cfg::kTlsMode, "off|allow|require"},
        {cfg::kTlsMinVersion, "1.2|1.3"},
    };
    for (const auto& choice : kChoices)
        if (common::SameText(choice.Key, keyName)) return choice.Words;
    return "";
}

} // namespace core

namespace core::cfg {

// Linear scan that returns a pointer into the constexpr kConfigKeys array, so it stays valid for
// the whole run. The first match wins. The [Color] keys are not in kConfigKeys, so
// FindConfigKey(kColor, any name) gives nullptr; only ConfigKeyTable includes them.
const TKeyInfo* FindConfigKey(const std::string& section, const std::string& name) {
    for (const TKeyInfo& key : kConfigKeys)
        if (common::SameText(key.Section, section) && common::SameText(key.Name, name)) return &key;
    return nullptr;
}

std::vector<TKeyInfo> ConfigKeyTable() {
    // Copies the constexpr array into a vector so the colour keys can be appended without touching
    // the shared table.
    std::vector<TKeyInfo> table(std::begin(kConfigKeys), std::end(kConfigKeys));
    // Each index from 0 to kTagCount - 1 is cast to a TLogTag and gives one key, so the colours
    // follow the fixed keys in tag order.
    for (size_t i = 0; i < kTagCount; ++i) {
        const auto tag = static_cast<TLogTag>(i);
        // Section kColor, name and default taken from TagColor.h; Min and Max stay 0 because a
        // Colour value has no integer range.
        table.push_back(TKeyInfo{kColor, TagName(tag), TValueKind::Colour, 0, 0, TagDefault(tag)});
    }
    return table;
}

} // namespace core::cfg
