/*
 * Checks the [Setup] values typed in the dialog and returns the first one that cannot work as a
 * TSetupFault. The eight numbers are checked first, each against the Min and Max of its key in the
 * key table. Then come the bind address, the passive port range and the passive address.
 * NumberOutsidePorts is separate: it checks a server-start port written as digits.
 */
#include "core/SetupCheck.h"

#include "common/IniFile.h"
#include "common/TextUtil.h"

#include <arpa/inet.h>
#include <cstdio>

namespace core {

namespace {

// Surrounding blanks are ignored; text that does not parse as a whole number fails. For example, "
// 21 " passes a 1..65535 range, but "21x" fails.
bool InRange(const std::string& text, int64_t low, int64_t high) {
    int64_t value = 0;
    return common::TryParseInt64(common::Trim(text), value) && value >= low && value <= high;
}

bool AnyAddress(const std::string& text) {
    const std::string address = common::Trim(text);
    // An empty bind address is accepted and means any address.
    if (address.empty()) return true;
    in_addr v4{};
    in6_addr v6{};
    return inet_pton(AF_INET, address.c_str(), &v4) == 1 ||
           inet_pton(AF_INET6, address.c_str(), &v6) == 1;
}

bool IPv4Address(const std::string& text) {
    const std::string address = common::Trim(text);
    in_addr v4{};
    return address.empty() || inet_pton(AF_INET, address.c_str(), &v4) == 1;
}

// The `extra` conversion makes sscanf return 3 when anything follows the high port. So "5000-5100"
// passes, "5000-5100x" fails, and "1000-2000" fails because low is below 1024.
bool PortRange(const std::string& text) {
    const std::string range = common::Trim(text);
    if (range.empty()) return true;
    int low = 0, high = 0;
    char extra = 0;
    return std::sscanf(range.c_str(), "%d-%d%c", &low, &high, &extra) == 2 && low >= 1024 &&
           low <= high && high <= kMaxPort;
}

} // namespace

std::optional<TSetupFault> CheckSetup(const TSetupValues& v) {
    using F = TSetupFault;
    const struct {
        const std::string& value;
        const char* key;
    } numbers[] = {
        {v.Port, cfg::kPort},
        {v.MaxUser, cfg::kMaxUser},
        {v.LoginTimeOut, cfg::kLoginTimeOut},
        {v.DataTimeOut, cfg::kDataTimeOut},
        {v.BanAfterFailures, cfg::kBanAfterFailures},
        {v.BanMinutes, cfg::kBanMinutes},
        {v.MaxDownloadRate, cfg::kMaxDownloadRate},
        {v.MaxUploadRate, cfg::kMaxUploadRate},
    };
    // Numbers are checked in dialog order, so the first bad field is the one reported. A key
    // missing from the table is not checked.
    for (const auto& n : numbers) {
        const TKeyInfo* info = cfg::FindConfigKey(cfg::kSetup, n.key);
        if (info && !InRange(n.value, info->Min, info->Max))
            return F{n.key, F::sfRange, info->Min, info->Max};
    }
    if (!AnyAddress(v.BindAddress)) return F{cfg::kBindAddress, F::sfAddress};
    const TKeyInfo* ports = cfg::FindConfigKey(cfg::kSetup, cfg::kPassivePorts);
    // The fault's Min comes from the table when it has the key, else 1024; Max is always kMaxPort.
    if (!PortRange(v.PassivePorts))
        return F{cfg::kPassivePorts, F::sfPortRange, ports ? ports->Min : 1024, kMaxPort};
    if (!IPv4Address(v.PassiveAddress)) return F{cfg::kPassiveAddress, F::sfIPv4};
    return std::nullopt;
}

bool NumberOutsidePorts(const std::string& text) {
    const std::string number = common::Trim(text);
    // A leading '-' is skipped when checking digits. "-" alone or "" fails the size test and
    // returns false, so that text is left to the lookup.
    const size_t digits = number.rfind('-', 0) == 0 ? 1 : 0;
    if (number.size() <= digits ||
        number.find_first_not_of("0123456789", digits) != std::string::npos)
        return false;
    int64_t value = 0;
    // Too many digits for any integer: no port either.
    return !common::TryParseInt64(number, value) || value < 0 || value > kMaxPort;
}

} // namespace core
