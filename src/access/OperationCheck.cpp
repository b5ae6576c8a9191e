#include "access/OperationCheck.h"

#include "common/TextUtil.h"

namespace access_control {

namespace {

// SECURITY: the roots the tree is made of (the home, every entry's folder,
// a link's target) are never removed, renamed or changed, and neither is a
// folder holding a no-access entry (renamed, it would open what it holds).
bool MayBeActedOn(const TAccessEntries& entries, const std::string& home,
                  const std::string& mappedPath) {
    const std::string asFolder = mappedPath + "\\";
    if (SameNativePath(asFolder, home)) return false;
    for (const auto& entry : entries) {
        if (SameNativePath(asFolder, EntryPath(entry))) return false;
        if (entry.HasRight(rights::NoAccess) && common::StartsWithText(EntryPath(entry), asFolder))
            return false;
    }
    return true;
}

TOperationCheck Check(const TAccessEntries& entries, const std::string& home,
                      const std::string& path, char right, bool makeDirectory, bool map) {
    TOperationCheck check;
    std::string normalised = NormalisePath(path);
    // "RMD dir/" names dir itself: it is checked in the folder that holds it.
    if (normalised.size() > 3 && normalised.back() == '\\') normalised.pop_back();
    auto mapped = [&](const std::string& p) { return map ? MapVirtualPath(entries, home, p) : p; };
    if (makeDirectory) {
        check.MappedPath = mapped(DirectoryPart(normalised));
        check.Place = check.MappedPath;
        check.FileName = NamePart(normalised);
        check.Target = check.Place + check.FileName;
    } else {
        check.MappedPath = mapped(normalised);
        check.Place = DirectoryPart(check.MappedPath);
        check.FileName = NamePart(check.MappedPath);
        check.Target = check.MappedPath;
    }
    // A no-access folder is closed to the operation, and so is the item
    // itself when it is one (renaming or removing it would open it).
    if (IsNoAccess(entries, check.Place) || IsNoAccess(entries, check.MappedPath + "\\"))
        return check;
    check.PlaceSet = true;
    if (!makeDirectory && !MayBeActedOn(entries, home, check.MappedPath)) return check;
    for (const auto& entry : entries) {
        if (!entry.HasRight(right)) continue;
        // With S the right holds inside the entry's folder and below;
        // without it, in the entry's own folder only. Either way the right
        // is for what lies in the folder, never the folder itself.
        if (entry.HasRight(rights::SubDirs) ? StartsWithFolder(check.MappedPath, EntryPath(entry))
                                            : SameNativePath(check.Place, EntryPath(entry)))
            check.Allowed = true;
    }
    return check;
}

} // namespace

TOperationCheck CheckOperation(const TAccessEntries& entries, const std::string& home,
                               const std::string& path, char right, bool makeDirectory) {
    return Check(entries, home, path, right, makeDirectory, true);
}

TOperationCheck CheckRealOperation(const TAccessEntries& entries, const std::string& home,
                                   const std::string& realPath, char right, bool makeDirectory) {
    return Check(entries, home, realPath, right, makeDirectory, false);
}

} // namespace access_control
