// One transfer command (RETR, STOR, APPE, STOU, LIST, NLST, MLSD) from its
// acceptance to its last reply: what it moves, from or into what, how far
// it got and how it ended. The data channel owns it while it runs.
#pragma once

#include "common/Pipe.h"
#include "common/Stream.h"
#include "ftp/AsciiLineEnds.h"
#include "ftp/FtpCommandType.h"
#include "ftp/TransferPace.h"

#include <cstdint>
#include <memory>
#include <string>

namespace ftp {

enum class TTransferKind { Download, Listing, Upload };

// How a transfer's data connection ended, which decides its last reply.
enum class TTransferEnd {
    Complete,      // all data moved: 226
    NoConnection,  // the data connection could not be made: 425
    Aborted,       // ABOR, the operator, a time-out or an error of ours: 426 with the reason
    ConnectionLost // the peer or the network broke it: 426 with the error
};

struct TTransfer {
    TFtpCmdType Command = ftpcRETR; // the command that started it decides its replies
    TTransferKind Kind = TTransferKind::Download;
    // Counts accepted transfers, so an action posted for one never acts on
    // a later one.
    uint32_t Serial = 0;
    // The file or listing it moves (the engine's own file, or the host's
    // listing): owned here and nowhere else.
    std::unique_ptr<common::TStream> Stream;
    // Text in ASCII mode: line ends converted on the way.
    bool Ascii = false;
    TAsciiSender AsciiOut;
    TAsciiReceiver AsciiIn;
    // Bytes may move between the socket and the file without a copy
    // (sendfile, splice) until the system or the transport refuses that.
    bool ZeroCopy = true;
    std::unique_ptr<common::TPipe> Pipe; // an upload's splice pipe, made on first use
    // The upload made its file (it did not exist before the command).
    bool CreatedFile = false;
    // Its data connection was made.
    bool Connected = false;
    // The last byte was handed to the data connection: its close follows.
    bool DataEnded = false;
    // Bytes of the file moved by this transfer (received and written, or
    // read and sent), whatever crossed the wire.
    int64_t FileBytes = 0;
    // Tick of the transfer's last sign of life; the data time-out counts from it.
    int64_t ActivityTick = 0;
    // The name a STOU upload answers with at its end.
    std::string StoredName;
    // QUIT arrived while it ran: the goodbye and the close follow its last reply.
    bool QuitAfter = false;
    // Bytes a second the account lets it move (0: no cap), and its pace once
    // connected under that cap or a server-wide one.
    int64_t RateLimit = 0;
    std::unique_ptr<TTransferPace> Pace;
    TTransferEnd End = TTransferEnd::Complete;
    uint16_t LostError = 0; // the socket error of ConnectionLost

    bool Uploads() const { return Kind == TTransferKind::Upload; }
};

inline TTransferKind TransferKindOf(TFtpCmdType command) {
    if (command == ftpcSTOR || command == ftpcAPPE || command == ftpcSTOU)
        return TTransferKind::Upload;
    return command == ftpcRETR ? TTransferKind::Download : TTransferKind::Listing;
}

} // namespace ftp
