// The start-with-the-system entry: an XDG autostart desktop entry that starts
// this executable at log-on. Present, not hidden and with a non-empty Exec
// line means the setting is on.
#pragma once

#include <string>
#include <vector>

namespace core {

class TAutostart {
  public:
    // autostartDir: usually DefaultFolder(); tests pass a temporary folder.
    // executablePath: the full path written into the entry; arguments: what
    // follows it, so the program starts at log-on exactly as it was started
    // (its configuration folder, its switches).
    TAutostart(std::string autostartDir, std::string executablePath,
               std::vector<std::string> arguments = {});

    // $XDG_CONFIG_HOME/autostart, else $HOME/.config/autostart; empty when
    // neither variable is set.
    static std::string DefaultFolder();
    // The running program's full path (/proc/self/exe); empty if unknown.
    static std::string CurrentExecutable();

    const std::string& EntryPath() const { return entryPath_; }

    bool IsEnabled() const;
    // Writes the entry (creating the folder); false when it cannot be written.
    bool Enable() const;
    // Removes the entry; false when it exists and cannot be removed.
    bool Disable() const;

    static constexpr const char* kEntryName = "brevant-ftp-server.desktop";

  private:
    std::string folder_;
    std::string entryPath_;
    std::string executable_;
    std::vector<std::string> arguments_;
};

} // namespace core
