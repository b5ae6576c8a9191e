#include "common/LinkResolver.h"

#include <climits>
#include <deque>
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

std::vector<std::string> Components(const std::string& path) {
    std::vector<std::string> parts;
    size_t start = 0;
    while (start <= path.size()) {
        const size_t slash = path.find('/', start);
        const size_t end = slash == std::string::npos ? path.size() : slash;
        if (end > start) parts.push_back(path.substr(start, end - start));
        if (slash == std::string::npos) break;
        start = slash + 1;
    }
    return parts;
}

void DropLast(std::string& resolved) {
    const size_t slash = resolved.rfind('/');
    resolved.resize(slash == std::string::npos ? 0 : slash);
}

} // namespace

std::optional<std::string> ResolveLinks(const std::string& localPath, bool followLast) {
    if (localPath.empty() || localPath[0] != '/') return std::nullopt;
    const auto first = Components(localPath);
    std::deque<std::string> todo(first.begin(), first.end());
    std::string resolved; // without a trailing slash; empty is the root
    int links = 0;
    int looked = 0;
    while (!todo.empty()) {
        if (++looked > kMaxComponents) return std::nullopt;
        const std::string part = std::move(todo.front());
        todo.pop_front();
        if (part == ".") continue;
        if (part == "..") {
            DropLast(resolved);
            continue;
        }
        const std::string next = resolved + "/" + part;
        struct stat st {};
        if (::lstat(next.c_str(), &st) != 0 || !S_ISLNK(st.st_mode) ||
            (todo.empty() && !followLast)) {
            resolved = next;
            continue;
        }
        if (++links > kMaxLinks) return std::nullopt;
        std::string target(PATH_MAX, '\0');
        const ssize_t n = ::readlink(next.c_str(), target.data(), target.size());
        if (n <= 0 || static_cast<size_t>(n) >= target.size()) return std::nullopt;
        target.resize(static_cast<size_t>(n));
        // The target's components take the link's place; an absolute one
        // starts again at the root, a relative one in the link's folder.
        if (target[0] == '/') resolved.clear();
        const auto parts = Components(target);
        todo.insert(todo.begin(), parts.begin(), parts.end());
    }
    return resolved.empty() ? "/" : resolved;
}

bool HasNoLinks(const std::string& localPath) {
    std::string prefix;
    for (const auto& part : Components(localPath)) {
        prefix += "/" + part;
        struct stat st {};
        if (::lstat(prefix.c_str(), &st) != 0) return true; // nothing below can be a link
        if (S_ISLNK(st.st_mode)) return false;
    }
    return true;
}

} // namespace common
