#include "ftp/FtpPaths.h"

#include <gtest/gtest.h>

using namespace ftp;

namespace {

struct DirCase {
    const char* current;
    const char* argument;
    const char* result; // nullptr when refused
    const char* refusal;
};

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
        {"C:\\FTP\\", "D:x", nullptr, "Cannot accept path not relative to current directory"},
        {"C:\\FTP\\", "..\\x", nullptr, "Cannot accept relative path using dot notation"},
        {"C:\\FTP\\", ".\\x", nullptr, "Cannot accept relative path using dot notation"},
        {"C:\\FTP\\", "\\a\\..\\b", nullptr, "Cannot accept relative path using dot notation"},
        {"C:\\FTP\\", "\\\\server\\share", nullptr, "Cannot accept UNC path"},
        {"C:\\FTP\\", "x\\a:b", nullptr, "Invalid directory name syntax"},
        {"C:\\FTP\\", "\\:\\x", nullptr, "Invalid directory name syntax"},
        {"C:\\FTP\\", "1:\\x", nullptr, "Invalid directory name syntax"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.current) + " + " + c.argument);
        if (c.result) {
            EXPECT_EQ(ApplyDirectoryRules(c.current, c.argument), c.result);
        } else {
            try {
                ApplyDirectoryRules(c.current, c.argument);
                ADD_FAILURE() << "accepted";
            } catch (const EFtpServerException& e) {
                EXPECT_STREQ(e.what(), c.refusal);
            }
        }
    }
}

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
        {"E:a.txt", nullptr, "No current dir for 'E:'"},
        {"e:a.txt", nullptr, "No current dir for 'E:'"},
        {"E:\\x\\a.txt", "E:\\x\\a.txt", nullptr},
        {"/E:/x/a.txt", "E:\\x\\a.txt", nullptr},
        {"C:b.txt", "C:\\FTP\\pub\\b.txt", nullptr},
        {"\\\\srv\\share\\f", nullptr, "Cannot accept UNC path"},
        {"//srv/share/f", nullptr, "Cannot accept UNC path"},
        // A colon inside a component would be cut again elsewhere.
        {"../x:private", nullptr, "Invalid directory name syntax"},
        {"up/y:", nullptr, "Invalid directory name syntax"},
        {"up/a:b", nullptr, "Invalid directory name syntax"},
        {"C:/etc:x", nullptr, "Invalid directory name syntax"},
        {"/:x/FTP", nullptr, "Invalid directory name syntax"},
        {"1:x", nullptr, "Invalid directory name syntax"},
        {"/C:/etc/hostname", "C:\\etc\\hostname", nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.result) {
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
        EXPECT_EQ(HasControlBytes(text), c < 0x20 || c == 0x7F) << c;
    }
    EXPECT_FALSE(HasControlBytes("na\xC3\xAFve caf\xC3\xA9 ~ # { } : \\"));
}

} // namespace
