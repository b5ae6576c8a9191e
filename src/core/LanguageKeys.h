// Every language key with its built-in English text, in one table. Callers
// pass a key constant to the lookup, e.g. lang.Text(lang::sSave), so the key
// and its default always travel together.
#pragma once

#include <span>

namespace core {

// One language key: Key is the name searched for in the language file's LANGFILE section, and
// Default is the built-in English text used when the file or the key is missing. Both fields point
// to string literals and are never freed.
struct TLangKey {
    const char* Key;
    const char* Default;
};

// X(name, built-in text); the name is also the key in the language file.
#define BREVANT_LANGUAGE_KEYS(X)                                                                   \
    /* main window */                                                                              \
    X(sFTP, "Brevant FTP Server")                                                                  \
    X(sVersion, "Brevant FTP Server Version %s")                                                   \
    X(sVersion2, "Written by the Brevant FTP Server developers.")                                  \
    X(sFile, "&File")                                                                              \
    X(sClear, "Clear History")                                                                     \
    X(sServer, "&Server")                                                                          \
    X(sStart, "&Start")                                                                            \
    X(sStop, "S&top")                                                                              \
    X(sSetup, "Setup")                                                                             \
    X(sMnuFTP, "FTP")                                                                              \
    X(sUser, "Users")                                                                              \
    X(sIPAccess, "IP Access")                                                                      \
    X(sfrmColor, "Color Definition")                                                               \
    X(sHelp, "&Help")                                                                              \
    X(sOnlineHelp, "Online Help")                                                                  \
    X(sAbout, "About")                                                                             \
    X(sQuit, "E&xit")                                                                              \
    X(sDisconnectUser, "Disconnect User")                                                          \
    X(sBanIP, "Ban IP")                                                                            \
    X(sAbortUser, "Abort Transfer")                                                                \
    X(sPasteIP, "Paste IP in Clipboard")                                                           \
    X(sMain, "Main")                                                                               \
    X(sUMain, "User Info")                                                                         \
    X(sConnect, "Connected Time")                                                                  \
    X(sIdleTime, "Idle Time: ")                                                                    \
    X(sTransfert, "Transfer Time: ")                                                               \
    X(sTempRest, "Time Left:")                                                                     \
    X(sIDNum, "ID")                                                                                \
    X(sUsername, "Username")                                                                       \
    X(sIP, "IP")                                                                                   \
    X(Status, "Status: ")                                                                          \
    X(sNoTrans, "Idle")                                                                            \
    X(sDown, "Download")                                                                           \
    X(sUP, "Upload")                                                                               \
    X(sNoFile, "No File")                                                                          \
    X(sSessDown, "Session Download:")                                                              \
    X(sSessUp, "Session Upload:")                                                                  \
    X(sTotalDownload, "Total Download:")                                                           \
    X(sTotalUpload, "Total Upload:")                                                               \
    X(sIPList, "List of IP for your Computer")                                                     \
    X(sIPNote, "Click on an IP and will copy it in the clipboard.")                                \
    X(sNoUser, "No Users")                                                                         \
    X(sShowHelp, "Help is in the README.md file that comes with Brevant FTP Server.")              \
    X(sShutDown, "Are you sure you want to shutdown Brevant FTP Server?")                          \
    /* activity log lines */                                                                       \
    X(sSerStart, "Server Started")                                                                 \
    X(sSerStop, "Server Stoped")                                                                   \
    X(sNoPort, "Port already in use. Choose another one.")                                         \
    X(sNotStart, "Server not started.")                                                            \
    X(sConnectTo, "Connect to %s. Get Username.")                                                  \
    X(sConnected, "User %s Connected")                                                             \
    X(sChangeUser, "Change Username for: ")                                                        \
    X(sAuthFail, "Authentification Fail: User %s IP: %s")                                          \
    X(sAuthFailP, "Wrong Password: User %s IP: %s")                                                \
    X(sTooManyUser, "Too Many User Connected of this Login: %S IP: %S")                            \
    X(sRepNow, "%s: Current Directory: %s")                                                        \
    X(sFMake, "%s: Create Directory: %s")                                                          \
    X(sRepDel, "%S: Directory Deleted: %S")                                                        \
    X(sFDel, "%S: File Delete: %s")                                                                \
    X(sRFile, "%S: File Rename: %s")                                                               \
    X(sRetrStart, "%s: Start Download of %s")                                                      \
    X(sRetrRes, "%S: Download, Resume of: %S At: %S bytes")                                        \
    X(sRetrOK, "%S: File Downloaded OK: %S")                                                       \
    X(sRetrFail, "%S: Download Fail of %S")                                                        \
    X(sStorStart, "%s: Start Upload of %s")                                                        \
    X(sStorRes, "%S: Upload, Resume of: %S At: %S bytes")                                          \
    X(sStorOK, "%s: File Uploaded: %s")                                                            \
    X(sStorFail, "%S: Upload Fail of %s")                                                          \
    X(sTimeOutDisc, "Connection Time-Out For: ")                                                   \
    X(sAutoBan, "Address %s banned after %s failed logins")                                        \
    X(sAutoUnban, "Ban lifted for %s")                                                             \
    X(sDisconnect, "Client %s, %s Disconnected")                                                   \
    /* server settings dialog */                                                                   \
    X(sSetupFTP, "FTP Setup")                                                                      \
    X(sFTPPort, "FTP Port:")                                                                       \
    X(sMaxUser1, "Max. of User")                                                                   \
    X(sNoULim, "0 = No User Limit")                                                                \
    X(sRun, "Start Brevant FTP Server when I log in")                                              \
    X(sTray, "Start in Systray.")                                                                  \
    X(sLog, "Automatic Save Log.")                                                                 \
    X(sDate, "Add Date to Log.")                                                                   \
    X(sShowCommand, "Show all users commands in Main window.")                                     \
    X(sDisableNOOP, "Disable NOOP")                                                                \
    X(sDisableExitMsg, "Disable Message on Exit")                                                  \
    X(sEnterMessage, "File for Welcome Message")                                                   \
    X(sExitMessage, "File for Goodbye Message")                                                    \
    X(sLangue, "Language")                                                                         \
    X(sRestart, "To apply this change, you must Stop and Start the server.")                       \
    X(sSave, "Save")                                                                               \
    X(sClose, "Close")                                                                             \
    /* user editor */                                                                              \
    X(sSetupUser, "User Setup")                                                                    \
    X(sList, "List of Users")                                                                      \
    X(sPass, "Password")                                                                           \
    X(sHome, "Root Directory")                                                                     \
    X(sDisable, "Disable User Account")                                                            \
    X(sVirtual, "Virtual Directory Showing")                                                       \
    X(sVirtual2, "\"/C:/Directory/\" = \"/\"")                                                     \
    X(sMaxUser2, "per account:")                                                                   \
    X(sMaxUserIP1, "Max. of simultaneous user")                                                    \
    X(sMaxUserIP2, "per account/per IP: ")                                                         \
    X(sMaxSpeed, "Max. Download Speed (in K/S)")                                                   \
    X(sTimeOutLimit, "Time-Out: (Min) [Max.: 600 min]")                                            \
    X(sNotLim, "0 = No Time Limit")                                                                \
    X(sDirAcc, "Directory Access")                                                                 \
    X(sAdd, "Add")                                                                                 \
    X(sModify, "Modify")                                                                           \
    X(sDel, "Delete")                                                                              \
    X(sFiles, "Files")                                                                             \
    X(sDeny, "No Access")                                                                          \
    X(sRenFile, "Rename Files and Directories")                                                    \
    X(sDir, "Directory")                                                                           \
    X(sMake, "Create")                                                                             \
    X(sRemove, "Remove")                                                                           \
    X(sRenDir, "Rename Directories")                                                               \
    X(sSubDir, "Sub Directory Include")                                                            \
    X(sLink, "Virtual Link")                                                                       \
    X(sNameLnk, "Name of the Link in Directory.")                                                  \
    X(sNewUser, "New User")                                                                        \
    X(sCopyUser, "Copy User")                                                                      \
    X(sDelUser, "Delete User")                                                                     \
    X(sCount, "Count On")                                                                          \
    X(sCredit, "Credit")                                                                           \
    X(sCount1, "Count files per Session")                                                          \
    X(sCount2, "Count bytes per Session")                                                          \
    X(sCount3, "Count files on all Sessions")                                                      \
    X(sCount4, "Count bytes on all Sessions")                                                      \
    X(sNLogin, "What the new login?")                                                              \
    X(sNoRep, "You must choose a Directory to put a Rigth on it.")                                 \
    X(sNoSelChemin, "Please Choose a Directory")                                                   \
    X(sHomeDirInv, "The Home Directory doesn't exists")                                            \
    X(sAccessDirInv, "The Access Directory doesn't exists")                                        \
    X(sInvalidCarac, "The Login can't have this character: \\/:|*?\"<>")                           \
    /* IP access editor */                                                                         \
    X(sIPListRes, "List of IP to Allow/Block")                                                     \
    X(sIPDeny, "Deny")                                                                             \
    X(sIPAccept, "Allow")                                                                          \
    /* log colour dialog */                                                                        \
    X(sSepTag, "Separator Color")                                                                  \
    X(sTextTag, "Text Color")                                                                      \
    X(sIDTag, "User ID Color")                                                                     \
    X(sClientTag, "Username Color")                                                                \
    X(sIPTag, "IP Color")                                                                          \
    X(sDateTag, "Event Time Color")                                                                \
    X(sTimeTag, "Other Time Color")                                                                \
    X(sMiscTag, "Miscellaneous Text Color")                                                        \
    X(sFileTag, "File and Directory Color")                                                        \
    X(sBackTag, "Background Text Color")                                                           \
    X(sFontInfo, "Font:")                                                                          \
    X(sFontSelect, "Select")                                                                       \
    /* settings dialog, Advanced page */                                                           \
    X(sAdvanced, "Advanced")                                                                       \
    X(sLoginTimeOut, "Seconds to log in (0 = no limit):")                                          \
    X(sDataTimeOut, "Seconds for a data connection to start or move (0 = no limit):")              \
    X(sBanAfter, "Failed logins from one address before a ban (0 = never):")                       \
    X(sBanMinutes, "Minutes a ban lasts (0 = for good):")                                          \
    X(sTotalsDropped, "Transfer totals of %s dropped: the account no longer exists")               \
    X(sBindAddress, "Listen on this address (empty: every IPv4 address; :: for IPv6 too):")        \
    X(sPassivePorts, "Passive ports (for example 50000-50100; empty: any):")                       \
    X(sPassiveAddress, "Address in passive replies (IPv4; empty: the server's own):")              \
    /* operator window: session table, bans, log page, checks */                                   \
    X(sBadPort, "Port %s is not a port number (1 to 65535).")                                      \
    X(sRefusedIP, "Connection refused by the IP lists: %s")                                        \
    X(sRefusedFull, "Connection refused, too many users: %s")                                      \
    X(sOpDisconnect, "Disconnected by the operator: %s %s")                                        \
    X(sOpBan, "Address %s banned by the operator for %s")                                          \
    X(sOpUnban, "Ban lifted by the operator for %s")                                               \
    X(sOpAbort, "Transfer aborted by the operator: %s %s")                                         \
    X(sStopped, "Stopped")                                                                         \
    X(sListening, "Listening on %s")                                                               \
    X(sSince, "Connected Since")                                                                   \
    X(sCurrentFile, "Current File")                                                                \
    X(sSpeed, "Speed")                                                                             \
    X(sProgress, "Progress")                                                                       \
    X(sDontAsk, "Don't ask again")                                                                 \
    X(sAskDisconnect, "Disconnect %s?")                                                            \
    X(sAskBan, "Ban %s for %s?")                                                                   \
    X(sAskDelUser, "Delete the login %s?")                                                         \
    X(sBan15, "15 minutes")                                                                        \
    X(sBan60, "1 hour")                                                                            \
    X(sBanDay, "1 day")                                                                            \
    X(sBanForGood, "permanently")                                                                  \
    X(sBans, "Banned Addresses")                                                                   \
    X(sBanUntil, "Until")                                                                          \
    X(sUnban, "Unban")                                                                             \
    X(sFind, "Find:")                                                                              \
    X(sFindNext, "Next")                                                                           \
    X(sFindPrev, "Previous")                                                                       \
    X(sShowKind, "Show:")                                                                          \
    X(sAllKinds, "All entries")                                                                    \
    X(sKindServer, "Server")                                                                       \
    X(sKindSession, "Sessions")                                                                    \
    X(sKindCommand, "Commands")                                                                    \
    X(sKindTransfer, "Transfers")                                                                  \
    X(sKindRefusal, "Refusals")                                                                    \
    X(sKindOperator, "Operator actions")                                                           \
    X(sOnly, "Only:")                                                                              \
    X(sOnlyAll, "Everything")                                                                      \
    X(sOnlySession, "Session")                                                                     \
    X(sOnlyUser, "User")                                                                           \
    X(sOnlyAddress, "Address")                                                                     \
    X(sOnlyText, "Text")                                                                           \
    X(sCopyLines, "Copy Lines")                                                                    \
    X(sSaveLog, "Save View As...")                                                                 \
    X(sShowPass, "Show")                                                                           \
    X(sPlainLog, "Write the log file without colour codes.")                                       \
    X(sConfirmActions, "Ask before Disconnect User, Ban IP and Delete User.")                      \
    X(sFieldRange, "%s must be a whole number from %s to %s.")                                     \
    X(sFieldAddress, "%s must be an IP address, or empty.")                                        \
    X(sFieldIPv4, "%s must be an IPv4 address, or empty.")                                         \
    X(sFieldPorts, "%s must be a range of ports from %s to %s, such as 50000-50100, or empty.")    \
    /* transfer caps and ratios */                                                                 \
    X(sMaxUpSpeed, "Max. Upload Speed (in K/S)")                                                   \
    X(sMaxDownRate, "All downloads together, at most (K/S, 0 = no limit):")                        \
    X(sMaxUpRate, "All uploads together, at most (K/S, 0 = no limit):")                            \
    X(sEnforceRatios, "Refuse downloads beyond the accounts' ratios.")                             \
    X(sRatioNeed, "Download refused by the ratio %s: upload %s more first.")                       \
    X(sRatioSpent, "Download refused by the ratio %s: its credit is used up.")                     \
    X(sRatioFiles, "%s files")                                                                     \
    X(sRatioBytes, "%s bytes")                                                                     \
    X(sRatioState, "Ratio")                                                                        \
    X(sRatioOff, "Not counted")                                                                    \
    X(sRatioUsed, "%s, %s: %s of %s downloaded")                                                   \
    /* TLS: settings page, user editor, log and details */                                         \
    X(sTls, "TLS")                                                                                 \
    X(sTlsMode, "TLS (FTPS):")                                                                     \
    X(sTlsOff, "Off: plain FTP only")                                                              \
    X(sTlsAllow, "Allow: each client chooses")                                                     \
    X(sTlsRequire, "Require: no login or transfer without TLS")                                    \
    X(sTlsCertificate, "Certificate file (PEM, in the configuration folder or a full path):")      \
    X(sTlsKey, "Key file (PEM):")                                                                  \
    X(sTlsMinVersion, "Oldest TLS version:")                                                       \
    X(sTlsRequireReuse, "Data connections must resume the control connection's TLS session.")      \
    X(sImplicitTlsPort, "Implicit TLS port (0 = none; usually 990):")                              \
    X(sRequireTls, "Require TLS (login and data connections)")                                     \
    X(sTlsState, "control %s, data %s")                                                            \
    X(sTlsClear, "in clear text")                                                                  \
    X(sTlsProtected, "protected")                                                                  \
    X(sEncryption, "Encryption")                                                                   \
    /* about box */                                                                                \
    X(sWeb, "Home Page: ")                                                                         \
    X(sEmail, "Email")

namespace lang {
// #name turns the constant's own name into its key, so lang::sSave is {"sSave", "Save"}. Renaming
// a constant therefore changes the key that language files must use.
#define BREVANT_DECLARE_LANGUAGE_KEY(name, text) inline constexpr TLangKey name{#name, text};
// One inline constexpr constant per table entry; being inline, every file that includes this
// header shares the same definition.
BREVANT_LANGUAGE_KEYS(BREVANT_DECLARE_LANGUAGE_KEY)
#undef BREVANT_DECLARE_LANGUAGE_KEY
} // namespace lang

// The whole table in the order above (221 keys).
std::span<const TLangKey> AllLanguageKeys();

} // namespace core
