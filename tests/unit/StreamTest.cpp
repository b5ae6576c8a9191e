#include "common/Stream.h"
#include "TempDir.h"
#include "common/NativePath.h"
#include "common/Pipe.h"

#include <gtest/gtest.h>
#include <string>
#include <unistd.h>

using common::TFileStream;
using common::TPipe;

namespace {

void Fill(const TPipe& pipe, const std::string& bytes) {
    ASSERT_EQ(::write(pipe.WriteEnd(), bytes.data(), bytes.size()),
              static_cast<ssize_t>(bytes.size()));
}

// Received bytes wait in a pipe; the upload moves them into its file: at the
// resumed position, or at the end for an appending file (which splice cannot
// take, so they go through memory).
TEST(FileStream, BytesWaitingInAPipeGoIntoTheFileAtItsPositionOrItsEnd) {
    TempDir dir;
    dir.Write("resumed.bin", "0123456789");
    dir.Write("appended.bin", "xyz");
    TPipe pipe;
    {
        TFileStream file(common::LocalToNative(dir.File("resumed.bin")), TFileStream::fmOpenWrite);
        EXPECT_TRUE(file.Splices());
        file.Seek(4);
        Fill(pipe, "abc");
        ASSERT_TRUE(file.WriteFromPipe(pipe.ReadEnd(), 3));
        EXPECT_EQ(file.Position(), 7);
    }
    EXPECT_EQ(dir.Read("resumed.bin"), "0123abc789");
    {
        TFileStream file(common::LocalToNative(dir.File("appended.bin")), TFileStream::fmAppend);
        EXPECT_FALSE(file.Splices());
        Fill(pipe, "123");
        ASSERT_TRUE(file.WriteFromPipe(pipe.ReadEnd(), 3));
    }
    EXPECT_EQ(dir.Read("appended.bin"), "xyz123");

    // Many moves one after another, end to end.
    std::string expected;
    {
        TFileStream file(common::LocalToNative(dir.File("big.bin")), TFileStream::fmCreate);
        for (int i = 0; i < 12; ++i) {
            const std::string block(48 * 1024 + i, static_cast<char>('a' + i));
            Fill(pipe, block);
            ASSERT_TRUE(file.WriteFromPipe(pipe.ReadEnd(), static_cast<int64_t>(block.size())));
            expected += block;
        }
    }
    EXPECT_EQ(dir.Read("big.bin"), expected);
}

TEST(FileStream, APipeHoldingLessThanSaidIsAFailureNotAWait) {
    TempDir dir;
    TPipe pipe;
    TFileStream file(common::LocalToNative(dir.File("short.bin")), TFileStream::fmCreate);
    Fill(pipe, "ab");
    EXPECT_FALSE(file.WriteFromPipe(pipe.ReadEnd(), 5));
    EXPECT_EQ(dir.Read("short.bin"), "ab");
}

} // namespace
