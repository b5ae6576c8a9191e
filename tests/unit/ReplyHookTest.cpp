/*
 * Checks the two builders of replies sent to FTP clients. RewriteReplyPaths turns local paths
 * quoted in a reply into the paths a client sees. ComposeMessageReply joins a heading and message
 * lines into one multi-line reply. Each case pairs an input with the exact text expected.
 */
#include "server/ReplyHook.h"
#include "core/MessageReply.h"

#include <gtest/gtest.h>

using core::ComposeMessageReply;
using server::RewriteReplyPaths;

namespace {

TEST(RewriteReplyPaths, VirtualDirectoryAndDriveMarks) {
    // The home is given with backslashes and a drive mark. The cases show that replies spelling it
    // with either slash kind, in any letter case, still match it: C:/ftp/pub/ becomes /pub/.
    const std::string home = "C:\\ftp\\";
    struct Case {
        std::string reply;
        bool virtualDir;
        std::string shown;
    } cases[] = {
        {"257 \"C:/ftp/pub/\" is current directory.", true, "257 \"/pub/\" is current directory."},
        {"257 \"C:/ftp/\" is current directory.", true, "257 \"/\" is current directory."},
        {"257 \"c:/FTP/Pub/\" is current directory.", true, "257 \"/Pub/\" is current directory."},
        {"250 CWD command successful. \"D:/other/\" is current directory.", true,
         "250 CWD command successful. \"/other/\" is current directory."},
        {"550 'C:\\ftp\\x': no such file.", true, "550 '/x': no such file."},
        {"550 'D:\\x\\y': no such file.", true, "550 'D:\\x\\y': no such file."},
        // Without VirtualDir: local POSIX paths that CWD takes back as they stand.
        {"257 \"C:/ftp/pub/\" is current directory.", false,
         "257 \"/ftp/pub/\" is current directory."},
        {"250 'C:/ftp/a': directory removed.", false, "250 '/ftp/a': directory removed."},
        {"550 'C:\\ftp\\a b': no such file.", false, "550 '/ftp/a b': no such file."},
        {"250 File 'c:\\x' renamed to 'C:\\y'.", false, "250 File '/x' renamed to '/y'."},
        {"150 Opening data connection for ABC:\\x.", false,
         "150 Opening data connection for ABC:\\x."},
        {"200 NOOP Command okay.", false, "200 NOOP Command okay."},
        {":/", false, ":/"},
        // Colons inside names are no drive marks.
        {"250 CWD command successful. \"C:/ftp/a:/b/\" is current directory.", true,
         "250 CWD command successful. \"/a:/b/\" is current directory."},
        {"257 \"C:/ftp/c:/\" is current directory.", false,
         "257 \"/ftp/c:/\" is current directory."},
        {"250 File 'C:\\ftp\\12:30' renamed to 'C:\\ftp\\x c:\\y'.", false,
         "250 File '/ftp/12:30' renamed to '/ftp/x c:/y'."},
    };
    // With VirtualDir the home prefix is cut and the rest is shown from /. Without it only the
    // drive mark is dropped and backslashes become slashes, so 'C:\ftp\a b' becomes '/ftp/a b'. A
    // drive mark counts only as a single letter and colon at a path's start, which is why ABC:\x
    // and names holding colons stay as written.
    for (const auto& tc : cases)
        EXPECT_EQ(RewriteReplyPaths(tc.reply, home, tc.virtualDir), tc.shown) << tc.reply;
    // Without a home directory nothing is replaced.
    EXPECT_EQ(RewriteReplyPaths("550 x", "", true), "550 x");
}

// Every line but the last takes the code and a dash, and the last takes the code and a space.
// Lines are joined by CRLF with none after the last, and an empty line still gets its code prefix.
TEST(ComposeMessageReply, CodeDashesForEveryLineButTheLast) {
    EXPECT_EQ(ComposeMessageReply("220", "Hi", {}), "220 Hi");
    EXPECT_EQ(ComposeMessageReply("221", "Goodbye!", {"a"}), "221-Goodbye!\r\n221 a");
    EXPECT_EQ(ComposeMessageReply("221", "Goodbye!", {"a", "", "c"}),
              "221-Goodbye!\r\n221-a\r\n221-\r\n221 c");
    // Lines go out whole, however long.
    EXPECT_EQ(ComposeMessageReply("221", "Goodbye!", {std::string(300, 'x')}),
              "221-Goodbye!\r\n221 " + std::string(300, 'x'));
}

} // namespace
