/*
 * Language lookups. TLanguage takes the language file name from config.ini through TSettings,
 * keeps an optional TIniFile on that file, and answers Text by key with a fallback default. The
 * constructor calls ReloadFileName, so the file is set up before any lookup; after config.ini
 * changes, ReloadFileName must run again for Text to use the new file. FormatText fills
 * placeholders in the texts, and ListLanguageFiles lists the files a user can choose.
 */
#include "core/Language.h"

#include "common/IniFile.h"
#include "common/TextUtil.h"
#include "core/Settings.h"

#include <algorithm>
#include <filesystem>
#include <system_error>

namespace core {

namespace fs = std::filesystem;

// configDir_ and epoch_ are both set before the body runs ReloadFileName, which needs them.
TLanguage::TLanguage(std::string configDir, common::TReadEpoch* epoch)
    : configDir_(std::move(configDir)), epoch_(epoch) {
    ReloadFileName();
}

void TLanguage::ReloadFileName() {
    // A new TSettings each time, so config.ini is read as it is now.
    fileName_ = TSettings(configDir_).LangFile();
    // Reset first, so an empty name leaves no file open and every Text call returns its default.
    file_.reset();
    if (!fileName_.empty()) file_.emplace(FilePath(), epoch_);
}

// An empty name gives an empty path instead of configDir_ + "/".
std::string TLanguage::FilePath() const {
    return fileName_.empty() ? std::string() : configDir_ + "/" + fileName_;
}

std::string TLanguage::Text(const std::string& key, const std::string& def) const {
    // Anything but a plain file reads as missing.
    return file_ ? file_->ReadString(kSection, key, def) : def;
}

// Walks the pattern once and copies ordinary characters. Example: "%S: File Rename: %s" with
// {"ann", "a.txt"} gives "ann: File Rename: a.txt". With only {"ann"}, the second placeholder
// becomes empty text. "%d" is copied as it stands, and a lone "%" at the very end is copied too,
// because it has no following character.
std::string FormatText(const std::string& pattern, std::initializer_list<std::string> args) {
    std::string out;
    auto next = args.begin();
    for (size_t i = 0; i < pattern.size(); ++i) {
        const char c = pattern[i];
        if (c == '%' && i + 1 < pattern.size()) {
            const char conversion = pattern[i + 1];
            if (conversion == 's' || conversion == 'S') {
                // Uses the next argument only while one remains; the placeholder is dropped either
                // way.
                if (next != args.end()) out += *next++;
                // Skips the conversion letter so it is not copied.
                ++i;
                continue;
            }
            // "%%" gives one "%" and uses no argument.
            if (conversion == '%') {
                out += '%';
                ++i;
                continue;
            }
        }
        out += c;
    }
    return out;
}

std::vector<std::string> ListLanguageFiles(const std::string& dir) {
    std::vector<std::string> names;
    std::error_code ec;
    // The error_code iterator never throws. An unreadable folder sets ec at construction, so the
    // loop does not run and the list is empty; an error while stepping ends the loop and keeps the
    // names found so far.
    for (fs::directory_iterator it(dir, ec), end; !ec && it != end; it.increment(ec)) {
        const std::string name = it->path().filename().string();
        // Names shorter than four characters cannot end in ".lng". The last four characters are
        // compared with letter case ignored, so "FR.LNG" is accepted.
        if (name.size() < 4 || !common::SameText(name.substr(name.size() - 4), ".lng")) continue;
        // Plain files only (links to them included): no folders, devices or pipes.
        std::error_code typeError;
        // is_regular_file follows links, so a link to a plain file counts; an error while checking
        // counts as not a plain file.
        if (!it->is_regular_file(typeError)) continue;
        names.push_back(name);
    }
    // std::sort compares bytes, so capitals sort before small letters ("Zh.lng" before "de.lng").
    std::sort(names.begin(), names.end());
    return names;
}

} // namespace core
