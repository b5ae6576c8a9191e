/*
 * Checks the ASCII-mode line end conversion in both directions, TAsciiSender from disk to wire and
 * TAsciiReceiver from wire to disk. Each converter is fed in chunks, and a line end may be split
 * across two Convert calls, so each keeps state between calls. That state is cleared by Reset, and
 * the receiver's is flushed by Finish.
 */
#include "ftp/AsciiLineEnds.h"

#include <gtest/gtest.h>

#include <type_traits>
#include <vector>

using namespace ftp;

namespace {

// The text cut into chunks at every split point: the result must not
// depend on where one chunk ends.
template <typename Converter>
std::vector<std::string> EverySplit(const std::string& text, bool finish) {
    std::vector<std::string> results;
    // cut runs from 0 to the full size, so both an empty first chunk and an empty second chunk are
    // tried; for "ab" that gives splits at 0, 1 and 2.
    for (size_t cut = 0; cut <= text.size(); ++cut) {
        // A new converter for every cut, so state left from one split cannot affect the next.
        Converter converter;
        std::string out;
        converter.Convert(text.data(), cut, out);
        converter.Convert(text.data() + cut, text.size() - cut, out);
        // Only the receiver has Finish, so the check is done at compile time and the sender is
        // never asked for it.
        if constexpr (std::is_same_v<Converter, TAsciiReceiver>)
            if (finish) converter.Finish(out);
        results.push_back(out);
    }
    return results;
}

TEST(AsciiLineEnds, DiskToWireGivesEachLineFeedOneCarriageReturn) {
    const std::pair<std::string, std::string> cases[] = {
        {"a\nb\n", "a\r\nb\r\n"},
        {"\n\n", "\r\n\r\n"},
        {"kept\r\nas is\r\n", "kept\r\nas is\r\n"}, // already CR LF: no second CR
        {"lone\rcr", "lone\rcr"},
        {"no end", "no end"},
        {"", ""},
    };
    for (const auto& [disk, wire] : cases)
        for (const auto& got : EverySplit<TAsciiSender>(disk, false))
            EXPECT_EQ(got, wire) << disk;
}

TEST(AsciiLineEnds, WireToDiskTurnsCarriageReturnLineFeedIntoLineFeed) {
    const std::pair<std::string, std::string> cases[] = {
        {"a\r\nb\r\n", "a\nb\n"},
        {"\r\n\r\n", "\n\n"},
        {"bare\nlf", "bare\nlf"},
        {"lone\rcr", "lone\rcr"},
        {"\r\r\n", "\r\n"},
        {"ends in cr\r", "ends in cr\r"}, // kept by Finish
        {"", ""},
    };
    for (const auto& [wire, disk] : cases)
        for (const auto& got : EverySplit<TAsciiReceiver>(wire, true))
            EXPECT_EQ(got, disk) << wire;
}

TEST(AsciiLineEnds, AResetForgetsTheLastChunk) {
    TAsciiReceiver receiver;
    std::string out;
    // The receiver holds back a trailing CR in case an LF follows in the next chunk.
    receiver.Convert("x\r", 2, out);
    // Reset drops the held CR, so the LF that follows is written on its own and gives "x\ny".
    receiver.Reset();
    receiver.Convert("\ny", 2, out);
    EXPECT_EQ(out, "x\ny");
    TAsciiSender sender;
    out.clear();
    // The sender passes the CR on at once but remembers it. Reset forgets it, so the following LF
    // is treated as bare and gets its own CR, giving "\r\r\n".
    sender.Convert("\r", 1, out);
    sender.Reset();
    sender.Convert("\n", 1, out);
    EXPECT_EQ(out, "\r\r\n");
}

} // namespace
