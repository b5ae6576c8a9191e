/*
 * Turns the keys of the settings file into the typed values the server start, guards, transfers,
 * dialogs and log view use, all through the one ini object. Each read names its key together with
 * a default, so a missing key yields that default. Ranged integers and tag colours also fall back
 * to a default when the stored value is out of range or malformed. Passive and bind addresses that
 * cannot be read are passed to the caller's report function and left out. Multi-key saves of the
 * setup and log appearance go through the ini's Batch.
 */
#include "core/Settings.h"

#include "common/TextUtil.h"
#include "core/Convert.h"
#include "core/Version.h"
#include "net/SockAddr.h"

#include <arpa/inet.h>
#include <cstdio>

namespace core {

using namespace cfg;

// The file path is the folder and kFileName joined by "/"; the epoch pointer goes to the ini as it
// is.
TSettings::TSettings(const std::string& configDir, common::TReadEpoch* epoch)
    : ini_(configDir + "/" + kFileName, epoch) {}

std::string TSettings::ReadString(const std::string& section, const std::string& key,
                                  const std::string& def) const {
    return ini_.ReadString(section, key, def);
}

int TSettings::ReadInteger(const std::string& section, const std::string& key, int def) const {
    return ini_.ReadInteger(section, key, def);
}

bool TSettings::ReadBool(const std::string& section, const std::string& key, bool def) const {
    return ini_.ReadBool(section, key, def);
}

void TSettings::WriteString(const std::string& section, const std::string& key,
                            const std::string& value) const {
    ini_.WriteString(section, key, value);
}

void TSettings::WriteInteger(const std::string& section, const std::string& key, int value) const {
    ini_.WriteInteger(section, key, value);
}

void TSettings::WriteBool(const std::string& section, const std::string& key, bool value) const {
    ini_.WriteBool(section, key, value);
}

// Each default comes from a default-constructed TSetupValues, so a missing key reads as the
// struct's own initializer: LoginTimeOut as "120", ConfirmActions as true.
TSetupValues TSettings::ReadSetup() const {
    const TSetupValues d;
    TSetupValues v;
    v.Port = ini_.ReadString(kSetup, kPort, d.Port);
    v.MaxUser = ini_.ReadString(kSetup, kMaxUser, d.MaxUser);
    v.LangFile = ini_.ReadString(kSetup, kLangFile, d.LangFile);
    v.DisableExitMessage = ini_.ReadBool(kSetup, kDisableExitMessage, d.DisableExitMessage);
    v.TrayIcon = ini_.ReadBool(kSetup, kTrayIcon, d.TrayIcon);
    v.Log = ini_.ReadBool(kSetup, kLog, d.Log);
    v.AddDate = ini_.ReadBool(kSetup, kAddDate, d.AddDate);
    v.ShowCommand = ini_.ReadBool(kSetup, kShowCommand, d.ShowCommand);
    v.PlainLogFile = ini_.ReadBool(kSetup, kPlainLogFile, d.PlainLogFile);
    v.ConfirmActions = ini_.ReadBool(kSetup, kConfirmActions, d.ConfirmActions);
    v.EnterMessage = ini_.ReadString(kSetup, kEnterMessage, d.EnterMessage);
    v.ExitMessage = ini_.ReadString(kSetup, kExitMessage, d.ExitMessage);
    v.DisableNOOP = ini_.ReadBool(kSetup, kDisableNOOP, d.DisableNOOP);
    v.Encryption = ini_.ReadInteger(kSetup, kEncryption, d.Encryption);
    v.LoginTimeOut = ini_.ReadString(kSetup, kLoginTimeOut, d.LoginTimeOut);
    v.DataTimeOut = ini_.ReadString(kSetup, kDataTimeOut, d.DataTimeOut);
    v.BanAfterFailures = ini_.ReadString(kSetup, kBanAfterFailures, d.BanAfterFailures);
    v.BanMinutes = ini_.ReadString(kSetup, kBanMinutes, d.BanMinutes);
    v.BindAddress = ini_.ReadString(kSetup, kBindAddress, d.BindAddress);
    v.PassivePorts = ini_.ReadString(kSetup, kPassivePorts, d.PassivePorts);
    v.PassiveAddress = ini_.ReadString(kSetup, kPassiveAddress, d.PassiveAddress);
    v.MaxDownloadRate = ini_.ReadString(kSetup, kMaxDownloadRate, d.MaxDownloadRate);
    v.MaxUploadRate = ini_.ReadString(kSetup, kMaxUploadRate, d.MaxUploadRate);
    v.EnforceRatios = ini_.ReadBool(kSetup, kEnforceRatios, d.EnforceRatios);
    return v;
}

void TSettings::WriteSetup(const TSetupValues& v) const {
    // One write of the file: every value or, when it fails, none.
    ini_.Batch([&] { WriteSetupKeys(v); });
}

// The keys go out in the dialog's save order, not ReadSetup's: DisableNOOP comes fourth here and
// Encryption comes before the messages.
void TSettings::WriteSetupKeys(const TSetupValues& v) const {
    ini_.WriteString(kSetup, kPort, v.Port);
    ini_.WriteString(kSetup, kMaxUser, v.MaxUser);
    ini_.WriteString(kSetup, kLangFile, v.LangFile);
    ini_.WriteBool(kSetup, kDisableNOOP, v.DisableNOOP);
    ini_.WriteBool(kSetup, kDisableExitMessage, v.DisableExitMessage);
    ini_.WriteBool(kSetup, kTrayIcon, v.TrayIcon);
    ini_.WriteBool(kSetup, kLog, v.Log);
    ini_.WriteBool(kSetup, kAddDate, v.AddDate);
    ini_.WriteBool(kSetup, kShowCommand, v.ShowCommand);
    ini_.WriteBool(kSetup, kPlainLogFile, v.PlainLogFile);
    ini_.WriteBool(kSetup, kConfirmActions, v.ConfirmActions);
    ini_.WriteInteger(kSetup, kEncryption, v.Encryption);
    ini_.WriteString(kSetup, kEnterMessage, v.EnterMessage);
    ini_.WriteString(kSetup, kExitMessage, v.ExitMessage);
    ini_.WriteString(kSetup, kLoginTimeOut, v.LoginTimeOut);
    ini_.WriteString(kSetup, kDataTimeOut, v.DataTimeOut);
    ini_.WriteString(kSetup, kBanAfterFailures, v.BanAfterFailures);
    ini_.WriteString(kSetup, kBanMinutes, v.BanMinutes);
    ini_.WriteString(kSetup, kBindAddress, v.BindAddress);
    ini_.WriteString(kSetup, kPassivePorts, v.PassivePorts);
    ini_.WriteString(kSetup, kPassiveAddress, v.PassiveAddress);
    ini_.WriteString(kSetup, kMaxDownloadRate, v.MaxDownloadRate);
    ini_.WriteString(kSetup, kMaxUploadRate, v.MaxUploadRate);
    ini_.WriteBool(kSetup, kEnforceRatios, v.EnforceRatios);
}

// The default true matches TSetupValues, so a file without the key asks before Disconnect User,
// Ban IP and Delete User.
bool TSettings::ConfirmActions() const {
    return ini_.ReadBool(kSetup, kConfirmActions, true);
}

void TSettings::SetConfirmActions(bool on) const {
    ini_.WriteBool(kSetup, kConfirmActions, on);
}

std::string TSettings::LangFile() const {
    return ini_.ReadString(kSetup, kLangFile, kDefaultLangFile);
}

bool TSettings::DisableExitMessage() const {
    return ini_.ReadBool(kSetup, kDisableExitMessage, false);
}

bool TSettings::TrayIcon() const {
    return ini_.ReadBool(kSetup, kTrayIcon, false);
}

std::string TSettings::EnterMessage() const {
    return ini_.ReadString(kSetup, kEnterMessage, "");
}

std::string TSettings::ExitMessage() const {
    return ini_.ReadString(kSetup, kExitMessage, "");
}

void TSettings::ReadServerStart(TServerStartSettings& into) const {
    into.Switches.AddDate = ini_.ReadBool(kSetup, kAddDate, false);
    into.Switches.Log = ini_.ReadBool(kSetup, kLog, false);
    into.Port = ini_.ReadString(kSetup, kPort, "");
    try {
        // MaxUser is read as text, with kDefaultMaxUser when missing, and only then converted, so
        // a stored value that is present but not numeric reaches StrToInt and raises. The rethrow
        // puts the key, section and file name before the converter's own message.
        into.MaxClients = StrToInt(ini_.ReadString(kSetup, kMaxUser, kDefaultMaxUser));
    } catch (const EConvertError& e) {
        // The operator learns which key of which file to mend.
        throw EConvertError(std::string(kMaxUser) + " in [" + kSetup + "] of " + FileName() + ": " +
                            e.what());
    }
    // The banner is fixed text with the reply code in front; nothing from the file goes into it
    // here.
    into.Banner = std::string("220 ") + kDefaultBannerText;
    into.Switches.ShowCommand = ini_.ReadBool(kSetup, kShowCommand, false);
    into.Switches.PlainLogFile = ini_.ReadBool(kSetup, kPlainLogFile, false);
}

// Every guard's section, default and bounds come from the key table through ReadRanged, so each
// field's initializer in TGuardSettings is overwritten by the read.
TGuardSettings TSettings::ReadGuards() const {
    TGuardSettings guards;
    guards.LoginTimeOut = ReadRanged(*FindConfigKey(kSetup, kLoginTimeOut));
    guards.DataTimeOut = ReadRanged(*FindConfigKey(kSetup, kDataTimeOut));
    guards.BanAfterFailures = ReadRanged(*FindConfigKey(kSetup, kBanAfterFailures));
    guards.BanMinutes = ReadRanged(*FindConfigKey(kSetup, kBanMinutes));
    guards.MaxAutoBans = ReadRanged(*FindConfigKey(kSetup, kMaxAutoBans));
    guards.MaxPreLoginPerIP = ReadRanged(*FindConfigKey(kSetup, kMaxPreLoginPerIP));
    return guards;
}

TTransferCaps TSettings::ReadTransferCaps() const {
    // Read at every transfer: each key's table entry is looked up once.
    static const TKeyInfo& download = *FindConfigKey(kSetup, kMaxDownloadRate);
    static const TKeyInfo& upload = *FindConfigKey(kSetup, kMaxUploadRate);
    TTransferCaps caps;
    caps.MaxDownloadRate = ReadRanged(download);
    caps.MaxUploadRate = ReadRanged(upload);
    caps.EnforceRatios = ini_.ReadBool(kSetup, kEnforceRatios, false);
    return caps;
}

// The default is the table's text converted to an integer and used both for a missing key and for
// a rejected value. For a key with Default "60", Min 0 and Max 3600, a stored -5 or 4000 reads as
// 60 and a stored 30 as 30.
int TSettings::ReadRanged(const TKeyInfo& key) const {
    // A value outside the key's range (a negative time) reads as its default.
    const int def = std::stoi(key.Default);
    const int value = ini_.ReadInteger(key.Section, key.Name, def);
    return value < key.Min || value > key.Max ? def : value;
}

TPassiveSettings TSettings::ReadPassive(const TReportFunction& report) const {
    TPassiveSettings passive;
    // Trimming first keeps surrounding blanks from turning a valid range into a report.
    const std::string range = common::Trim(ini_.ReadString(kSetup, kPassivePorts, ""));
    if (!range.empty()) {
        int low = 0, high = 0;
        char extra = 0;
        // sscanf returns 2 only when both numbers parse and nothing follows them: "50000-50100"
        // gives 2, while "50000-50100x" gives 3 through %c and "50000" gives 1. A range such as
        // "1000-2000" fails the 1024 bound.
        if (std::sscanf(range.c_str(), "%d-%d%c", &low, &high, &extra) == 2 && low >= 1024 &&
            low <= high && high <= 65535) {
            passive.PortMin = low;
            passive.PortMax = high;
        } else if (report) {
            report("PassivePorts \"" + range +
                   "\" is not a range such as 50000-50100 (ports "
                   "1024 to 65535): any free port is used.");
        }
    }
    const std::string address = common::Trim(ini_.ReadString(kSetup, kPassiveAddress, ""));
    // inet_pton with AF_INET accepts only dotted IPv4 text, so an IPv6 address or host name is
    // reported and Address stays empty.
    in_addr parsed{};
    if (!address.empty() && inet_pton(AF_INET, address.c_str(), &parsed) == 1)
        passive.Address = address;
    else if (!address.empty() && report)
        report("PassiveAddress \"" + address +
               "\" is not an IPv4 address: the server's own "
               "address is announced.");
    return passive;
}

std::string TSettings::ReadBindAddress(const TReportFunction& report) const {
    const std::string address = common::Trim(ini_.ReadString(kSetup, kBindAddress, ""));
    net::TSockAddr parsed;
    // An empty or missing key gives the IPv4 wildcard without any report.
    if (address.empty()) return "0.0.0.0";
    // The address must both parse and pass IsUnicast; text failing either check is reported the
    // same way and the IPv4 wildcard is returned.
    if (net::TSockAddr::FromNumeric(address, parsed) && parsed.IsUnicast()) return address;
    if (report)
        report("BindAddress \"" + address +
               "\" is not an IPv4 or IPv6 address of this machine's kind (no broadcast or "
               "multicast): the server listens on 0.0.0.0.");
    return "0.0.0.0";
}

// The minimum size is applied before the edge checks, so those checks use the enlarged size. On a
// 1024x768 screen, Left 800 with Width 300 becomes Width 430 and then Left 594; Top -20 becomes 0.
TWindowPlacement ClampPlacement(TWindowPlacement p, int screenWidth, int screenHeight) {
    if (p.Left < 0) p.Left = 0;
    if (p.Top < 0) p.Top = 0;
    if (p.Width < kMinWindowWidth) p.Width = kMinWindowWidth;
    if (p.Height < kMinWindowHeight) p.Height = kMinWindowHeight;
    if (p.Left + p.Width > screenWidth) p.Left = screenWidth - p.Width;
    if (p.Top + p.Height > screenHeight) p.Top = screenHeight - p.Height;
    return p;
}

// Each missing key keeps the current value; the result is not clamped here, since ClampPlacement
// is separate.
TWindowPlacement TSettings::ReadWindowPlacement(const TWindowPlacement& current) const {
    TWindowPlacement p;
    p.Top = ini_.ReadInteger(kWindow, kTop, current.Top);
    p.Left = ini_.ReadInteger(kWindow, kLeft, current.Left);
    p.Width = ini_.ReadInteger(kWindow, kWidth, current.Width);
    p.Height = ini_.ReadInteger(kWindow, kHeight, current.Height);
    p.Minim = ini_.ReadInteger(kWindow, kMinim, current.Minim);
    return p;
}

void TSettings::WriteWindowPlacement(const TWindowPlacement& p) const {
    ini_.WriteInteger(kWindow, kTop, p.Top);
    ini_.WriteInteger(kWindow, kLeft, p.Left);
    ini_.WriteInteger(kWindow, kWidth, p.Width);
    ini_.WriteInteger(kWindow, kHeight, p.Height);
    ini_.WriteInteger(kWindow, kMinim, p.Minim);
}

TColor TSettings::ReadTagColor(TLogTag tag, const TReportFunction& report) const {
    // A missing key reads as the tag's default text, so only a stored value that fails to parse is
    // reported.
    const std::string text = ini_.ReadString(kColor, TagName(tag), TagDefault(tag));
    if (auto color = ParseTagColor(text)) return *color;
    if (report)
        report(common::Format("'%s' is not a valid color for %s in %s; %s is used instead",
                              text.c_str(), TagName(tag), ini_.FileName().c_str(),
                              TagDefault(tag)));
    return *ParseTagColor(TagDefault(tag));
}

TTagColors TSettings::ReadTagColors(const TReportFunction& report) const {
    TTagColors colors;
    // Each index from 0 to kTagCount-1 is taken as a tag, and each malformed colour among them is
    // reported on its own.
    for (size_t i = 0; i < kTagCount; ++i) {
        const auto tag = static_cast<TLogTag>(i);
        colors[tag] = ReadTagColor(tag, report);
    }
    return colors;
}

void TSettings::WriteTagColor(TLogTag tag, const TColor& color) const {
    ini_.WriteString(kColor, TagName(tag), TagColorText(color));
}

void TSettings::WriteLogAppearance(const TTagColors& colors, const TLogFont& font) const {
    ini_.Batch([&] {
        for (size_t i = 0; i < kTagCount; ++i) {
            const auto tag = static_cast<TLogTag>(i);
            WriteTagColor(tag, colors[tag]);
        }
        WriteLogFont(font);
    });
}

TLogFont TSettings::ReadLogFont(const TLogFont& current) const {
    TLogFont f;
    f.Name = ini_.ReadString(kFont, kFontName, current.Name);
    f.CharSet = ini_.ReadInteger(kFont, kCharSet, current.CharSet);
    f.Size = ini_.ReadInteger(kFont, kSize, current.Size);
    f.Style = ini_.ReadInteger(kFont, kStyle, current.Style);
    return f;
}

void TSettings::WriteLogFont(const TLogFont& f) const {
    ini_.WriteString(kFont, kFontName, f.Name);
    ini_.WriteInteger(kFont, kCharSet, f.CharSet);
    ini_.WriteInteger(kFont, kSize, f.Size);
    ini_.WriteInteger(kFont, kStyle, f.Style);
}

} // namespace core
