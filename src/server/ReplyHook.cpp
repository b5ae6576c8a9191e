#include "server/ReplyHook.h"

#include "access/AccountKeys.h"
#include "common/TextUtil.h"
#include "core/MessageReply.h"

#include <algorithm>
#include <cctype>
#include <vector>

namespace server {

using namespace core;

namespace {

constexpr char kGoodbye[] = "Goodbye!";

std::string SlashesForward(std::string text) {
    std::replace(text.begin(), text.end(), '\\', '/');
    return text;
}

std::string ComposeGoodbye(const access_control::TAccountStore& accounts, const TSettings& settings,
                           const ftp::TFtpCtrlSocket& client, const std::string& answer) {
    // The account's own goodbye file wins when it names one, even a missing one.
    std::string file = accounts.ReadPath(client.UserName, access_control::keys::ExitMessage);
    if (file.empty()) file = settings.ExitMessage();
    std::vector<std::string> lines;
    if (!ReadMessageFile(file, lines)) return answer;
    return ComposeMessageReply("221", kGoodbye, lines);
}

// A path in a reply starts just after its opening quote; only there is a
// letter, a colon and a slash a drive mark (a colon inside a name, as in
// "/a:/b" or "12:30", is part of the name).
bool DriveMarkAt(const std::string& reply, size_t i) {
    return i > 0 && (reply[i - 1] == '\'' || reply[i - 1] == '"') && i + 2 < reply.size() &&
           std::isalpha(static_cast<unsigned char>(reply[i])) && reply[i + 1] == ':' &&
           (reply[i + 2] == '/' || reply[i + 2] == '\\');
}

} // namespace

std::string RewriteReplyPaths(const std::string& reply, const std::string& homeDir,
                              bool virtualDir) {
    if (!virtualDir) return ShowLocalPaths(reply);
    std::string result = reply;
    if (!homeDir.empty()) {
        bool found = false;
        std::string replaced = common::ReplaceAllIgnoringCase(SlashesForward(reply),
                                                              SlashesForward(homeDir), "/", found);
        if (found) result = std::move(replaced);
    }
    const std::string code = result.substr(0, 3);
    if (code != "250" && code != "257") return result;
    // A path outside the home keeps a drive mark: it collapses into "/".
    for (size_t i = 0; i < result.size(); ++i)
        if (DriveMarkAt(result, i) && result[i + 2] == '/')
            return result.substr(0, i) + "/" + result.substr(i + 3);
    return result;
}

std::string ShowLocalPaths(const std::string& reply) {
    // Drive C: is the root of the local file system: "C:\srv\a" reads
    // "/srv/a", a path the client can send back as it stands.
    std::string result;
    bool native = false;
    for (size_t i = 0; i < reply.size(); ++i) {
        const char c = reply[i];
        const bool starts = (c == 'C' || c == 'c') && DriveMarkAt(reply, i);
        if (starts) {
            native = true;
            ++i; // the colon; the separator follows as a slash
            continue;
        }
        result += c;
    }
    return native ? SlashesForward(result) : reply;
}

void FtpServerAnswerToClient(const access_control::TAccountStore& accounts,
                             const TSettings& settings, ftp::TFtpCtrlSocket& client,
                             ftp::TFtpString& answer) {
    if (answer.compare(0, 3, "221") == 0) {
        answer = ComposeGoodbye(accounts, settings, client, answer);
        return;
    }
    // Both forms rewrite only drive paths ("C:..."), the home among them: a
    // reply without a colon stays as it is (most replies: every 226, a 150
    // whose file name has none).
    if (answer.find(':') == std::string::npos && client.HomeDir.find(':') != std::string::npos)
        return;
    std::string asVirtual = RewriteReplyPaths(answer, client.HomeDir, true);
    std::string asLocal = RewriteReplyPaths(answer, client.HomeDir, false);
    // The same in both forms: users.ini is not read.
    if (asVirtual == asLocal) {
        answer = std::move(asVirtual);
        return;
    }
    // SECURITY: while users.ini cannot be read (no descriptor left), paths
    // are shown in virtual form, which never tells where the home lies.
    const bool virtualDir =
        !accounts.Readable() ||
        accounts.ReadBool(client.UserName, access_control::keys::VirtualDir, false);
    answer = virtualDir ? std::move(asVirtual) : std::move(asLocal);
}

} // namespace server
