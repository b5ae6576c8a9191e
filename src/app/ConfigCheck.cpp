/*
 * Checks config.ini and users.ini as their readers see them and collects every problem instead of
 * stopping at the first. Each file is read whole, split into lines by ScanIni, then into sections
 * by SplitSections, which keeps the first of equal section names. Each kept section is matched
 * against its rules, config.ini's from the key table and users.ini's from the account rules, by
 * TFileCheck::CheckSection, which checks each key, drops repeats and checks numbered lists as one
 * run. Each problem carries the file, a line number (0 for the file as a whole) and a text, and
 * RunCheckConfig prints them and turns them into the exit code.
 */
#include "app/ConfigCheck.h"

#include "access/AccessEntry.h"
#include "access/AccountForm.h"
#include "access/AccountKeys.h"
#include "access/AccountStore.h"
#include "access/IpAccessList.h"
#include "access/PasswordDigest.h"
#include "app/IniScan.h"
#include "app/ValueCheck.h"
#include "common/TextUtil.h"
#include "core/ConfigKeys.h"

#include <cerrno>
#include <cstring>
#include <fstream>
#include <map>
#include <optional>
#include <ostream>
#include <sstream>

namespace app {

namespace {

using core::TKeyInfo;

// A section whose keys are numbered ("IP0", "IP1", ...; "Dir0", ...): read
// from 0 up to the first empty or missing value. Dir0 counts even when empty.
struct TListRules {
    const char* Prefix;
    TKeyInfo Item;
    // True for Dir: an empty Dir0 still belongs to the run, so Dir1 after it is read. False for
    // the IP lists, which end at an empty IP0.
    bool FirstAlwaysRead;
};

// What may stand in one kind of section.
struct TSectionRules {
    std::vector<TKeyInfo> Keys;
    // Set for sections with numbered keys; a name that fits no known key is then tried as a list
    // item.
    std::optional<TListRules> List;
    // Keys that are client addresses, each holding a value of this kind.
    std::optional<TKeyInfo> AddressKeys;
};

// config.ini's sections. A new section of the file is added here.
std::map<std::string, TSectionRules> ConfigSections() {
    // Sections are keyed by upper-case name, so a header matches its rules in any letter case.
    std::map<std::string, TSectionRules> sections;
    for (const TKeyInfo& key : core::cfg::ConfigKeyTable())
        sections[common::UpperCase(key.Section)].Keys.push_back(key);
    // The IP lists of the deny and allow sections hold address patterns and end at the first empty
    // IP value, IP0 included.
    const TKeyInfo pattern{"", "IP", core::TValueKind::IpPattern, 0, 0, ""};
    for (const char* list : {access_control::kIpDenySection, access_control::kIpAllowSection})
        sections[common::UpperCase(list)].List = TListRules{"IP", pattern, false};
    // ADDRESS=EXPIRY (seconds since the epoch; 0: for good).
    sections[common::UpperCase(access_control::kIpBanSection)].AddressKeys =
        TKeyInfo{"", "expiry", core::TValueKind::Integer, 0, core::kNoLimit64, "0"};
    return sections;
}

// Every account section gets the same rules: the fixed account keys plus the Dir list, whose Dir0
// is read even when empty.
TSectionRules AccountRules() {
    TSectionRules rules;
    rules.Keys.assign(std::begin(access_control::keys::kAccountKeys),
                      std::end(access_control::keys::kAccountKeys));
    const TKeyInfo entry{"", access_control::keys::DirPrefix, core::TValueKind::AccessEntry, 0, 0,
                         ""};
    rules.List = TListRules{access_control::keys::DirPrefix, entry, true};
    return rules;
}

// The number of a list key as the readers spell it ("IP12"; not "IP012").
std::optional<size_t> ListIndex(const std::string& name, const char* prefix) {
    // Example: "IP12" gives 12, while "IP", "IP012", "IPx" and numbers of more than six digits
    // give nothing. So stoul never overflows, and two spellings can name the same index only by
    // letter case, which CheckSection already reports as a repeat.
    const std::string p = prefix;
    if (name.size() <= p.size() || !common::StartsWithText(name, p)) return std::nullopt;
    const std::string digits = name.substr(p.size());
    if (digits.size() > 6 || (digits.size() > 1 && digits[0] == '0') ||
        digits.find_first_not_of("0123456789") != std::string::npos)
        return std::nullopt;
    return std::stoul(digits);
}

// Holds one file's path and the shared problem list, so every report from its methods names this
// file.
class TFileCheck {
  public:
    TFileCheck(std::string path, std::string configDir, std::vector<TConfigProblem>& problems)
        : path_(std::move(path)), configDir_(std::move(configDir)), problems_(problems) {}

    // The file's lines; nothing (reported) when it cannot be read.
    std::optional<std::vector<TIniLine>> Read(const std::string& whenMissing) {
        std::ifstream in(path_, std::ios::binary);
        if (!in) {
            Report(0, errno == ENOENT ? "missing: " + whenMissing
                                      : std::string("cannot be read: ") + std::strerror(errno));
            return std::nullopt;
        }
        std::stringstream content;
        content << in.rdbuf();
        return ScanIni(content.str());
    }

    void Report(int line, const std::string& text) { problems_.push_back({path_, line, text}); }

    // One section's entries (the lines after its header up to the next one).
    void CheckSection(const std::string& title, const TSectionRules& rules,
                      const std::vector<const TIniLine*>& entries);

  private:
    void CheckKey(const std::string& title, const TSectionRules& rules, const TIniLine& line,
                  std::map<size_t, const TIniLine*>& list);
    void CheckList(const std::string& title, const TListRules& list,
                   const std::map<size_t, const TIniLine*>& items);

    std::string path_;
    std::string configDir_;
    std::vector<TConfigProblem>& problems_;
};

void TFileCheck::CheckSection(const std::string& title, const TSectionRules& rules,
                              const std::vector<const TIniLine*>& entries) {
    // Names are compared in upper case, so "port" after "Port" is a repeat. Only the first line is
    // checked; later ones are only reported.
    std::map<std::string, int> seen;
    std::map<size_t, const TIniLine*> list;
    for (const TIniLine* line : entries) {
        const auto [first, added] = seen.emplace(common::UpperCase(line->Name), line->Number);
        if (!added) {
            Report(line->Number, title + " " + line->Name + " set again (first at line " +
                                     std::to_string(first->second) + "): this value is ignored");
            continue;
        }
        // A cut line is still checked, using the value as read.
        if (line->Cut)
            Report(line->Number,
                   title + " " + line->Name + " is longer than 2047 characters: it is read cut");
        CheckKey(title, rules, *line, list);
    }
    // The list is checked after every line is seen, because whether an item is in the run depends
    // on which indexes exist.
    if (rules.List) CheckList(title, *rules.List, list);
}

void TFileCheck::CheckKey(const std::string& title, const TSectionRules& rules,
                          const TIniLine& line, std::map<size_t, const TIniLine*>& list) {
    // A known key wins over the list and address forms: its value is checked by its kind, and
    // nothing else is tried.
    for (const TKeyInfo& key : rules.Keys) {
        if (!common::SameText(key.Name, line.Name)) continue;
        const std::string problem = ValueProblem(key, line.Value, configDir_);
        if (!problem.empty()) Report(line.Number, title + " " + key.Name + ": " + problem);
        return;
    }
    // Repeats were already dropped by CheckSection, so each index is stored only once.
    if (rules.List)
        if (const auto index = ListIndex(line.Name, rules.List->Prefix)) {
            list[*index] = &line;
            return;
        }
    // In the ban section, every other name must be an address and its value must parse as a ban.
    // ParseBans gets just this pair, so an empty result means the value was refused.
    if (rules.AddressKeys) {
        if (access_control::CanonicalAddress(line.Name).empty()) {
            Report(line.Number, title + " " + line.Name + " is no IPv4 or IPv6 address");
        } else if (access_control::ParseBans({{line.Name, line.Value}}).empty()) {
            Report(line.Number, title + " " + line.Name + ": \"" + line.Value +
                                    "\" is not an expiry (seconds since the epoch, 0 for good, "
                                    "optionally followed by \"operator\")");
        }
        return;
    }
    // Reached only when no rule claims the name.
    Report(line.Number, title + ": unknown key " + line.Name);
}

void TFileCheck::CheckList(const std::string& title, const TListRules& list,
                           const std::map<size_t, const TIniLine*>& items) {
    // The run the readers see: 0, 1, 2, ... while the value is not empty.
    size_t next = 0;
    // Example for an IP list: IP0=a, IP1 empty, IP2=b. IP0 moves the run to 1; IP1 is at 1 but
    // empty, so the run ends there without a report; IP2 is reported as ignored because the list
    // ends at IP1. For Dir, an empty Dir0 still moves the run to 1.
    for (const auto& [index, line] : items) {
        const bool inRun =
            index == next && (!line->Value.empty() || (index == 0 && list.FirstAlwaysRead));
        if (!inRun) {
            // Empty values beyond the run are not reported, because they change nothing for the
            // readers.
            if (!line->Value.empty())
                Report(line->Number, title + " " + line->Name + " is ignored: the list ends at " +
                                         list.Prefix + std::to_string(next) +
                                         ", which is missing or empty");
            continue;
        }
        ++next;
        // An empty item can be in the run only as Dir0, and it has no value to check.
        if (line->Value.empty()) continue;
        const std::string problem = ValueProblem(list.Item, line->Value, configDir_);
        if (!problem.empty()) Report(line->Number, title + " " + line->Name + ": " + problem);
    }
}

// The lines of each section in file order; the first of equal names (letter
// case ignored) is the one the readers use, the others are reported.
struct TSection {
    const TIniLine* Header;
    std::vector<const TIniLine*> Entries;
};

std::vector<TSection> SplitSections(TFileCheck& check, const std::vector<TIniLine>& lines) {
    std::vector<TSection> sections;
    std::map<std::string, int> seen;
    bool inSection = false; // the lines belong to sections.back()
    for (const TIniLine& line : lines) {
        // A malformed line is reported and otherwise skipped; it does not end the current section.
        if (line.Kind == TIniLine::Malformed)
            check.Report(line.Number,
                         "neither a [section], a key=value line nor a ; comment: ignored");
        // A repeated header sets inSection to false, so its entries up to the next header are
        // dropped unreported; only the header itself is reported.
        if (line.Kind == TIniLine::Section) {
            const auto [first, added] = seen.emplace(common::UpperCase(line.Name), line.Number);
            inSection = added;
            if (added)
                sections.push_back({&line, {}});
            else
                check.Report(line.Number, "[" + line.Name + "] appears again (first at line " +
                                              std::to_string(first->second) +
                                              "): this section is ignored");
        } else if (line.Kind == TIniLine::Entry) {
            if (inSection)
                sections.back().Entries.push_back(&line);
            else if (seen.empty())
                check.Report(line.Number, line.Name + " stands before any [section]: ignored");
        }
    }
    return sections;
}

void CheckConfigIni(const std::string& configDir, std::vector<TConfigProblem>& problems) {
    // The text passed to Read says what a missing file means for the server.
    TFileCheck check(configDir + "/" + core::cfg::kFileName, configDir, problems);
    const auto lines = check.Read("Port is not set, so the server cannot start");
    if (!lines) return;
    const auto rules = ConfigSections();
    // Port is looked for only among the lines of the first [Setup] section, whatever its value,
    // because a repeated [Setup] was dropped by SplitSections.
    bool port = false;
    for (const TSection& section : SplitSections(check, *lines)) {
        const std::string title = "[" + section.Header->Name + "]";
        const auto it = rules.find(common::UpperCase(section.Header->Name));
        // An unknown section is reported once, and its keys are not checked.
        if (it == rules.end()) {
            check.Report(section.Header->Number, "unknown section " + title);
            continue;
        }
        check.CheckSection(title, it->second, section.Entries);
        if (common::SameText(section.Header->Name, core::cfg::kSetup))
            for (const TIniLine* line : section.Entries)
                port = port || common::SameText(line->Name, core::cfg::kPort);
    }
    // Also reported when [Setup] is absent altogether. An unreadable file returned earlier with
    // its own message.
    if (!port) check.Report(0, "[Setup] has no Port: the server cannot start");
}

void CheckAccount(TFileCheck& check, const TSectionRules& rules, const TSection& section) {
    const std::string& login = section.Header->Name;
    const std::string title = "[" + login + "]";
    // A bad login name does not stop the checks; the section's keys are still checked.
    if (const std::string problem = access_control::LoginNameProblem(login); !problem.empty())
        check.Report(section.Header->Number, title + ": " + problem + ": no client can log in");
    check.CheckSection(title, rules, section.Entries);
    // Looks at every entry of the kept section, repeats included, with letter case ignored.
    auto has = [&](const char* key) {
        for (const TIniLine* line : section.Entries)
            if (common::SameText(line->Name, key)) return true;
        return false;
    };
    if (!has(access_control::keys::HomePath))
        check.Report(section.Header->Number, title + " has no HomePath: every login is refused");
    // The anonymous account takes any password, so it needs no Password key.
    if (!has(access_control::keys::Password) && !access_control::IsAnonymousLogin(login))
        check.Report(section.Header->Number,
                     title + " has no Password: no password matches, nobody can log in");
}

void CheckUsersIni(const std::string& configDir, std::vector<TConfigProblem>& problems) {
    TFileCheck check(access_control::UsersIniPath(configDir), configDir, problems);
    const auto lines = check.Read("no account can log in");
    if (!lines) return;
    const TSectionRules rules = AccountRules();
    for (const TSection& section : SplitSections(check, *lines))
        CheckAccount(check, rules, section);
}

} // namespace

// Checks config.ini first, then users.ini; a problem in one never stops the check of the other.
std::vector<TConfigProblem> CheckConfiguration(const std::string& configDir) {
    std::vector<TConfigProblem> problems;
    CheckConfigIni(configDir, problems);
    CheckUsersIni(configDir, problems);
    return problems;
}

int RunCheckConfig(const std::string& configDir, std::ostream& out) {
    const auto problems = CheckConfiguration(configDir);
    for (const auto& p : problems) {
        std::string text =
            p.File + (p.Line > 0 ? ":" + std::to_string(p.Line) : "") + ": " + p.Text;
        for (char& c : text)
            if (common::IsControlByte(c)) c = '?';
        out << text << "\n";
    }
    if (problems.empty())
        out << "No problems in " << configDir << "/config.ini and users.ini." << std::endl;
    else
        out << problems.size() << (problems.size() == 1 ? " problem" : " problems") << " found."
            << std::endl;
    // Returns 0 only when no problem was found, so a script can test the result.
    return problems.empty() ? 0 : 1;
}

} // namespace app
