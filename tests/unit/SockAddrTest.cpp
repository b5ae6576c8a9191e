/*
 * Checks that TSockAddr::FromNumeric accepts only bare numeric IPv4 and IPv6 text, and that Text
 * gives one spelling per address: lower-case, compressed, with IPv4-mapped addresses shown as
 * dotted IPv4. It also checks that Any builds the wildcard address of each family, and that every
 * accepted case can take a port and return it.
 */
#include "net/SockAddr.h"

#include <gtest/gtest.h>

using net::TSockAddr;

TEST(SockAddr, NumericAddressesReadBackInOneForm) {
    struct Case {
        const char* text;
        bool ok;
        int family;
        const char* shown;
    };
    const Case cases[] = {
        {"192.0.2.1", true, AF_INET, "192.0.2.1"},
        {"255.255.255.255", true, AF_INET, "255.255.255.255"},
        {"10.0.100.9", true, AF_INET, "10.0.100.9"},
        {"::1", true, AF_INET6, "::1"},
        {"0:0::1", true, AF_INET6, "::1"},
        {"2001:DB8::A", true, AF_INET6, "2001:db8::a"},
        // An IPv4 client of an IPv6 listener reads as its IPv4 address.
        {"::ffff:127.0.0.1", true, AF_INET6, "127.0.0.1"},
        {"::ffff:0.0.0.0", true, AF_INET6, "0.0.0.0"},
        {"", false, 0, ""},
        {"localhost", false, 0, ""},
        {"1.2.3", false, 0, ""},
        {"256.1.1.1", false, 0, ""},
        {"::1%lo", false, 0, ""},
        {"[::1]", false, 0, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        TSockAddr addr;
        ASSERT_EQ(TSockAddr::FromNumeric(c.text, addr), c.ok);
        if (!c.ok) continue;
        EXPECT_EQ(addr.Family(), c.family);
        EXPECT_EQ(addr.Text(), c.shown);
        // A port set after parsing must read back unchanged for every accepted family, mapped
        // addresses included.
        addr.SetPort(2121);
        EXPECT_EQ(addr.Port(), 2121);
    }
}

TEST(SockAddr, AnyAddressOfEachFamily) {
    EXPECT_EQ(TSockAddr::Any(AF_INET).Text(), "0.0.0.0");
    EXPECT_EQ(TSockAddr::Any(AF_INET6).Text(), "::");
    EXPECT_FALSE(TSockAddr::Any(AF_INET6).IsV4Mapped());
}
