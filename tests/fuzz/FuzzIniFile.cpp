// The INI reader on any file content, and a write into it: whatever the
// file held, a value written is read back as written, or refused.
#include "FuzzInput.h"
#include "common/IniFile.h"

#include <cstdlib>
#include <fstream>
#include <stdlib.h>
#include <unistd.h>

namespace {

// One scratch file for the process, removed at exit.
struct ScratchFile {
    ScratchFile() {
        char tmpl[] = "/tmp/brevant-fuzz-ini-XXXXXX";
        const int fd = mkstemp(tmpl);
        if (fd >= 0) close(fd);
        path = tmpl;
    }
    ~ScratchFile() { unlink(path.c_str()); }
    std::string path;
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static ScratchFile scratch;
    const auto parts = fuzz::Parts(data, size, 4);
    std::ofstream(scratch.path, std::ios::binary | std::ios::trunc) << parts[0];
    common::TIniFile ini(scratch.path);
    for (const auto& section : ini.ReadSections())
        for (const auto& key : ini.ReadSection(section))
            ini.ReadString(section, key, "");
    ini.ReadInteger(parts[1], parts[2], 7);
    ini.ReadInt64(parts[1], parts[2], 7);
    try {
        ini.WriteString(parts[1], parts[2], parts[3]);
    } catch (const common::EIniFileException&) {
        return 0; // refused: names or a value that would change the file's shape
    }
    // Read back as the reader gives values: blanks (control bytes among
    // them) and one pair of quotes dropped, at most 2047 characters. Only
    // plain values are compared.
    const std::string& value = parts[3];
    bool plain = value.size() < 2047;
    for (unsigned char c : value)
        if (c <= ' ' || c == '"' || c == '\'') plain = false;
    if (plain && ini.ReadString(parts[1], parts[2], "\x01missing") != value) std::abort();
    return 0;
}
