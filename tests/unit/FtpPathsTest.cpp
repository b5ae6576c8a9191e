/*
 * Table-driven checks of the path helpers. ApplyDirectoryRules resolves a CWD argument against the
 * current directory, BuildFilePath resolves a file name against the current directory and the
 * client's home, HasControlBytes flags control bytes, and CheckPathLimits enforces name and path
 * lengths. Each table row expects either an exact result string or an exact EFtpServerException
 * message. The refusal loops catch only that exception type, so any other throw fails the test.
 */
#include "ftp/FtpPaths.h"

#include <gtest/gtest.h>

using namespace ftp;

namespace {

struct DirCase {
    const char* current;
    const char* argument;
    const char* result; // nullptr when refused
    // Exact what() text expected when result is null; unused when the argument is accepted.
    const char* refusal;
};

// The rows show these rules. Accepted results always end in a backslash, and ".." at a drive root
// stays there. "", "." and the bare current drive keep the current directory, while another bare
// drive goes to its root. A separator before a drive letter is dropped, and "." or ".." as one
// part of a longer path is refused.
TEST(DirectoryRules, TableOfArgumentsAndResults) {
    const DirCase cases[] = {
        {"C:\\FTP\\", "pub\\files", "C:\\FTP\\pub\\files\\", nullptr},
        {"C:\\FTP\\", "pub\\files\\", "C:\\FTP\\pub\\files\\", nullptr},
        {"C:\\FTP\\", "\\", "C:\\", nullptr},
        {"C:\\", "..", "C:\\", nullptr},
        {"C:\\FTP\\pub\\", "..", "C:\\FTP\\", nullptr},
        {"C:\\FTP\\pub\\", ".", "C:\\FTP\\pub\\", nullptr},
        {"C:\\FTP\\pub\\", "", "C:\\FTP\\pub\\", nullptr},
        {"C:\\FTP\\pub\\", "C:\\FTP\\pub\\", "C:\\FTP\\pub\\", nullptr},
        {"C:\\FTP\\", "\\D:\\x", "D:\\x\\", nullptr}, // "/D:/x" from a client
        {"C:\\FTP\\", "D:\\x", "D:\\x\\", nullptr},
        {"C:\\FTP\\", "D:", "D:\\", nullptr},
        {"C:\\FTP\\", "C:", "C:\\FTP\\", nullptr},
        {"C:\\FTP\\", "\\abs\\dir", "C:\\abs\\dir\\", nullptr},
        // Only a letter, a colon and a separator (or the end) make a drive;
        // any other colon is part of a name.
        {"C:\\FTP\\", "D:x", "C:\\FTP\\D:x\\", nullptr},
        {"C:\\FTP\\", "x\\a:b", "C:\\FTP\\x\\a:b\\", nullptr},
        {"C:\\FTP\\", "12:30", "C:\\FTP\\12:30\\", nullptr},
        {"C:\\FTP\\", "\\:\\x", "C:\\:\\x\\", nullptr},
        {"C:\\FTP\\", "1:\\x", "C:\\FTP\\1:\\x\\", nullptr},
        {"C:\\FTP\\", "\\a:b", "C:\\a:b\\", nullptr},
        {"C:\\FTP\\", "trail ", "C:\\FTP\\trail \\", nullptr},
        {"C:\\FTP\\", "..\\x", nullptr, "Cannot accept relative path using dot notation"},
        {"C:\\FTP\\", ".\\x", nullptr, "Cannot accept relative path using dot notation"},
        {"C:\\FTP\\", "\\a\\..\\b", nullptr, "Cannot accept relative path using dot notation"},
        {"C:\\FTP\\", "\\\\server\\share", nullptr, "Cannot accept UNC path"},
    };
    for (const auto& c : cases) {
        // Labels any failure with the two inputs, since the table rows carry no names.
        SCOPED_TRACE(std::string(c.current) + " + " + c.argument);
        if (c.result) {
            EXPECT_EQ(ApplyDirectoryRules(c.current, c.argument), c.result);
        } else {
            try {
                ApplyDirectoryRules(c.current, c.argument);
                // Reached only when the call returned instead of throwing.
                ADD_FAILURE() << "accepted";
            } catch (const EFtpServerException& e) {
                EXPECT_STREQ(e.what(), c.refusal);
            }
        }
    }
}

// The rows show that forward slashes become backslashes, a leading slash resolves under home, and
// a bare name resolves under dir. A bare other drive is refused because no current directory is
// known for it.
TEST(BuildFilePath, TableOfNamesAndResults) {
    const char* home = "C:\\FTP\\";
    const char* dir = "C:\\FTP\\pub\\";
    struct Case {
        const char* name;
        const char* result;
        const char* refusal;
    } cases[] = {
        // A leading slash starts at the client's root, not the current directory.
        {"/a.txt", "C:\\FTP\\a.txt", nullptr},
        {"/", "C:\\FTP\\", nullptr},
        {"sub/a.txt", "C:\\FTP\\pub\\sub\\a.txt", nullptr},
        {"a.txt", "C:\\FTP\\pub\\a.txt", nullptr},
        {"", "C:\\FTP\\pub\\", nullptr},
        {"E:", nullptr, "No current dir for 'E:'"},
        // A colon is part of a name unless a letter and a colon start the
        // path before a separator (or alone).
        {"E:a.txt", "C:\\FTP\\pub\\E:a.txt", nullptr},
        {"12:30 notes.txt", "C:\\FTP\\pub\\12:30 notes.txt", nullptr},
        {"backup-2024-01-31T10:00:00.tar", "C:\\FTP\\pub\\backup-2024-01-31T10:00:00.tar", nullptr},
        {"up/a:b", "C:\\FTP\\pub\\up\\a:b", nullptr},
        {"up/y:", "C:\\FTP\\pub\\up\\y:", nullptr},
        {"/:x/FTP", "C:\\FTP\\:x\\FTP", nullptr},
        {"1:x", "C:\\FTP\\pub\\1:x", nullptr},
        {"C:/etc:x", "C:\\etc:x", nullptr},
        {"E:\\x\\a.txt", "E:\\x\\a.txt", nullptr},
        {"/E:/x/a.txt", "E:\\x\\a.txt", nullptr},
        {"C:b.txt", "C:\\FTP\\pub\\C:b.txt", nullptr},
        {"\\\\srv\\share\\f", nullptr, "Cannot accept UNC path"},
        {"//srv/share/f", nullptr, "Cannot accept UNC path"},
        {"/C:/etc/hostname", "C:\\etc\\hostname", nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.result) {
            // Argument order is current directory, then name, then home.
            EXPECT_EQ(BuildFilePath(dir, c.name, home), c.result);
        } else {
            try {
                BuildFilePath(dir, c.name, home);
                ADD_FAILURE() << "accepted";
            } catch (const EFtpServerException& e) {
                EXPECT_STREQ(e.what(), c.refusal);
            }
        }
    }
}

TEST(HasControlBytes, EveryByteBelowBlankAndDeleteButNothingElse) {
    for (int c = 0; c < 256; ++c) {
        const std::string text = std::string("a") + static_cast<char>(c) + "b";
        // Expected true only for 0x00 to 0x1F and 0x7F; bytes from 0x80 up count as ordinary,
        // which the UTF-8 text below relies on.
        EXPECT_EQ(HasControlBytes(text), c < 0x20 || c == 0x7F) << c;
    }
    EXPECT_FALSE(HasControlBytes("na\xC3\xAFve caf\xC3\xA9 ~ # { } : \\"));
}

TEST(CheckPathLimits, NamesUpTo255BytesAndPathsUpTo4095) {
    auto refusal = [](const std::string& path) -> std::string {
        try {
            CheckPathLimits(path);
            return "";
        } catch (const EFtpServerException& e) {
            return e.what();
        }
    };
    // A 255-byte component is accepted, while one byte more is refused even though the whole path
    // is short.
    const std::string name(255, 'n');
    EXPECT_EQ(refusal("C:\\home\\" + name), "");
    EXPECT_EQ(refusal("C:\\home\\" + name + "n\\x"), "File name too long");
    // Local "/home/nnn.../nnn..." of 4,095 bytes fits with its NUL; one more does not.
    std::string path = "C:\\home";
    // size() - 2 measures the local form, which lacks the two-byte "C:", so "C:\home" counts as 5.
    // Each loop step adds 256 bytes, and the loop stops after 15 steps at 5 + 15 * 256 = 3845. One
    // more separator and 4095 - 3845 - 1 = 249 x's then make exactly 4095.
    while (path.size() - 2 + 1 + name.size() < 4095)
        path += "\\" + name;
    path += "\\" + std::string(4095 - (path.size() - 2) - 1, 'x');
    ASSERT_EQ(path.size() - 2, 4095u);
    EXPECT_EQ(refusal(path), "");
    EXPECT_EQ(refusal(path + "x"), "Path too long");
}

} // namespace
