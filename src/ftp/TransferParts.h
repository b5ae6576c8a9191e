// Pieces the transfer commands share: the chunk size and buffer, and the
// busy reply.
#pragma once

#include "ftp/FtpCtrlSocket.h"
#include "ftp/FtpServer.h"

namespace ftp {

// Transfers move large chunks per loop pass; the data socket's send queue
// holds one chunk in one block.
constexpr int kChunkSize = 1024 * 1024;

inline constexpr char kTransferBusy[] = "425 Data connection already in use.";

// The session's chunk buffer, made on its first transfer.
inline char* ChunkBuffer(TFtpCtrlSocket& client) {
    if (client.DataBuf.size() != static_cast<size_t>(kChunkSize))
        client.DataBuf.assign(kChunkSize, '\0');
    return client.DataBuf.data();
}

} // namespace ftp
