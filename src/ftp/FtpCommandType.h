// The codes of the standard commands, as a session stores the command it
// handles and the one that started its transfer.
#pragma once

#include <cstdint>

namespace ftp {

// Codes stored in CurrentCommand.
enum TFtpCmdType : uint8_t {
    ftpcPORT = 0,
    ftpcSTOR = 1,
    ftpcRETR = 2,
    ftpcCWD = 3,
    ftpcXPWD = 4,
    ftpcPWD = 5,
    ftpcUSER = 6,
    ftpcPASS = 7,
    ftpcLIST = 8,
    ftpcRMD = 9,
    ftpcTYPE = 10,
    ftpcSYST = 11,
    ftpcQUIT = 12,
    ftpcDELE = 13,
    ftpcRNFR = 14,
    ftpcMKD = 15,
    ftpcRNTO = 16,
    ftpcNOOP = 17,
    ftpcNLST = 18,
    ftpcCDUP = 20,
    ftpcSIZE = 21,
    ftpcREST = 22,
    ftpcAPPE = 23,
    ftpcSTRU = 24,
    ftpcMDTM = 25,
    ftpcSTOU = 26,
};

} // namespace ftp
