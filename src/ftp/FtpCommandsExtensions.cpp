// Commands current clients send beyond the classic set: FEAT, OPTS, HELP,
// CLNT, SITE (CHMOD, UTIME, HELP), EPSV, EPRT and MFMT.
#include "ftp/FtpServer.h"

#include "common/FileSystem.h"
#include "common/TextUtil.h"
#include "ftp/DirectoryGuard.h"
#include "ftp/TransferParts.h"

#include <arpa/inet.h>
#include <ctime>
#include <sstream>

namespace ftp {

namespace {

// "YYYYMMDDHHMMSS" (a fraction after a dot is ignored) as UTC.
bool ParseFtpTime(const std::string& text, time_t& when) {
    // Without a dot, find returns npos and substr keeps the whole text.
    const std::string digits = text.substr(0, text.find('.'));
    // Exactly fourteen plain digits are required, so the stoi calls below cannot throw and no
    // signs get through.
    if (digits.size() != 14 || digits.find_first_not_of("0123456789") != std::string::npos)
        return false;
    tm t{};
    t.tm_year = std::stoi(digits.substr(0, 4)) - 1900;
    t.tm_mon = std::stoi(digits.substr(4, 2)) - 1;
    t.tm_mday = std::stoi(digits.substr(6, 2));
    t.tm_hour = std::stoi(digits.substr(8, 2));
    t.tm_min = std::stoi(digits.substr(10, 2));
    t.tm_sec = std::stoi(digits.substr(12, 2));
    // Only the upper bounds and the day's lower bound are checked here. A month of "00" becomes -1
    // and is caught by the round-trip check below.
    if (t.tm_mon > 11 || t.tm_mday < 1 || t.tm_mday > 31 || t.tm_hour > 23 || t.tm_min > 59 ||
        t.tm_sec > 60)
        return false;
    // timegm normalizes t in place. Comparing it with the copy shows whether the fields rolled
    // over: day 31 of a 30-day month becomes day 1 of the next month, and month -1 becomes month
    // 11 of the year before.
    const tm asked = t;
    when = timegm(&t);
    // A date that does not exist (February 31) is refused, not moved.
    return when != static_cast<time_t>(-1) && t.tm_mday == asked.tm_mday &&
           t.tm_mon == asked.tm_mon && t.tm_year == asked.tm_year && t.tm_year < 8100;
}

// The first word of `text` and what follows it (leading blanks dropped).
std::pair<std::string, std::string> SplitWord(const std::string& text) {
    // Only the first blank splits, so a leading blank gives an empty first word. For example,
    // "CHMOD 755 a b" gives {"CHMOD", "755 a b"}.
    const size_t blank = text.find(' ');
    if (blank == std::string::npos) return {text, ""};
    return {text.substr(0, blank), common::TrimLeft(text.substr(blank + 1))};
}

} // namespace

void TFtpServer::CommandFEAT(TFtpCtrlSocket&, TFtpString&, TFtpString&, TFtpString& answer) {
    answer = "211-Features:\r\n SIZE\r\n MDTM\r\n REST STREAM\r\n EPSV\r\n EPRT\r\n MFMT\r\n"
             " MLST type*;size*;modify*;perm*;unique*;\r\n UTF8\r\n TVFS\r\n" +
             TlsFeatures() + "211 End";
}

void TFtpServer::CommandOPTS(TFtpCtrlSocket&, TFtpString&, TFtpString& params, TFtpString& answer) {
    const auto [option, value] = SplitWord(params);
    // Names are bytes as Linux stores them, UTF-8 on the wire, either way.
    if (common::SameText(option, "UTF8") || common::SameText(option, "UTF-8")) {
        // Both values answer 200, and nothing is stored in the session either way.
        if (value.empty() || common::SameText(value, "ON"))
            answer = "200 UTF8 set to on";
        else if (common::SameText(value, "OFF"))
            answer = "200 UTF8 set to off";
        else
            answer = "501 Invalid UTF8 option.";
        return;
    }
    // The facts MLSD and MLST show are fixed; a client's choice is taken
    // as read.
    if (common::SameText(option, "MLST")) {
        // The reply is the same whatever facts the client asked for.
        answer = "200 MLST OPTS type;size;modify;perm;unique;";
        return;
    }
    // This covers any other option name, including an empty one.
    answer = "501 Option not understood.";
}

void TFtpServer::CommandHELP(TFtpCtrlSocket&, TFtpString&, TFtpString& params, TFtpString& answer) {
    // OVER stands for an over-long line; no client sends it.
    auto listed = [](const TFtpSrvCommandTableItem& item) { return item.KeyWord != "OVER"; };
    if (!params.empty()) {
        // The keyword is uppercased and compared exactly, which matches because every keyword in
        // CommandEntries is uppercase.
        const std::string keyword = common::UpperCase(SplitWord(params).first);
        for (const auto& item : cmdTable_)
            if (item.KeyWord == keyword && listed(item)) {
                // Because of the listed filter, "HELP OVER" gets 502 even though OVER is in the
                // table.
                answer = "214 " + keyword + " is a recognized command.";
                return;
            }
        answer = "502 Unknown command " + keyword + ".";
        return;
    }
    std::string lines, line;
    for (const auto& item : cmdTable_) {
        if (!listed(item)) continue;
        line += " " + item.KeyWord;
        // A line is flushed only after it passes 60 characters, so it can exceed that by one
        // keyword. The leading blank on each keyword indents the lines of the 214 reply.
        if (line.size() > 60) {
            lines += line + "\r\n";
            line.clear();
        }
    }
    // This flushes the keywords that never filled a line.
    if (!line.empty()) lines += line + "\r\n";
    answer = "214-The following commands are recognized:\r\n" + lines + "214 Help OK.";
}

void TFtpServer::CommandCLNT(TFtpCtrlSocket&, TFtpString&, TFtpString&, TFtpString& answer) {
    // The client name given with CLNT is ignored.
    answer = "200 Noted.";
}

void TFtpServer::CommandSITE(TFtpCtrlSocket& client, TFtpString&, TFtpString& params,
                             TFtpString& answer) {
    const auto [command, args] = SplitWord(params);
    // The subcommand is matched without regard to case, but the 500 reply echoes it as sent.
    const std::string upper = common::UpperCase(command);
    if (upper == "CHMOD")
        SiteChmod(client, args, answer);
    else if (upper == "UTIME")
        SiteUtime(client, args, answer);
    else if (upper == "HELP")
        answer = "214-The following SITE commands are recognized:\r\n CHMOD UTIME HELP\r\n"
                 "214 Help OK.";
    else
        answer = "500 'SITE " + command + "': command not understood.";
}

void TFtpServer::SiteChmod(TFtpCtrlSocket& client, const std::string& args, TFtpString& answer) {
    const auto [modeText, name] = SplitWord(args);
    // One to four octal digits means stoul below cannot throw and the mode is at most 07777.
    if (modeText.empty() || name.empty() || modeText.size() > 4 ||
        modeText.find_first_not_of("01234567") != std::string::npos) {
        answer = "501 Syntax: SITE CHMOD <mode> <file>";
        return;
    }
    TDirectoryGuard restore(client);
    const TCheckedPath check = CheckWith(OnValidateChange, client, name);
    // The checks short-circuit, so SetFileMode runs only when the check passes and an entry
    // exists. All three failures give the same 550.
    if (!check.Allowed || !common::AnyEntryExists(check.Path, client.ActLinks) ||
        !common::SetFileMode(check.Path, static_cast<unsigned>(std::stoul(modeText, nullptr, 8)),
                             client.ActLinks))
        answer = "550 '" + check.Shown + "': can't change mode.";
    else
        answer = "200 SITE CHMOD command successful.";
}

void TFtpServer::SiteUtime(TFtpCtrlSocket& client, const std::string& args, TFtpString& answer) {
    // Two forms: "<time> <file>", and "<file> <atime> <mtime> <ctime> UTC".
    time_t when = 0;
    const auto [first, rest] = SplitWord(args);
    // In the second form, the first word is a file name, so this fails unless the name is itself
    // fourteen digits and the code falls through to the second form.
    if (ParseFtpTime(first, when) && !rest.empty()) {
        ChangeFileTime(client, rest, when, "200 SITE UTIME command successful.", answer);
        return;
    }
    // The file name is what stands before the last four words (it may
    // hold blanks): the three times and "UTC".
    std::string name = common::Trim(args);
    std::vector<std::string> tail;
    // At most four words are peeled off the right, so blanks inside the file name survive.
    for (int i = 0; i < 4 && !name.empty(); ++i) {
        const size_t blank = name.rfind(' ');
        if (blank == std::string::npos) break;
        // Inserting at the front keeps the words in order: atime, mtime, ctime, "UTC".
        tail.insert(tail.begin(), name.substr(blank + 1));
        name = common::Trim(name.substr(0, blank));
    }
    // Only tail[1], the modification time, is parsed and set. The other two times are not read.
    if (tail.size() == 4 && common::SameText(tail[3], "UTC") && ParseFtpTime(tail[1], when) &&
        !name.empty()) {
        ChangeFileTime(client, name, when, "200 SITE UTIME command successful.", answer);
        return;
    }
    answer = "501 Syntax: SITE UTIME <YYYYMMDDHHMMSS> <file>";
}

void TFtpServer::CommandMFMT(TFtpCtrlSocket& client, TFtpString&, TFtpString& params,
                             TFtpString& answer) {
    // Splitting at the first blank only lets the file name hold blanks.
    const auto [timeText, name] = SplitWord(params);
    time_t when = 0;
    if (!ParseFtpTime(timeText, when) || name.empty()) {
        answer = "501 Syntax: MFMT <YYYYMMDDHHMMSS> <file>";
        return;
    }
    // ParseFtpTime accepted the text, so its first fourteen characters are the digits; any
    // fraction is dropped from the reply.
    ChangeFileTime(client, name, when, "213 Modify=" + timeText.substr(0, 14) + "; " + name,
                   answer);
}

void TFtpServer::ChangeFileTime(TFtpCtrlSocket& client, const std::string& name, time_t mtime,
                                const std::string& done, TFtpString& answer) {
    // MFMT and both SITE UTIME forms share this method, and each caller supplies its own success
    // reply.
    TDirectoryGuard restore(client);
    const TCheckedPath check = CheckWith(OnValidateChange, client, name);
    if (!check.Allowed)
        answer = "550 '" + check.Shown + "': permission denied.";
    else if (!common::FileExists(check.Path, client.ActLinks))
        answer = "550 '" + check.Shown + "': no such file or directory.";
    else if (!common::SetFileTime(check.Path, mtime, client.ActLinks))
        answer = "550 '" + check.Shown + "': can't set the time.";
    else
        answer = done;
}

void TFtpServer::CommandEPSV(TFtpCtrlSocket& client, TFtpString&, TFtpString& params,
                             TFtpString& answer) {
    // EPSV ALL sets EpsvAll, which CommandEPRT later checks to refuse active mode.
    if (common::SameText(params, "ALL")) {
        client.EpsvAll = true;
        answer = "200 EPSV ALL ok.";
        return;
    }
    const int protocol = NetworkProtocol(client);
    // An explicit protocol must match the control connection. On IPv4, "EPSV 2" gets 522 naming
    // (1).
    if (!params.empty() && params != std::to_string(protocol)) {
        answer = common::Format("522 Network protocol not supported, use (%d)", protocol);
        return;
    }
    if (client.TransferRunning()) {
        answer = kTransferBusy;
        return;
    }
    answer = PassiveReply(client, true);
}

void TFtpServer::CommandEPRT(TFtpCtrlSocket& client, TFtpString&, TFtpString& params,
                             TFtpString& answer) {
    if (client.EpsvAll) {
        answer = "501 EPRT not allowed after EPSV ALL.";
        return;
    }
    // "<d>1<d>address<d>port<d>" with any printable delimiter d.
    std::vector<std::string> fields;
    // "|2|::1|2121|" gives the delimiter '|' and the fields "2", "::1" and "2121".
    if (params.size() >= 2) {
        const char d = params[0];
        size_t at = 1;
        // Each delimiter found closes one field, starting after the previous delimiter.
        for (size_t next; (next = params.find(d, at)) != std::string::npos; at = next + 1)
            fields.push_back(params.substr(at, next - at));
        // "|1|h|21|x" leaves text after the last delimiter, so it is refused.
        if (at != params.size()) fields.clear(); // something after the last delimiter
    }
    // A port of one to five digits keeps std::stoi below from throwing.
    if (fields.size() != 3 || fields[2].empty() || fields[2].size() > 5 ||
        fields[2].find_first_not_of("0123456789") != std::string::npos) {
        answer = "501 Invalid EPRT command.";
        return;
    }
    // Field "1" means IPv4 and "2" means IPv6.
    if (fields[0] != "1" && fields[0] != "2") {
        answer = "522 Network protocol not supported, use (1,2)";
        return;
    }
    // The address in its one numeric form, so the bounce rule compares like
    // with like ("::1" and "0::1"; an IPv4 client's mapped IPv6 form).
    net::TSockAddr target;
    // The address must parse and its family must match the protocol field, so "|1|::1|21|" is
    // refused.
    if (!net::TSockAddr::FromNumeric(fields[1], target) || target.IsV6() != (fields[0] == "2") ||
        !SetActiveTarget(client, target.Text(), std::stoi(fields[2]))) {
        answer = "501 Invalid EPRT command.";
        return;
    }
    answer = "200 EPRT command successful.";
}

int TFtpServer::NetworkProtocol(TFtpCtrlSocket& client) {
    net::TSockAddr local;
    // If the local address cannot be read, protocol 1 is assumed.
    if (client.LocalAddress(local) != 0) return 1;
    // An IPv4-mapped IPv6 local address counts as IPv4, so a dual-stack socket serving an IPv4
    // client reports 1.
    return local.IsV6() && !local.IsV4Mapped() ? 2 : 1;
}

} // namespace ftp
