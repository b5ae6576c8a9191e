/*
 * Connects the FTP engine's directory and file-operation callbacks to the account's access
 * entries. Install registers one lambda per event; each handler reads the session user's entries,
 * maps the client's path through the virtual tree, follows links by the configured policy and
 * writes the checked real path and folder back into the session, so the engine acts on exactly
 * that. All file operations share CheckOperation, which picks the right per command and logs
 * deletes, removed and made folders and renames once they are allowed.
 */
#include "access/TreeHandlers.h"

#include "access/HostListing.h"
#include "access/OperationCheck.h"
#include "access/SessionLog.h"
#include "access/VirtualTree.h"
#include "common/NativePath.h"
#include "core/LanguageKeys.h"

#include <ctime>

namespace access_control {

using core::FormatText;
namespace lang = core::lang;

TTreeHandlers::TTreeHandlers(core::TActivityLog& log, const core::TLanguage& language,
                             const TAccountStore& store)
    : log_(log), language_(language), entries_(store) {}

std::string TTreeHandlers::User(const ftp::TFtpCtrlSocket& client) const {
    return log_.Markup().User(client.UserName);
}

std::string TTreeHandlers::File(const std::string& nativePath) const {
    // The operator reads local paths.
    return log_.Markup().File(common::LocalFormOf(nativePath));
}

void TTreeHandlers::SessionEntry(const ftp::TFtpCtrlSocket& client, const std::string& message) {
    log_.AddClientEntry(LogSourceOf(client), message);
}

void TTreeHandlers::Install(ftp::TFtpServer& server) {
    using ftp::TFtpCtrlSocket;
    using ftp::TFtpServer;
    using ftp::TFtpString;
    server.OnChangeDirectory = [this](TFtpServer&, TFtpCtrlSocket& c, TFtpString dir, bool& ok) {
        FtpServerChangeDirectory(c, dir, ok);
    };
    server.OnBuildDirectory = [this](TFtpServer&, TFtpCtrlSocket& c, TFtpString& dir, bool d) {
        FtpServerBuildDirectory(c, dir, d);
    };
    // The host always supplies the listing itself; nothing to alter.
    server.OnAlterDirectory = [](TFtpServer&, TFtpCtrlSocket&, TFtpString&, bool) {};
    server.OnCommandSize = [this](TFtpServer&, TFtpCtrlSocket& c, TFtpString& path) {
        FtpServerCommandSize(c, path);
    };
    server.OnItemPerm = [this](TFtpServer&, TFtpCtrlSocket& c, const TFtpString& path, bool folder,
                               TFtpString& perm) { FtpServerItemPerm(c, path, folder, perm); };
    // Each validator captures its operation by value, so the eight events share one checker that
    // differs only in the right and the link handling it applies.
    auto check = [this](TOperation operation) {
        return [this, operation](TFtpServer&, TFtpCtrlSocket& c, TFtpString& path, bool& ok) {
            CheckOperation(c, path, ok, operation);
        };
    };
    server.OnValidateGet = check(TOperation::Get);
    server.OnValidatePut = check(TOperation::Put);
    server.OnValidateDele = check(TOperation::Dele);
    server.OnValidateRmd = check(TOperation::Rmd);
    server.OnValidateRnFr = check(TOperation::RnFr);
    server.OnValidateRnTo = check(TOperation::RnTo);
    server.OnMakeDirectory = check(TOperation::Mkd);
    server.OnValidateChange = check(TOperation::Change);
}

TFollowSymlinks TTreeHandlers::LinkPolicy(ftp::TFtpCtrlSocket& client) const {
    // Without a FollowSymlinks callback the policy is Inside; only All lets the engine follow
    // links itself, and every other policy makes it refuse them and rely on the real paths set
    // here.
    const TFollowSymlinks policy = FollowSymlinks ? FollowSymlinks() : TFollowSymlinks::Inside;
    // The engine acts on the real paths the checks leave, through no link.
    client.ActLinks =
        policy == TFollowSymlinks::All ? common::TLinks::Follow : common::TLinks::Refuse;
    return policy;
}

bool TTreeHandlers::Follow(ftp::TFtpCtrlSocket& client, const TAccessEntries& entries,
                           std::string& path, bool followLast) const {
    const TFollowSymlinks policy = LinkPolicy(client);
    // When FollowLinks yields no path the result is false and path is left as it was; otherwise
    // path becomes the real path.
    const auto real = FollowLinks(entries, ResolveTree(entries), path, followLast, policy);
    if (!real) return false;
    path = *real;
    return true;
}

void TTreeHandlers::FtpServerChangeDirectory(ftp::TFtpCtrlSocket& client,
                                             const std::string& directory, bool& allowed) {
    const auto kept = entries_.Read(client.UserName);
    const TAccessEntries& entries = *kept;
    const TChangeDirectoryResult result = CheckChangeDirectory(entries, client.HomeDir, directory);
    // The session's folder is set from the check's result even when the change is refused.
    client.SetDirectory(result.Directory);
    allowed = result.Allowed;
    if (allowed) {
        // The session keeps the path as the client named it; the folder it
        // leads to must be one the links may lead to.
        std::string real = NormalisePath(result.Directory);
        // Makes the path end in a backslash so it is mapped and followed as a folder; an empty
        // path becomes a lone backslash.
        if (real.empty() || real.back() != '\\') real += '\\';
        real = MapVirtualPath(entries, client.HomeDir, real);
        // A link that names the folder itself is followed too, since a change of directory enters
        // where it leads.
        allowed = Follow(client, entries, real, true);
    }
    if (allowed)
        SessionEntry(client, FormatText(language_.Text(lang::sRepNow),
                                        {User(client), File(client.Directory())}));
}

void TTreeHandlers::FtpServerBuildDirectory(ftp::TFtpCtrlSocket& client, ftp::TFtpString& directory,
                                            bool detailed) {
    // Gathers the entries, home, current folder, argument, listing flags, link policy and the
    // current time for the listing stream.
    TListingRequest request{*entries_.Read(client.UserName),
                            client.HomeDir,
                            client.Directory(),
                            directory,
                            detailed,
                            client.ListHidden,
                            client.ListMachine,
                            LinkPolicy(client),
                            time(nullptr)};
    // The engine takes it over: its transfer owns it from now on.
    client.Listing = std::make_unique<THostListingStream>(std::move(request));
}

void TTreeHandlers::FtpServerCommandSize(ftp::TFtpCtrlSocket& client, ftp::TFtpString& path) {
    const auto kept = entries_.Read(client.UserName);
    const TAccessEntries& entries = *kept;
    const std::string normalised = NormalisePath(path);
    // The path is mapped first so the no-access checks see the real folder and the name as a
    // folder entry; every refusal throws the same "File not found", so a hidden file answers like
    // a missing one.
    std::string mapped = MapVirtualPath(entries, client.HomeDir, normalised);
    // Sizes and times only of what the user may see: inside the tree and
    // not behind a no-access entry.
    if (!IsCovered(entries, normalised) || IsNoAccess(entries, DirectoryPart(mapped)) ||
        IsNoAccess(entries, mapped + "\\") || !Follow(client, entries, mapped, true))
        throw ftp::EFtpPathRefused("File not found");
    // On success the session's file name and folder are those of the checked path, and path is
    // replaced so the engine sizes that file.
    client.FileName = NamePart(mapped);
    client.SetDirectory(DirectoryPart(mapped));
    path = mapped;
}

void TTreeHandlers::FtpServerItemPerm(ftp::TFtpCtrlSocket& client, const std::string& path,
                                      bool folder, std::string& perm) {
    const auto kept = entries_.Read(client.UserName);
    const TAccessEntries& entries = *kept;
    std::string item = NormalisePath(path);
    // A trailing backslash is dropped except on paths of three characters or fewer, so a root such
    // as "C:\" keeps it.
    if (item.size() > 3 && item.back() == '\\') item.pop_back();
    perm = PermFact(entries, client.HomeDir, item, folder);
}

namespace {

char RightOf(TTreeHandlers::TOperation operation) {
    using T = TTreeHandlers::TOperation;
    switch (operation) {
    case T::Get:
        return rights::Download;
    case T::Put:
    case T::Change:
        return rights::Upload;
    case T::Dele:
        return rights::Delete;
    case T::Rmd:
        return rights::RemoveDir;
    case T::RnFr:
    case T::RnTo:
        return rights::Rename;
    case T::Mkd:
        return rights::MakeDir;
    }
    // Reached only for a value outside the listed operations.
    return '\0';
}

} // namespace

namespace {

// A download, upload or change of a file acts on what a link in its last
// component leads to; a delete, rename or new folder on the link itself.
bool FollowsLastLink(TTreeHandlers::TOperation operation) {
    using T = TTreeHandlers::TOperation;
    return operation == T::Get || operation == T::Put || operation == T::Change;
}

} // namespace

void TTreeHandlers::CheckOperation(ftp::TFtpCtrlSocket& client, std::string& path, bool& allowed,
                                   TOperation operation) {
    const auto kept = entries_.Read(client.UserName);
    const TAccessEntries& entries = *kept;
    const bool mkd = operation == TOperation::Mkd;
    TOperationCheck check =
        access_control::CheckOperation(entries, client.HomeDir, path, RightOf(operation), mkd);
    const TFollowSymlinks policy = LinkPolicy(client);
    // Links are followed only once the check has settled a place; otherwise the first result
    // stands.
    if (check.PlaceSet) {
        // SECURITY: where the links lead is where the operation acts, and the
        // rights are those of that place; a link out of the tree leads nowhere.
        const TResolvedTree tree = ResolveTree(entries);
        const auto real =
            FollowLinks(entries, tree, check.Target, FollowsLastLink(operation), policy);
        if (!real) {
            // A target whose links lead nowhere is refused, but the place and target of the first
            // check are still written to the session below.
            check.Allowed = false;
        } else if (*real != check.Target) {
            const std::string target = check.Target;
            check = CheckRealOperation(tree.Entries, ResolvedFolder(client.HomeDir), *real,
                                       RightOf(operation), mkd);
            if (!check.PlaceSet) check.Target = target;
        }
    }
    allowed = check.Allowed;
    // Without a place, the session's path, file name and folder are left untouched and only the
    // answer is given.
    if (!check.PlaceSet) return;
    // The engine acts on the real path that was checked, nothing else.
    path = check.Target;
    // Mkd and Dele keep the session's file name as it was.
    if (operation != TOperation::Mkd && operation != TOperation::Dele)
        client.FileName = check.FileName;
    client.SetDirectory(check.Place);
    if (!allowed) return;
    switch (operation) {
    case TOperation::Get:
    case TOperation::Put:
        client.TransferUser = client.UserName;
        break;
    case TOperation::Dele:
        SessionEntry(client, FormatText(language_.Text(lang::sFDel),
                                        {User(client), File(check.MappedPath)}));
        break;
    case TOperation::Rmd:
        SessionEntry(client, FormatText(language_.Text(lang::sRepDel), {User(client), File(path)}));
        break;
    // Pairs the session's FromFileName with the checked destination in one log line.
    case TOperation::RnTo:
        SessionEntry(client,
                     FormatText(language_.Text(lang::sRFile),
                                {User(client), File(client.FromFileName) + " -> " + File(path)}));
        break;
    case TOperation::Mkd:
        SessionEntry(client, FormatText(language_.Text(lang::sFMake), {User(client), File(path)}));
        break;
    // RnFr and Change pass without a log line; a rename is logged only at RnTo.
    case TOperation::RnFr:
    case TOperation::Change:
        break;
    }
}

} // namespace access_control
