/*
 * Checks one settings value against its key. ValueProblem switches on the key's kind and hands the
 * value to a helper for that kind. Each helper returns a sentence saying what is wrong, or an
 * empty string when the value fits. Number checks take their bounds from the key's Min and Max.
 * Files and folders are converted to local paths and looked up on disk, so the result depends on
 * the file system at the time of the call.
 */
#include "app/ValueCheck.h"

#include <algorithm>

#include "access/AccessEntry.h"
#include "common/IniFile.h"
#include "common/NativePath.h"
#include "common/TextUtil.h"
#include "core/TagColor.h"
#include "net/SockAddr.h"

#include <arpa/inet.h>
#include <cstdio>
#include <filesystem>
#include <unistd.h>

namespace app {

namespace {

namespace fs = std::filesystem;
using core::TValueKind;

// A path as stored (local or native form) as a local path.
std::string LocalPath(const std::string& value) {
    // A value in local form goes to native form and back; when the way back yields nothing, the
    // value is used as it stands.
    return common::NativeToLocal(common::LocalToNative(value)).value_or(value);
}

std::string IntegerProblem(const core::TKeyInfo& key, const std::string& value) {
    int64_t number = 0;
    if (!common::TryParseInt64(value, number)) return "\"" + value + "\" is not a whole number";
    // Both bounds are inclusive: with Min 1 and Max 65535, 65535 passes and 65536 is reported.
    if (number < key.Min || number > key.Max)
        return common::Format("%lld is outside %lld to %lld", static_cast<long long>(number),
                              static_cast<long long>(key.Min), static_cast<long long>(key.Max));
    return "";
}

std::string PortRangeProblem(const core::TKeyInfo& key, const std::string& value) {
    int low = 0, high = 0;
    char extra = 0;
    // The trailing %c catches extra text: "50000-50100x" gives 3 conversions and is refused, and
    // "50000" alone gives 1. "50000-50000" passes, while "50100-50000" fails because low <= high
    // is required.
    if (std::sscanf(value.c_str(), "%d-%d%c", &low, &high, &extra) == 2 && low >= key.Min &&
        low <= high && high <= key.Max)
        return "";
    return common::Format("\"%s\" is not a range such as 50000-50100 (ports %lld to %lld)",
                          value.c_str(), static_cast<long long>(key.Min),
                          static_cast<long long>(key.Max));
}

std::string FileProblem(const std::string& value) {
    const std::string path = LocalPath(value);
    std::error_code ec;
    if (!fs::is_regular_file(path, ec)) return "no file " + path;
    // access() checks readability with the process's real user and group IDs.
    if (access(path.c_str(), R_OK) != 0) return path + " cannot be read";
    return "";
}

std::string FolderProblem(const std::string& value) {
    if (value.empty()) return "is empty: every login of the account is refused";
    const std::string path = LocalPath(value);
    std::error_code ec;
    if (!fs::is_directory(path, ec)) return "no folder " + path;
    return "";
}

std::string AccessEntryProblem(const std::string& value) {
    // Field 0 is the folder, field 1 the rights and field 2 the link name; the checks run in that
    // order, and the first problem found is the one returned.
    const auto fields = access_control::SplitAccessEntry(value);
    if (fields.empty() || common::Trim(fields[0]).empty()) return "names no folder";
    if (const std::string folder = FolderProblem(fields[0]); !folder.empty()) return folder;
    if (fields.size() < 2) return "has no rights field (path|rights|link)";
    // '_' is accepted besides the right letters, and the first character that is neither is the
    // one named.
    const std::string letters = std::string(access_control::kFlagLetters) + "_";
    for (char c : fields[1])
        if (letters.find(c) == std::string::npos)
            return "has the rights string \"" + fields[1] + "\": \"" + std::string(1, c) +
                   "\" is no right (rights: " + access_control::kFlagLetters + ")";
    // A rights string holding the virtual-link right needs a third field naming the link, as a
    // single component with no '/' or '\\'.
    const bool link = fields[1].find(access_control::rights::VirtualLink) != std::string::npos;
    if (link && (fields.size() < 3 || fields[2].empty())) return "is a virtual link without a name";
    if (link && fields[2].find_first_of("/\\") != std::string::npos)
        return "names a virtual link with a separator in it";
    return "";
}

std::string IpPatternProblem(const std::string& value) {
    if (value == "*") return "\"*\" alone ends the list: the entries after it are ignored";
    // Only the characters are checked, not the shape, so "10.0.*" and "fe80::*" both pass.
    for (char c : value)
        if (!std::isxdigit(static_cast<unsigned char>(c)) && c != '.' && c != ':' && c != '*')
            return "\"" + value + "\" is no address pattern (digits, dots, colons and \"*\")";
    return "";
}

std::string DigestProblem(const std::string& value) {
    // Exactly 32 characters from 0-9 and A-F, so lower-case hexadecimal digits are refused.
    const bool digest =
        value.size() == 32 && value.find_first_not_of("0123456789ABCDEF") == std::string::npos;
    return digest ? ""
                  : "is not a password digest (32 hexadecimal digits in capitals): no "
                    "password matches it";
}

} // namespace

std::string ValueProblem(const core::TKeyInfo& key, const std::string& value,
                         const std::string& configDir) {
    switch (key.Kind) {
    case TValueKind::Text:
        return "";
    case TValueKind::Boolean: {
        int64_t number = 0;
        // The value is only parsed as a whole number; its size is not tested here.
        return common::TryParseInt64(value, number) ? "" : "\"" + value + "\" is not 0 or 1";
    }
    case TValueKind::Integer:
    case TValueKind::Port:
        // An empty Port gets its own sentence before the number check runs.
        if (key.Kind == TValueKind::Port && value.empty())
            return "is empty: the server cannot start";
        return IntegerProblem(key, value);
    case TValueKind::PortRange:
        return value.empty() ? "" : PortRangeProblem(key, value);
    case TValueKind::IPv4Address: {
        in_addr parsed{};
        // inet_pton with AF_INET returns 1 only for dotted-decimal text; an empty value is
        // accepted.
        if (value.empty() || inet_pton(AF_INET, value.c_str(), &parsed) == 1) return "";
        return "\"" + value + "\" is not an IPv4 address";
    }
    case TValueKind::BindAddress: {
        net::TSockAddr parsed;
        if (value.empty() || (net::TSockAddr::FromNumeric(value, parsed) && parsed.IsUnicast()))
            return "";
        return "\"" + value + "\" is not an IPv4 or IPv6 address to listen on";
    }
    case TValueKind::Colour:
        return core::ParseTagColor(value) ? "" : "\"" + value + "\" is not a colour #RRGGBB";
    case TValueKind::MessageFile:
        return value.empty() ? "" : FileProblem(value);
    case TValueKind::LanguageFile:
        if (value.empty()) return "";
        // The language file is always looked up under configDir, and any problem with it is
        // reported as the one sentence about the built-in texts.
        return FileProblem(configDir + "/" + value).empty()
                   ? ""
                   : "no file " + configDir + "/" + value + ": the built-in English texts are used";
    case TValueKind::TlsFile:
        if (value.empty()) return "is empty: TLS cannot be offered";
        // front() is read only after the empty case has returned. A leading '/' marks an absolute
        // path; "cert.pem" with configDir /etc/srv checks /etc/srv/cert.pem.
        return FileProblem(value.front() == '/' ? value : configDir + "/" + value);
    case TValueKind::Folder:
        return FolderProblem(value);
    case TValueKind::Digest:
        return DigestProblem(value);
    case TValueKind::AccessEntry:
        return AccessEntryProblem(value);
    case TValueKind::IpPattern:
        return IpPatternProblem(value);
    case TValueKind::Choice: {
        const std::string words = core::ChoicesOf(key.Name);
        // The loop runs until start passes words.size(), so the word after the last bar is
        // compared too. For "Off|On", "Off" is compared first, then bar becomes words.size() and
        // "On" is compared, and start 7 ends the loop.
        for (size_t start = 0; start <= words.size();) {
            const size_t bar = std::min(words.find('|', start), words.size());
            if (common::SameText(words.substr(start, bar - start), common::Trim(value))) return "";
            start = bar + 1;
        }
        std::string shown = words;
        // Bars become commas for the message, so "Off|On" is shown as "Off,On".
        std::replace(shown.begin(), shown.end(), '|', ',');
        return "\"" + value + "\" is not one of " + shown;
    }
    }
    return "";
}

} // namespace app
