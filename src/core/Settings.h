// The server settings file config.ini in the configuration folder. Every call
// opens the file, reads or writes what it needs and closes it again; nothing
// is cached, so a value saved by a dialog applies at its next read.
#pragma once

#include "common/IniFile.h"
#include "core/ConfigKeys.h"
#include "core/LogSwitches.h"
#include "core/Report.h"
#include "core/TagColor.h"

#include <string>

namespace core {

// Every value of [Setup] as text and switches, as the settings dialog loads
// and saves them. Missing keys read as these defaults.
struct TSetupValues {
    std::string Port;
    std::string MaxUser = cfg::kDefaultMaxUser;
    std::string LangFile = cfg::kDefaultLangFile;
    bool DisableExitMessage = false;
    bool TrayIcon = false;
    bool Log = false;
    bool AddDate = false;
    bool ShowCommand = false;
    bool PlainLogFile = false;  // the day's log file without colour markup
    bool ConfirmActions = true; // Disconnect User, Ban IP and Delete User ask first
    std::string EnterMessage;
    std::string ExitMessage;
    bool DisableNOOP = false; // kept and written back; nothing else uses it
    int Encryption = 0;       // kept and written back; nothing else uses it
    // The guards and the network keys, as text (the dialog's Advanced page);
    // the readers of those keys apply their own defaults to what cannot be read.
    std::string LoginTimeOut = "120";
    std::string DataTimeOut = "60";
    std::string BanAfterFailures = "0";
    std::string BanMinutes = "60";
    std::string BindAddress;
    std::string PassivePorts;
    std::string PassiveAddress;
    // The server-wide caps (kilobytes a second, 0: none) and the ratios.
    std::string MaxDownloadRate = "0";
    std::string MaxUploadRate = "0";
    bool EnforceRatios = false;

    friend bool operator==(const TSetupValues&, const TSetupValues&) = default;
};

// What a server start takes from the file.
struct TServerStartSettings {
    TLogSwitches Switches;
    std::string Port;
    int MaxClients = 0;
    std::string Banner; // the default banner, reply code included
};

// The server's guards against clients that linger or guess passwords, read
// at every server start. A value that is missing or not a number keeps its
// default; 0 switches the guard off.
struct TGuardSettings {
    int LoginTimeOut = 120;    // seconds to log in
    int DataTimeOut = 60;      // seconds for a data connection to be made or to move a byte
    int BanAfterFailures = 0;  // failed logins of one address within ten minutes
    int BanMinutes = 60;       // how long such a ban lasts (0: it stays)
    int MaxAutoBans = 10000;   // bans kept at most; the oldest go first
    int MaxPreLoginPerIP = 10; // connections of one address not logged in yet

    friend bool operator==(const TGuardSettings&, const TGuardSettings&) = default;
};

// Passive data connections behind NAT and firewalls, read at every server
// start: the port range to listen on ("50000-50100"; empty: any port) and
// the IPv4 address to announce (empty: the control connection's own).
struct TPassiveSettings {
    int PortMin = 0;
    int PortMax = 0;
    std::string Address;

    friend bool operator==(const TPassiveSettings&, const TPassiveSettings&) = default;
};

// What transfers are held to, read when each transfer starts: the
// server-wide caps in kilobytes a second (0: none), and whether downloads
// are refused by the accounts' ratios.
struct TTransferCaps {
    int MaxDownloadRate = 0;
    int MaxUploadRate = 0;
    bool EnforceRatios = false;
};

// Main window placement; defaults are the window's own values at creation.
struct TWindowPlacement {
    int Top = 0;
    int Left = 0;
    int Width = 0;
    int Height = 0;
    int Minim = 0; // carried through unchanged

    friend bool operator==(const TWindowPlacement&, const TWindowPlacement&) = default;
};

// The main window's smallest size.
inline constexpr int kMinWindowWidth = 430;
inline constexpr int kMinWindowHeight = 415;

// A stored placement made to fit: never above or left of the screen, never
// smaller than the smallest size, its right and bottom edges moved back onto
// a screen of the given size.
TWindowPlacement ClampPlacement(TWindowPlacement placement, int screenWidth, int screenHeight);

// Font of the log view.
struct TLogFont {
    enum TStyle { fsBold = 1, fsItalic = 2, fsUnderline = 4, fsStrikeOut = 8 };

    std::string Name = "MS Sans Serif";
    int CharSet = 1;
    int Size = 8;
    int Style = 0; // TStyle bits added together

    friend bool operator==(const TLogFont&, const TLogFont&) = default;
};

class TSettings {
  public:
    // configDir: the folder holding config.ini (the program's --dir).
    // With `epoch`, the reads of one callback share one look at the file.
    explicit TSettings(const std::string& configDir, common::TReadEpoch* epoch = nullptr);

    const std::string& FileName() const { return ini_.FileName(); }
    // The file itself, for the readers and writers of the IP lists.
    const common::TIniFile& Ini() const { return ini_; }

    std::string ReadString(const std::string& section, const std::string& key,
                           const std::string& def) const;
    int ReadInteger(const std::string& section, const std::string& key, int def) const;
    bool ReadBool(const std::string& section, const std::string& key, bool def) const;
    // Writes raise common::EIniFileException("Unable to write to <path>");
    // a missing file or section is created.
    void WriteString(const std::string& section, const std::string& key,
                     const std::string& value) const;
    void WriteInteger(const std::string& section, const std::string& key, int value) const;
    void WriteBool(const std::string& section, const std::string& key, bool value) const;

    TSetupValues ReadSetup() const;
    // Writes every value in the order the settings dialog saves them; keys
    // written before a failing write stay written.
    void WriteSetup(const TSetupValues& values) const;

    // Values read at the moment of use.
    std::string LangFile() const;
    bool DisableExitMessage() const;
    bool TrayIcon() const;
    std::string EnterMessage() const;
    std::string ExitMessage() const;
    // Whether Disconnect User, Ban IP and Delete User ask first; the
    // question's "don't ask again" box switches it off.
    bool ConfirmActions() const;
    void SetConfirmActions(bool on) const;

    // The read of a server start, filling `into` in this order: AddDate and
    // Log, Port, MaxUser as MaxClients, the default banner, ShowCommand,
    // PlainLogFile. A MaxUser that is not a decimal integer raises
    // EConvertError naming the key and stops the read there: what was read
    // before it is already in `into`.
    void ReadServerStart(TServerStartSettings& into) const;

    TGuardSettings ReadGuards() const;
    TTransferCaps ReadTransferCaps() const;
    // A range or address that cannot be read is reported and left out.
    TPassiveSettings ReadPassive(const TReportFunction& report) const;
    // The local address the server listens on: a numeric IPv4 or IPv6
    // address, "::" for every address of both families; "0.0.0.0" (every
    // IPv4 address) when the key is missing or cannot be read.
    std::string ReadBindAddress(const TReportFunction& report) const;

    TWindowPlacement ReadWindowPlacement(const TWindowPlacement& current) const;
    void WriteWindowPlacement(const TWindowPlacement& placement) const;

    // A malformed colour falls back to the tag's default and is reported
    // once, here, instead of at every log line that would use it.
    TColor ReadTagColor(TLogTag tag, const TReportFunction& report) const;
    TTagColors ReadTagColors(const TReportFunction& report) const;
    void WriteTagColor(TLogTag tag, const TColor& color) const;

    // Each value defaults to the view's current one.
    TLogFont ReadLogFont(const TLogFont& current) const;
    void WriteLogFont(const TLogFont& font) const;
    // The ten colours in the order of the [Color] section, then the font,
    // stored as one write: all of them or, when it fails, none.
    void WriteLogAppearance(const TTagColors& colors, const TLogFont& font) const;

  private:
    void WriteSetupKeys(const TSetupValues& values) const;
    // An integer key of the table within its range; its default otherwise.
    int ReadRanged(const TKeyInfo& key) const;

    common::TIniFile ini_;
};

} // namespace core
