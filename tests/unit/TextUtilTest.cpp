/*
 * Checks that common::Unquoted drops only enclosing quotes, and that AppendNumber and
 * AppendHexByte write exactly what the printf-style common::Format writes for the same value and
 * width.
 */
#include "common/TextUtil.h"

#include <gtest/gtest.h>

namespace {

TEST(TextUtil, UnquotedDropsEnclosingQuotesAndNothingElse) {
    const std::pair<std::string, std::string> cases[] = {
        {"\"/srv/msg.txt\"", "/srv/msg.txt"},
        {"\"/srv/msg.txt", "/srv/msg.txt"}, // a quote lost in pasting keeps the last letter
        {"/srv/msg.txt\"", "/srv/msg.txt"},
        {"/srv/a \"b\" c.txt", "/srv/a \"b\" c.txt"},
        {"\"", ""},
        {"", ""},
    };
    // A quote at either end is dropped on its own and inner quotes stay. A lone quote and empty
    // text both give empty text.
    for (const auto& [in, out] : cases)
        EXPECT_EQ(common::Unquoted(in), out) << in;
}

TEST(TextUtil, NumbersAndHexBytesAreWrittenAsPrintfWouldWriteThem) {
    const struct {
        long long Value;
        int Width;
    } cases[] = {{0, 2},
                 {7, 2},
                 {42, 2},
                 {123, 2},
                 {-5, 4},
                 {-12345, 3},
                 {999, 4},
                 {4096, 11},
                 {9223372036854775807LL, 11},
                 {-9223372036854775807LL - 1, 5}};
    // Each value is written twice, blank-padded and zero-padded, so widths narrower than the
    // digits, minus signs and both 64-bit extremes are compared against %*lld and %0*lld alike.
    for (const auto& c : cases) {
        std::string padded, zeros;
        common::AppendNumber(padded, c.Value, c.Width, false);
        common::AppendNumber(zeros, c.Value, c.Width, true);
        EXPECT_EQ(padded, common::Format("%*lld", c.Width, c.Value)) << c.Value;
        EXPECT_EQ(zeros, common::Format("%0*lld", c.Width, c.Value)) << c.Value;
    }
    for (int byte : {0x00, 0x0A, 0x7F, 0xA5, 0xFF}) {
        std::string hex;
        common::AppendHexByte(hex, static_cast<unsigned char>(byte));
        EXPECT_EQ(hex, common::Format("%02X", byte));
    }
}

} // namespace
