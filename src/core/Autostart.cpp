#include "core/Autostart.h"

#include "common/IniFile.h"
#include "common/TextUtil.h"
#include "core/Version.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <system_error>

namespace core {

namespace fs = std::filesystem;

namespace {

constexpr const char* kDesktopSection = "Desktop Entry";

// The path as one quoted argument of an Exec line: inside the quotes '"',
// '`', '$' and '\' take a backslash, then every backslash is doubled again
// because the desktop file's own string escaping applies on top; '%' is
// doubled because it starts a field code.
std::string ExecArgument(const std::string& path) {
    std::string quoted;
    for (char c : path) {
        if (c == '"' || c == '`' || c == '$' || c == '\\') quoted += '\\';
        quoted += c;
    }
    std::string out = "\"";
    for (char c : quoted) {
        if (c == '\\')
            out += "\\\\";
        else if (c == '%')
            out += "%%";
        else
            out += c;
    }
    return out + "\"";
}

} // namespace

TAutostart::TAutostart(std::string autostartDir, std::string executablePath,
                       std::vector<std::string> arguments)
    : folder_(std::move(autostartDir)), entryPath_(folder_ + "/" + kEntryName),
      executable_(std::move(executablePath)), arguments_(std::move(arguments)) {}

std::string TAutostart::DefaultFolder() {
    if (const char* xdg = std::getenv("XDG_CONFIG_HOME"); xdg && *xdg)
        return std::string(xdg) + "/autostart";
    if (const char* home = std::getenv("HOME"); home && *home)
        return std::string(home) + "/.config/autostart";
    return "";
}

std::string TAutostart::CurrentExecutable() {
    std::error_code ec;
    fs::path exe = fs::read_symlink("/proc/self/exe", ec);
    return ec ? std::string() : exe.string();
}

bool TAutostart::IsEnabled() const {
    if (folder_.empty()) return false;
    common::TIniFile entry(entryPath_);
    if (common::SameText(entry.ReadString(kDesktopSection, "Hidden", "false"), "true"))
        return false;
    return !entry.ReadString(kDesktopSection, "Exec", "").empty();
}

bool TAutostart::Enable() const {
    // A line break would end the Exec line early and start a new key.
    if (folder_.empty() || executable_.empty() ||
        executable_.find_first_of("\r\n") != std::string::npos)
        return false;
    std::string exec = ExecArgument(executable_);
    for (const std::string& argument : arguments_) {
        if (argument.find_first_of("\r\n") != std::string::npos) return false;
        exec += " " + ExecArgument(argument);
    }
    std::error_code ec;
    fs::create_directories(folder_, ec);
    if (ec) return false;

    const std::string content = std::string("[Desktop Entry]\n"
                                            "Type=Application\n"
                                            "Name=") +
                                kProductName + "\nExec=" + exec +
                                "\nTerminal=false\nX-GNOME-Autostart-enabled=true\n";
    // Written beside the entry and renamed over it, so a reader never sees
    // half an entry.
    const std::string temp = entryPath_ + ".tmp";
    {
        std::ofstream out(temp, std::ios::binary | std::ios::trunc);
        if (!out) return false;
        out << content;
        out.flush();
        if (!out) {
            out.close();
            std::remove(temp.c_str());
            return false;
        }
    }
    if (std::rename(temp.c_str(), entryPath_.c_str()) != 0) {
        std::remove(temp.c_str());
        return false;
    }
    return true;
}

bool TAutostart::Disable() const {
    if (folder_.empty()) return true;
    std::error_code ec;
    fs::remove(entryPath_, ec);
    return !ec;
}

} // namespace core
