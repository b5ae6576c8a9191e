// Language texts: every text the operator sees is looked up by key in the
// current language file, with its built-in English text as the fallback.
#pragma once

#include "common/IniFile.h"
#include "core/LanguageKeys.h"

#include <initializer_list>
#include <optional>
#include <string>
#include <vector>

namespace core {

class TLanguage {
  public:
    // configDir: the folder of config.ini and the language files. The
    // current file name is read at once (see ReloadFileName). With `epoch`,
    // the texts of one callback share one look at the file.
    explicit TLanguage(std::string configDir, common::TReadEpoch* epoch = nullptr);

    // Re-reads LANGFILE of [Setup] in config.ini ("english.lng" when
    // missing); done when the window texts are (re)loaded.
    void ReloadFileName();
    const std::string& FileName() const { return fileName_; }
    // The language file's full path; empty when the name is empty.
    std::string FilePath() const;

    // Reads the language file as it is now (within one loop callback: as
    // the callback first read it): a missing or unreadable
    // file, or a missing key, gives `def`; a key present with an empty value
    // gives the empty text.
    std::string Text(const std::string& key, const std::string& def) const;
    std::string Text(const TLangKey& key) const { return Text(key.Key, key.Default); }

    static constexpr const char* kSection = "LANGFILE";

  private:
    std::string configDir_;
    std::string fileName_;
    common::TReadEpoch* epoch_ = nullptr;
    std::optional<common::TIniFile> file_; // none while the name is empty
};

// Fills the "%s" (or "%S") placeholders of a language text in order with
// `args`; "%%" gives "%". A text from a file may hold any placeholder count:
// missing arguments give the empty text, extra ones are ignored, and other
// "%" sequences stand as written.
std::string FormatText(const std::string& pattern, std::initializer_list<std::string> args);

// Names (without folder) of the plain "*.lng" files in `dir`, letter case of
// the extension ignored, sorted by name; empty when the folder cannot be read.
std::vector<std::string> ListLanguageFiles(const std::string& dir);

} // namespace core
