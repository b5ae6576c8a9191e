/*
 * Registers the FTP command keywords and sends every call through one dispatcher. CommandEntries
 * holds a static table that binds each keyword to a handler member, a command code (or kNoCode)
 * and a login-gate flag. FillCommandTable adds one lambda per entry, and each lambda holds a
 * reference into that static table. RunCommand applies three checks in order: the login gate, the
 * argument check and the data-protection check. Only then does it record the command code and call
 * the handler, so a refusal leaves both CurrentCommand and the handler untouched.
 */
#include "ftp/FtpServer.h"

namespace ftp {

namespace {
// Marks entries that leave CurrentCommand as it was; it can never equal a TFtpCmdType, whose
// uint8_t values are all non-negative.
constexpr int kNoCode = -1;

// The commands that move data over a data connection.
bool IsTransferCode(int code) {
    // Entries with kNoCode never match here, so MLSD meets the protection check only because its
    // table code is ftpcLIST.
    return code == ftpcRETR || code == ftpcSTOR || code == ftpcAPPE || code == ftpcSTOU ||
           code == ftpcLIST || code == ftpcNLST;
}
} // namespace

// Aliases such as XMKD/MKD, XRMD/RMD and XCWD/CWD share both handler and code, so CurrentCommand
// cannot tell them apart.
std::span<const TFtpServer::TCommandEntry> TFtpServer::CommandEntries() {
    // Table order is also the search order.
    static const TCommandEntry kEntries[] = {
        {"PORT", &TFtpServer::CommandPORT, ftpcPORT, true},
        {"STOR", &TFtpServer::CommandSTOR, ftpcSTOR, true},
        {"RETR", &TFtpServer::CommandRETR, ftpcRETR, true},
        {"CWD", &TFtpServer::CommandCWD, ftpcCWD, true},
        {"XPWD", &TFtpServer::CommandXPWD, ftpcXPWD, true},
        {"PWD", &TFtpServer::CommandPWD, ftpcPWD, true},
        {"USER", &TFtpServer::CommandUSER, ftpcUSER, false},
        {"PASS", &TFtpServer::CommandPASS, kNoCode, false},
        {"LIST", &TFtpServer::CommandLIST, ftpcLIST, true},
        {"NLST", &TFtpServer::CommandNLST, ftpcNLST, true},
        {"TYPE", &TFtpServer::CommandTYPE, ftpcTYPE, true},
        {"SYST", &TFtpServer::CommandSYST, ftpcSYST, true},
        {"QUIT", &TFtpServer::CommandQUIT, ftpcQUIT, false},
        {"DELE", &TFtpServer::CommandDELE, ftpcDELE, true},
        {"SIZE", &TFtpServer::CommandSIZE, ftpcSIZE, true},
        {"REST", &TFtpServer::CommandREST, ftpcREST, true},
        {"RNFR", &TFtpServer::CommandRNFR, ftpcRNFR, true},
        {"RNTO", &TFtpServer::CommandRNTO, ftpcRNTO, true},
        {"MKD", &TFtpServer::CommandMKD, ftpcMKD, true},
        {"RMD", &TFtpServer::CommandRMD, ftpcRMD, true},
        {"ABOR", &TFtpServer::CommandABOR, kNoCode, false},
        {"PASV", &TFtpServer::CommandPASV, kNoCode, true},
        {"NOOP", &TFtpServer::CommandNOOP, ftpcNOOP, false},
        {"CDUP", &TFtpServer::CommandCDUP, ftpcCDUP, true},
        {"APPE", &TFtpServer::CommandAPPE, ftpcAPPE, true},
        {"STRU", &TFtpServer::CommandSTRU, ftpcSTRU, false},
        {"XMKD", &TFtpServer::CommandMKD, ftpcMKD, true},
        {"XRMD", &TFtpServer::CommandRMD, ftpcRMD, true},
        {"MDTM", &TFtpServer::CommandMDTM, ftpcMDTM, false},
        {"MODE", &TFtpServer::CommandMODE, kNoCode, true},
        {"OVER", &TFtpServer::CommandOVER, kNoCode, false},
        {"STOU", &TFtpServer::CommandSTOU, ftpcSTOU, true},
        // What current clients ask for beyond the classic set.
        {"FEAT", &TFtpServer::CommandFEAT, kNoCode, false},
        {"OPTS", &TFtpServer::CommandOPTS, kNoCode, false},
        {"HELP", &TFtpServer::CommandHELP, kNoCode, false},
        {"CLNT", &TFtpServer::CommandCLNT, kNoCode, false},
        {"SITE", &TFtpServer::CommandSITE, kNoCode, true},
        {"EPSV", &TFtpServer::CommandEPSV, kNoCode, true},
        {"EPRT", &TFtpServer::CommandEPRT, kNoCode, true},
        {"MFMT", &TFtpServer::CommandMFMT, kNoCode, true},
        {"MLSD", &TFtpServer::CommandMLSD, ftpcLIST, true},
        {"MLST", &TFtpServer::CommandMLST, kNoCode, true},
        // RFC 1123's names of CWD and CDUP, and the RFC 959 commands left.
        {"XCWD", &TFtpServer::CommandCWD, ftpcCWD, true},
        {"XCUP", &TFtpServer::CommandCDUP, ftpcCDUP, true},
        {"ALLO", &TFtpServer::CommandALLO, kNoCode, true},
        {"STAT", &TFtpServer::CommandSTAT, kNoCode, true},
        // FTP over TLS (RFC 4217).
        {"AUTH", &TFtpServer::CommandAUTH, kNoCode, false},
        {"PBSZ", &TFtpServer::CommandPBSZ, kNoCode, false},
        {"PROT", &TFtpServer::CommandPROT, kNoCode, false},
        {"CCC", &TFtpServer::CommandCCC, kNoCode, false},
    };
    // The array is a function-local static, so the span and every reference into it stay valid for
    // the rest of the program.
    return kEntries;
}

void TFtpServer::FillCommandTable() {
    // The loop variable is a reference into the static array, which is what makes it valid for
    // each lambda to capture &entry.
    for (const TCommandEntry& entry : CommandEntries())
        AddCommand(entry.Keyword, [this, &entry](TFtpCtrlSocket& client, TFtpString& keyword,
                                                 TFtpString& params, TFtpString& answer) {
            RunCommand(entry, client, keyword, params, answer);
        });
}

void TFtpServer::RunCommand(const TCommandEntry& entry, TFtpCtrlSocket& client, TFtpString& keyword,
                            TFtpString& params, TFtpString& answer) {
    // The login gate: nothing but this reply before a successful login.
    if (entry.Gate && client.FtpState != ftpcReady) {
        answer = "530 Please login with USER and PASS.";
        return;
    }
    // The argument check comes after the gate, so a client that has not logged in gets 530 even
    // for malformed parameters.
    if (!ArgumentIsClean(params)) {
        answer = "501 Syntax error in parameters or arguments.";
        return;
    }
    // For example, a logged-in RETR for which TransferNeedsProtection is true gets 521, and
    // CurrentCommand keeps the code of the previous command.
    if (IsTransferCode(entry.Code) && TransferNeedsProtection(client)) {
        answer = "521 Data connections must be encrypted (PROT P).";
        return;
    }
    // The cast is valid because every code in the table is either a TFtpCmdType value or kNoCode,
    // and kNoCode is filtered out here.
    if (entry.Code != kNoCode) client.CurrentCommand = static_cast<TFtpCmdType>(entry.Code);
    (this->*entry.Handler)(client, keyword, params, answer);
}

} // namespace ftp
