// Whether a settings value fits its key: the kinds of core::TValueKind, each
// checked by the rule its reader applies, and the files and folders a value
// names checked on disk.
#pragma once

#include "core/KeyInfo.h"

#include <string>

namespace app {

// Why `value` does not fit `key` (a sentence without the key's name), or
// empty when it does. configDir: where a language file is looked up.
std::string ValueProblem(const core::TKeyInfo& key, const std::string& value,
                         const std::string& configDir);

} // namespace app
