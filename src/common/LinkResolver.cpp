#include "common/LinkResolver.h"

#include <climits>
#include <deque>
#include <string_view>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace common {

namespace {

// The system's own limit on links followed in one path, and a limit on the
// components looked at in all: link targets full of "x/../x/.." would
// otherwise cost tens of thousands of looks for one path.
constexpr int kMaxLinks = 40;
constexpr int kMaxComponents = 1024;

// Calls `each` with every non-empty component of `path`, in order.
template <typename TEach> void ForEachComponent(std::string_view path, TEach&& each) {
    size_t start = 0;
    while (start <= path.size()) {
        const size_t slash = path.find('/', start);
        const size_t end = slash == std::string_view::npos ? path.size() : slash;
        if (end > start) each(path.substr(start, end - start));
        if (slash == std::string_view::npos) break;
        start = slash + 1;
    }
}

void DropLast(std::string& resolved) {
    const size_t slash = resolved.rfind('/');
    resolved.resize(slash == std::string::npos ? 0 : slash);
}

// Follows the links of the components of `path`, looked at from
// `resolved` (a path through no link, without a trailing slash; empty is
// the root).
std::optional<std::string> Walk(std::string resolved, std::string_view path, bool followLast) {
    std::deque<std::string_view> todo;
    ForEachComponent(path, [&](std::string_view part) { todo.push_back(part); });
    std::deque<std::string> targets; // the link texts parts of `todo` lie in
    int links = 0;
    int looked = 0;
    while (!todo.empty()) {
        if (++looked > kMaxComponents) return std::nullopt;
        const std::string_view part = todo.front();
        todo.pop_front();
        if (part == ".") continue;
        if (part == "..") {
            DropLast(resolved);
            continue;
        }
        const size_t parent = resolved.size();
        resolved += '/';
        resolved += part;
        struct stat st {};
        if (::lstat(resolved.c_str(), &st) != 0 || !S_ISLNK(st.st_mode) ||
            (todo.empty() && !followLast))
            continue;
        if (++links > kMaxLinks) return std::nullopt;
        std::string target(PATH_MAX, '\0');
        const ssize_t n = ::readlink(resolved.c_str(), target.data(), target.size());
        if (n <= 0 || static_cast<size_t>(n) >= target.size()) return std::nullopt;
        target.resize(static_cast<size_t>(n));
        // The target's components take the link's place; an absolute one
        // starts again at the root, a relative one in the link's folder.
        resolved.resize(target[0] == '/' ? 0 : parent);
        std::vector<std::string_view> parts;
        ForEachComponent(targets.emplace_back(std::move(target)),
                         [&](std::string_view p) { parts.push_back(p); });
        todo.insert(todo.begin(), parts.begin(), parts.end());
    }
    return resolved.empty() ? "/" : resolved;
}

} // namespace

std::optional<std::string> ResolveLinks(const std::string& localPath, bool followLast) {
    if (localPath.empty() || localPath[0] != '/') return std::nullopt;
    return Walk(std::string(), localPath, followLast);
}

std::optional<std::string> ResolveLinksBelow(const std::string& realFolder,
                                             const std::string& below, bool followLast) {
    if (realFolder.empty() || realFolder[0] != '/') return std::nullopt;
    std::string resolved = realFolder;
    while (!resolved.empty() && resolved.back() == '/')
        resolved.pop_back();
    return Walk(std::move(resolved), below, followLast);
}

bool HasNoLinks(const std::string& localPath) {
    std::string prefix;
    bool none = true;
    bool missing = false;
    ForEachComponent(localPath, [&](std::string_view part) {
        if (!none || missing) return;
        prefix += '/';
        prefix += part;
        struct stat st {};
        if (::lstat(prefix.c_str(), &st) != 0)
            missing = true; // nothing below can be a link
        else if (S_ISLNK(st.st_mode))
            none = false;
    });
    return none;
}

} // namespace common
