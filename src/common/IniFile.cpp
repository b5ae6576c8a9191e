#include "common/IniFile.h"

#include "common/FileLock.h"
#include "common/TextUtil.h"

#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <fstream>
#include <sstream>
#include <sys/stat.h>
#include <unistd.h>
#include <unordered_map>

namespace common {

namespace {

// One line of the file as it stands, with what it means.
struct Line {
    enum Kind { kOther, kSection, kEntry } kind = kOther;
    std::string text;  // the line without its line end
    std::string name;  // section or key name, trimmed
    std::string value; // raw value after '=' (entries only)
};

} // namespace

// Where each section starts, by its name in capitals (the first of equal
// names), made on the first lookup. A copy starts empty: copies are made to
// be changed, and an index of the lines before a change would mislead.
class TSectionIndex {
  public:
    TSectionIndex() = default;
    TSectionIndex(const TSectionIndex&) {}
    TSectionIndex& operator=(const TSectionIndex&) {
        built_ = false;
        starts_.clear();
        return *this;
    }
    int Find(const std::vector<Line>& lines, const std::string& name) const {
        if (!built_) {
            for (size_t i = 0; i < lines.size(); ++i)
                if (lines[i].kind == Line::kSection)
                    starts_.emplace(UpperCase(lines[i].name), static_cast<int>(i));
            built_ = true;
        }
        const auto it = starts_.find(UpperCase(name));
        return it == starts_.end() ? -1 : it->second;
    }

  private:
    mutable bool built_ = false;
    mutable std::unordered_map<std::string, int> starts_;
};

struct TIniDocument {
    std::vector<Line> lines;
    std::string eol = "\n";
    bool exists = false;
    // A user list of thousands of sections is searched without a scan.
    TSectionIndex sections;
};

namespace {

using Document = TIniDocument;

Line ParseLine(const std::string& text) {
    Line line;
    line.text = text;
    std::string t = Trim(text);
    if (t.empty() || t[0] == ';') return line;
    if (t[0] == '[') {
        auto close = t.find(']');
        if (close != std::string::npos) {
            line.kind = Line::kSection;
            line.name = Trim(t.substr(1, close - 1));
        }
        return line;
    }
    auto eq = t.find('=');
    if (eq == std::string::npos) return line;
    line.kind = Line::kEntry;
    line.name = Trim(t.substr(0, eq));
    line.value = t.substr(eq + 1);
    if (line.name.empty()) line.kind = Line::kOther;
    return line;
}

Document Load(const std::string& path) {
    Document doc;
    std::ifstream in(path, std::ios::binary);
    if (!in) return doc;
    doc.exists = true;
    std::stringstream buffer;
    buffer << in.rdbuf();
    const std::string content = buffer.str();
    if (content.find("\r\n") != std::string::npos) doc.eol = "\r\n";
    size_t start = 0;
    while (start < content.size()) {
        size_t end = content.find('\n', start);
        if (end == std::string::npos) end = content.size();
        std::string text = content.substr(start, end - start);
        if (!text.empty() && text.back() == '\r') text.pop_back();
        doc.lines.push_back(ParseLine(text));
        start = end + 1;
    }
    return doc;
}

// Writes the whole document to a temporary file beside the target and makes
// it durable; the caller renames it over the target, so a crash never leaves
// a half-written file. Returns the temporary file's path.
std::string WriteTemporary(const std::string& path, const Document& doc) {
    std::string content;
    for (const auto& line : doc.lines)
        content += line.text + doc.eol;

    const std::string failure = "Unable to write to " + path;
    std::string tmpl = path + ".XXXXXX";
    int fd = mkstemp(tmpl.data());
    if (fd < 0) throw EIniFileException(failure);
    struct stat st {};
    mode_t mode = 0644;
    if (stat(path.c_str(), &st) == 0) {
        mode = st.st_mode & 07777;
        // The file keeps its owner and group: an administrator's tool run as
        // root must not leave the file unreadable to the server's own user.
        // A process that may not give it away keeps its own (and the rename
        // below still replaces the file).
        [[maybe_unused]] const int kept = fchown(fd, st.st_uid, st.st_gid);
    }
    fchmod(fd, mode);
    size_t done = 0;
    bool ok = true;
    while (done < content.size()) {
        ssize_t n = write(fd, content.data() + done, content.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) {
            ok = false;
            break;
        }
        done += static_cast<size_t>(n);
    }
    if (ok && fsync(fd) != 0) ok = false;
    if (close(fd) != 0) ok = false;
    if (!ok) {
        unlink(tmpl.c_str());
        throw EIniFileException(failure);
    }
    return tmpl;
}

// Index of the section header line, or -1.
int FindSection(const Document& doc, const std::string& section) {
    return doc.sections.Find(doc.lines, Trim(section));
}

// One past the last line belonging to the section that starts at `header`.
size_t SectionEnd(const Document& doc, size_t header) {
    size_t i = header + 1;
    while (i < doc.lines.size() && doc.lines[i].kind != Line::kSection)
        ++i;
    return i;
}

int FindKey(const Document& doc, int header, const std::string& key) {
    if (header < 0) return -1;
    size_t end = SectionEnd(doc, static_cast<size_t>(header));
    const std::string name = Trim(key);
    for (size_t i = static_cast<size_t>(header) + 1; i < end; ++i)
        if (doc.lines[i].kind == Line::kEntry && SameText(doc.lines[i].name, name))
            return static_cast<int>(i);
    return -1;
}

std::string CleanValue(std::string value) {
    value = Trim(value);
    if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'') &&
        value.back() == value.front())
        value = value.substr(1, value.size() - 2);
    if (value.size() > TIniFile::kMaxValue) value.resize(TIniFile::kMaxValue);
    return value;
}

// Section or key names as a null-separated list of limited size would hold them.
std::vector<std::string> LimitNameList(std::vector<std::string> names) {
    size_t used = 1; // the list's final terminator
    std::vector<std::string> kept;
    for (auto& name : names) {
        if (used + name.size() + 1 > TIniFile::kNameListBuffer) break;
        used += name.size() + 1;
        kept.push_back(std::move(name));
    }
    return kept;
}

} // namespace

void TIniFile::CheckReadable() const {
    // A file that exists but cannot be read was parsed as empty: writing that
    // parse back would replace every section with the new keys alone.
    if (!Readable()) throw EIniFileException("Unable to write to " + path_ + ": it cannot be read");
}

void TIniFile::Mutate(const std::function<bool(TIniDocument&)>& edit) const {
    if (!batch_) return Transact(edit);
    if (edit(*batch_)) batchChanged_ = true;
}

void TIniFile::Transact(const std::function<bool(TIniDocument&)>& edit,
                        const TCommitStep& commit) const {
    const TFolderLock lock(FolderOf(path_), lockWaitMs_);
    if (!lock.Locked() && !lock.Missing())
        throw EIniFileException("Unable to write to " + path_ +
                                ": another program holds its folder's lock");
    // The file read under the lock; a writer that does not take the lock may
    // still replace it meanwhile, and then the edit is applied to its file.
    constexpr int kAttempts = 8;
    for (int attempt = 1;; ++attempt) {
        TStamp before;
        const auto fresh = Look(&before);
        if (!fresh->exists) CheckReadable();
        TIniDocument doc = *fresh;
        if (!edit(doc)) return;
        const std::string temporary = WriteTemporary(path_, doc);
        TStamp now;
        StampNow(&now);
        if (now != before) {
            unlink(temporary.c_str());
            if (attempt < kAttempts) continue;
            throw EIniFileException("Unable to write to " + path_ +
                                    ": it keeps being changed by another program");
        }
        const auto replace = [&] {
            if (rename(temporary.c_str(), path_.c_str()) != 0) {
                unlink(temporary.c_str());
                throw EIniFileException("Unable to write to " + path_);
            }
        };
        if (commit)
            commit(replace);
        else
            replace();
        break;
    }
    kept_.reset();
    seen_.reset();
    if (epoch_) epoch_->Changed();
}

void TIniFile::Batch(const std::function<void()>& edits) const {
    Batch(edits, nullptr);
}

void TIniFile::Batch(const std::function<void()>& edits, const TCommitStep& commit) const {
    if (batch_) return edits(); // already inside one: the outer one stores
    Transact(
        [&](TIniDocument& doc) {
            struct TReset {
                TIniDocument*& batch;
                ~TReset() { batch = nullptr; }
            } reset{batch_};
            batch_ = &doc;
            batchChanged_ = false;
            edits();
            // A batch that changed nothing still creates a missing file.
            return batchChanged_ || !doc.exists;
        },
        commit);
}

std::shared_ptr<const TIniDocument> TIniFile::Current() const {
    // Inside a batch: its document, not owned by the pointer.
    if (batch_) return std::shared_ptr<const TIniDocument>(std::shared_ptr<void>(), batch_);
    if (!epoch_) return Look();
    const uint64_t now = epoch_->Now();
    if (now != 0 && seen_ && seenIn_ == now) return seen_;
    seen_ = Look();
    seenIn_ = now;
    return seen_;
}

bool TIniFile::StampNow(TStamp* stamp) const {
    struct stat st {};
    if (::stat(path_.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) {
        *stamp = TStamp{};
        return false;
    }
    *stamp = TStamp{static_cast<uint64_t>(st.st_dev), static_cast<uint64_t>(st.st_ino),
                    static_cast<uint64_t>(st.st_size),
                    int64_t{st.st_mtim.tv_sec} * 1000000000 + st.st_mtim.tv_nsec,
                    int64_t{st.st_ctim.tv_sec} * 1000000000 + st.st_ctim.tv_nsec};
    return true;
}

std::shared_ptr<const TIniDocument> TIniFile::Look(TStamp* looked) const {
    TStamp now;
    // Missing, or no plain file (a folder; a pipe, whose open would wait for
    // a writer): read as empty, and refused as unreadable for writes.
    if (!StampNow(&now)) {
        if (looked) *looked = now;
        kept_.reset();
        return std::make_shared<const TIniDocument>();
    }
    if (looked) *looked = now;
    if (kept_ && now == stamp_) return kept_;
    auto doc = std::make_shared<const TIniDocument>(Load(path_));
    // Only a complete read is kept: one that failed (no descriptor) is not,
    // nor one of a file changed in place within the last two seconds (a
    // same-size rewrite inside a coarse clock tick would keep the stamp). A
    // file replaced whole (a new inode, as every write here makes) is kept.
    const bool replaced = stamp_.ino != 0 && now.ino != stamp_.ino;
    stamp_ = now;
    if (doc->exists && (replaced || ::time(nullptr) - now.ctimeNs / 1000000000 >= 2))
        kept_ = doc;
    else
        kept_.reset();
    return doc;
}

bool TIniFile::Readable() const {
    // Read as it is now (or its kept parse is current): readable.
    if (Current()->exists) return true;
    struct stat st {};
    // Missing (or below something that is no folder) reads as empty.
    return ::stat(path_.c_str(), &st) != 0 && (errno == ENOENT || errno == ENOTDIR);
}

bool TryParseInt64(const std::string& text, int64_t& value) {
    std::string t = Trim(text);
    if (t.empty()) return false;
    errno = 0;
    char* end = nullptr;
    long long v = std::strtoll(t.c_str(), &end, 10);
    if (errno != 0 || end == t.c_str() || *end != '\0') return false;
    value = v;
    return true;
}

std::string TIniFile::ReadString(const std::string& section, const std::string& key,
                                 const std::string& def) const {
    const auto current = Current();
    const Document& doc = *current;
    int index = FindKey(doc, FindSection(doc, section), key);
    if (index < 0) return def;
    return CleanValue(doc.lines[static_cast<size_t>(index)].value);
}

int32_t TIniFile::ReadInteger(const std::string& section, const std::string& key,
                              int32_t def) const {
    int64_t v = 0;
    if (!TryParseInt64(ReadString(section, key, ""), v) || v < INT32_MIN || v > INT32_MAX)
        return def;
    return static_cast<int32_t>(v);
}

int64_t TIniFile::ReadInt64(const std::string& section, const std::string& key, int64_t def) const {
    int64_t v = 0;
    return TryParseInt64(ReadString(section, key, ""), v) ? v : def;
}

bool TIniFile::ReadBool(const std::string& section, const std::string& key, bool def) const {
    return ReadInteger(section, key, def ? 1 : 0) != 0;
}

namespace {

// Line breaks, NULs, a "]" in a section name, a "=" in a key name, or a key
// read as a comment or a section header (";", "[") would change the file's
// structure: another section or key than the one meant, or none. Names are
// looked up as the reader sees them, without surrounding blanks. A value
// longer than a read returns would come back cut.
void CheckWritable(const std::string& section, const std::string& key, const std::string& value,
                   const std::string& path) {
    auto breaksLine = [](const std::string& s) {
        return s.find_first_of(std::string("\r\n\0", 3)) != std::string::npos;
    };
    if (breaksLine(section) || breaksLine(key) || breaksLine(value) ||
        section.find(']') != std::string::npos || key.find('=') != std::string::npos ||
        Trim(section).empty() || Trim(key).empty() || Trim(key)[0] == ';' || Trim(key)[0] == '[' ||
        Trim(value).size() > TIniFile::kMaxValue)
        throw EIniFileException("Unable to write to " + path);
}

// Sets a key, appending it to its section (after the section's last
// non-blank line) or appending a new section when there is none.
// False when the key already holds exactly this line.
bool SetValue(Document& doc, const std::string& section, const std::string& key,
              const std::string& value) {
    int header = FindSection(doc, section);
    int index = FindKey(doc, header, key);
    if (index >= 0) {
        Line& line = doc.lines[static_cast<size_t>(index)];
        std::string text = line.name + "=" + value;
        if (line.text == text) return false;
        line.text = std::move(text);
        line.value = value;
        return true;
    }
    if (header >= 0) {
        size_t end = SectionEnd(doc, static_cast<size_t>(header));
        size_t at = end;
        while (at > static_cast<size_t>(header) + 1 && Trim(doc.lines[at - 1].text).empty())
            --at;
        doc.lines.insert(doc.lines.begin() + static_cast<long>(at), ParseLine(key + "=" + value));
    } else {
        doc.lines.push_back(ParseLine("[" + section + "]"));
        doc.lines.push_back(ParseLine(key + "=" + value));
    }
    doc.sections = TSectionIndex();
    return true;
}

} // namespace

void TIniFile::WriteString(const std::string& section, const std::string& key,
                           const std::string& value) const {
    CheckWritable(section, key, value, path_);
    Mutate([&](Document& doc) { return SetValue(doc, section, key, value) || !doc.exists; });
}

void TIniFile::WriteInteger(const std::string& section, const std::string& key,
                            int32_t value) const {
    WriteString(section, key, std::to_string(value));
}

void TIniFile::WriteInt64(const std::string& section, const std::string& key, int64_t value) const {
    WriteString(section, key, std::to_string(value));
}

void TIniFile::WriteBool(const std::string& section, const std::string& key, bool value) const {
    WriteString(section, key, value ? "1" : "0");
}

bool TIniFile::SectionExists(const std::string& section) const {
    return FindSection(*Current(), section) >= 0;
}

bool TIniFile::ValueExists(const std::string& section, const std::string& key) const {
    const auto current = Current();
    return FindKey(*current, FindSection(*current, section), key) >= 0;
}

std::vector<std::string> TIniFile::ReadSections() const {
    std::vector<std::string> names;
    const auto current = Current();
    for (const auto& line : current->lines)
        if (line.kind == Line::kSection) names.push_back(line.name);
    return LimitNameList(std::move(names));
}

std::vector<std::string> TIniFile::ReadSection(const std::string& section) const {
    const auto current = Current();
    const Document& doc = *current;
    std::vector<std::string> names;
    int header = FindSection(doc, section);
    if (header < 0) return names;
    size_t end = SectionEnd(doc, static_cast<size_t>(header));
    for (size_t i = static_cast<size_t>(header) + 1; i < end; ++i)
        if (doc.lines[i].kind == Line::kEntry) names.push_back(doc.lines[i].name);
    return LimitNameList(std::move(names));
}

void TIniFile::EraseSection(const std::string& section) const {
    Mutate([&](Document& doc) {
        int header = FindSection(doc, section);
        if (header < 0) {
            // Nothing to erase; still report a file that cannot be written.
            if (doc.exists && access(path_.c_str(), W_OK) != 0)
                throw EIniFileException("Unable to write to " + path_);
            return false;
        }
        size_t end = SectionEnd(doc, static_cast<size_t>(header));
        doc.lines.erase(doc.lines.begin() + header, doc.lines.begin() + static_cast<long>(end));
        doc.sections = TSectionIndex();
        return true;
    });
}

void TIniFile::DeleteKey(const std::string& section, const std::string& key) const {
    Mutate([&](Document& doc) {
        int index = FindKey(doc, FindSection(doc, section), key);
        if (index < 0) return false;
        doc.lines.erase(doc.lines.begin() + index);
        doc.sections = TSectionIndex();
        return true;
    });
}

std::vector<std::pair<std::string, std::string>>
TIniFile::ReadSectionValues(const std::string& section) const {
    const auto current = Current();
    const Document& doc = *current;
    std::vector<std::pair<std::string, std::string>> values;
    int header = FindSection(doc, section);
    if (header < 0) return values;
    size_t end = SectionEnd(doc, static_cast<size_t>(header));
    for (size_t i = static_cast<size_t>(header) + 1; i < end; ++i)
        if (doc.lines[i].kind == Line::kEntry)
            values.emplace_back(doc.lines[i].name, CleanValue(doc.lines[i].value));
    return values;
}

} // namespace common
