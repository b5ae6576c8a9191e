// The engine's path rules: the directory rules and BuildFilePath over any
// current directory, argument and home, and the control-byte test.
#include "FuzzInput.h"
#include "ftp/FtpPaths.h"

#include <cctype>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const auto parts = fuzz::Parts(data, size, 3);
    const std::string& current = parts[0];
    const std::string& argument = parts[1];
    const std::string& home = parts[2];
    const bool clean = !ftp::HasControlBytes(argument);
    try {
        const std::string dir = ftp::ApplyDirectoryRules(current, argument);
        // A directory the rules accept always ends with a backslash.
        if (dir != current && (dir.empty() || dir.back() != '\\')) std::abort();
    } catch (const ftp::EFtpServerException&) {
    }
    try {
        const std::string path = ftp::BuildFilePath(current, argument, home);
        // A relative name (no drive, no leading separator) is the directory
        // followed by the name, colons and all: nothing is cut or moved.
        const std::string n = ftp::SlashToBackslash(argument);
        const bool drive = n.size() >= 2 && std::isalpha(static_cast<unsigned char>(n[0])) &&
                           n[1] == ':' && (n.size() == 2 || n[2] == '\\');
        if (clean && !n.empty() && n[0] != '\\' && !drive && path != current + n) std::abort();
    } catch (const ftp::EFtpServerException&) {
    }
    return 0;
}
