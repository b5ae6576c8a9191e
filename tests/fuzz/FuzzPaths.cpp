// The engine's path rules: the directory rules and BuildFilePath over any
// current directory, argument and home, and the control-byte test.
#include "FuzzInput.h"
#include "ftp/FtpPaths.h"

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
        // An argument's colon never survives past a drive mark.
        if (clean && argument.find(':') != std::string::npos &&
            current.find(':', 2) == std::string::npos && home.find(':', 2) == std::string::npos &&
            path.find(':', 2) != std::string::npos)
            std::abort();
    } catch (const ftp::EFtpServerException&) {
    }
    return 0;
}
