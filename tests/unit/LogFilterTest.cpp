/*
 * Tests TLogFilter, which picks log lines by kind and by one chosen field. It also tests
 * CheckSetup and NumberOutsidePorts, which judge setup values given as text.
 */
#include "core/LogFilter.h"
#include "core/SetupCheck.h"

#include <gtest/gtest.h>

using namespace core;

namespace {

// Builds a log line of a single text run.
TLogLine Line(const std::string& text, TLogKind kind, TLogSource source) {
    return TLogLine{{TLogRun{text, std::nullopt}}, kind, std::move(source)};
}

// A session matches only its whole number, and a user only the whole name in any case. Address and
// text match by contained text, text in any case. An empty value matches everything, and a kind,
// when given, must match too.
TEST(LogFilter, ShowsTheKindSessionUserAddressOrTextAsked) {
    const TLogLine server = Line("Server Started", TLogKind::Server, {});
    const TLogLine bob =
        Line("[12] User BOB Connected", TLogKind::Session, {12, "bob", "192.0.2.7"});
    const TLogLine refused = Line("[3] Connection refused by the IP lists: 2001:db8::1",
                                  TLogKind::Refusal, {3, "", "2001:db8::1"});
    using F = TLogFilter;
    struct Case {
        TLogFilter filter;
        bool server, bob, refused;
    } const cases[] = {
        {F{}, true, true, true},
        {F{TLogKind::Refusal, F::lfAll, ""}, false, false, true},
        {F{std::nullopt, F::lfSession, "12"}, false, true, false},
        {F{std::nullopt, F::lfSession, "1"}, false, false, false}, // a number, not a prefix
        {F{std::nullopt, F::lfSession, "0"}, false, false, false}, // no session is no match
        {F{std::nullopt, F::lfUser, "BoB"}, false, true, false},
        {F{std::nullopt, F::lfUser, "bo"}, false, false, false},
        {F{std::nullopt, F::lfAddress, "192.0.2."}, false, true, false},
        {F{std::nullopt, F::lfAddress, "2001:db8::"}, false, false, true},
        {F{std::nullopt, F::lfText, "started"}, true, false, false},
        {F{std::nullopt, F::lfUser, ""}, true, true, true}, // no value: everything
        {F{TLogKind::Session, F::lfUser, "bob"}, false, true, false},
        {F{TLogKind::Server, F::lfUser, "bob"}, false, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.filter.Field) + " " + c.filter.Value);
        EXPECT_EQ(c.filter.Matches(server), c.server);
        EXPECT_EQ(c.filter.Matches(bob), c.bob);
        EXPECT_EQ(c.filter.Matches(refused), c.refused);
    }
}

// CheckSetup returns the key of the first value that cannot work, or nothing when every value can.
// The cases refuse a port of 0 or beyond 65535, a MaxUser below zero or too large, a host name as
// bind address, a reversed passive range and an IPv6 passive address.
TEST(SetupCheck, NamesTheFirstValueThatCannotWork) {
    struct Case {
        void (*change)(TSetupValues&);
        const char* key; // nullptr: every value can work
    } const cases[] = {
        {[](TSetupValues& v) { v.Port = "21"; }, nullptr},
        {[](TSetupValues& v) { v.Port = "99999"; }, cfg::kPort},
        {[](TSetupValues& v) { v.Port = ""; }, cfg::kPort},
        {[](TSetupValues& v) { v.Port = "0"; }, cfg::kPort},
        {[](TSetupValues& v) { v.MaxUser = ""; }, cfg::kMaxUser},
        {[](TSetupValues& v) { v.MaxUser = "-1"; }, cfg::kMaxUser},
        {[](TSetupValues& v) { v.MaxUser = "3000000000"; }, cfg::kMaxUser},
        {[](TSetupValues& v) { v.DataTimeOut = "-1"; }, cfg::kDataTimeOut},
        {[](TSetupValues& v) { v.BanMinutes = "x"; }, cfg::kBanMinutes},
        {[](TSetupValues& v) { v.BindAddress = "::"; }, nullptr},
        {[](TSetupValues& v) { v.BindAddress = "localhost"; }, cfg::kBindAddress},
        {[](TSetupValues& v) { v.PassivePorts = "50000-50100"; }, nullptr},
        {[](TSetupValues& v) { v.PassivePorts = "6000-5000"; }, cfg::kPassivePorts},
        {[](TSetupValues& v) { v.PassiveAddress = "2001:db8::1"; }, cfg::kPassiveAddress},
        // The port is checked first, as the dialog's fields come.
        {[](TSetupValues& v) { v.Port = "x", v.MaxUser = "y"; }, cfg::kPort},
    };
    for (const Case& c : cases) {
        // Port starts at 21 because an empty port is refused, so each case changes one value of an
        // otherwise accepted setup.
        TSetupValues values;
        values.Port = "21";
        c.change(values);
        SCOPED_TRACE(values.Port + "|" + values.MaxUser);
        const auto fault = CheckSetup(values);
        if (!c.key) {
            EXPECT_FALSE(fault.has_value());
            continue;
        }
        ASSERT_TRUE(fault.has_value());
        EXPECT_STREQ(fault->Key, c.key);
    }
}

// True only for a whole number outside 0 to 65535, even with blanks, a minus sign or too many
// digits. Empty text, a name, a lone sign or trailing letters count as no number.
TEST(SetupCheck, APortNumberOutsideThePortsIsToldFromAServiceName) {
    for (const char* text : {"99999", "-1", " 70000 ", "99999999999999999999999"})
        EXPECT_TRUE(NumberOutsidePorts(text)) << text;
    for (const char* text : {"0", "21", "65535", "", "ftp", "-", "21a"})
        EXPECT_FALSE(NumberOutsidePorts(text)) << text;
}

} // namespace
