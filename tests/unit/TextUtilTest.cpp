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
    for (const auto& [in, out] : cases)
        EXPECT_EQ(common::Unquoted(in), out) << in;
}

} // namespace
