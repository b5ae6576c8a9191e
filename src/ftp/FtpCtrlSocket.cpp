#include "ftp/FtpCtrlSocket.h"

#include "common/Clock.h"
#include "common/TextUtil.h"
#include "ftp/FtpPaths.h"

#include <cstring>

namespace ftp {

TFtpCtrlSocket::TFtpCtrlSocket(net::EventLoop& loop) : net::TCustomWSocket(loop) {
    SetRcvSize(kMaxCommandLine);
    // One read per readiness: the line budget below then bounds each turn.
    // Replies go out at once, never held back for the client's delayed
    // acknowledgement (about 40 ms per reply otherwise).
    ComponentOptions = net::wsoNoReceiveLoop | net::wsoTcpNoDelay;
    // The session's own changes of state cache the peer's address, which
    // stays readable after the connection closed.
    OnChangeState = [this](net::TCustomWSocket&, net::TSocketState, net::TSocketState next) {
        if (next == net::wsConnected) CachePeerAddr();
    };
}

TFtpCtrlSocket::~TFtpCtrlSocket() {
    RcvCnt = 0;
    SetRcvSize(0);
    DataChannel.reset();
}

void TFtpCtrlSocket::CachePeerAddr() {
    std::string addr = net::TCustomWSocket::PeerAddr();
    if (addr != "error") peerAddr_ = addr;
}

int TFtpCtrlSocket::LocalAddress(net::TSockAddr& addr) {
    if (!localAddr_) {
        net::TSockAddr local;
        if (GetSockName(local) != 0) return -1;
        localAddr_ = local;
    }
    addr = *localAddr_;
    return 0;
}

void TFtpCtrlSocket::TriggerSessionConnected(uint16_t error) {
    CachePeerAddr();
    net::TCustomWSocket::TriggerSessionConnected(error);
}

void TFtpCtrlSocket::SetRcvSize(int32_t size) {
    if (RcvCnt != 0) throw EFtpCtrlSocketException("Data in buffer, can't change size");
    if (size < 0) size = 0;
    rcvSize_ = size;
    // Made when input arrives, freed when every line in it was handled: an
    // idle session holds no receive buffer.
    RcvBuf.reset();
}

void TFtpCtrlSocket::ReleaseIdleBuffer() {
    if (RcvCnt == 0) RcvBuf.reset();
}

void TFtpCtrlSocket::SetDirectory(const std::string& value) {
    directory_ = ApplyDirectoryRules(directory_, value);
}

void TFtpCtrlSocket::StartConnection() {
    ConnectedSince = common::TickCount();
    LoginClockStart = ConnectedSince;
    LastCommand = 0;
    CommandCount = 0;
    FtpState = ftpcWaitingUserCode;
    SendStr(Banner + "\r\n");
}

void TFtpCtrlSocket::RefreshLastCommand() {
    LastCommand = common::TickCount();
}

void TFtpCtrlSocket::TriggerDataAvailable(uint16_t) {
    if (rcvSize_ <= 1) return;
    if (Ending) {
        // Read and drop what follows the refused line, so the close stays orderly.
        char discard[1024];
        while (Receive(discard, sizeof discard) > 0) {
        }
        return;
    }
    int room = rcvSize_ - RcvCnt - 1;
    if (room > 0 && !waitingForDrain_ && !held_) {
        // Not zero-filled: only the bytes received are ever read.
        if (!RcvBuf) RcvBuf = std::make_unique_for_overwrite<char[]>(static_cast<size_t>(rcvSize_));
        int len = Receive(RcvBuf.get() + RcvCnt, room);
        if (len > 0) {
            RcvCnt += len;
            RcvBuf[static_cast<size_t>(RcvCnt)] = '\0';
        }
    }
    if (!continuePosted_) HandleLines();
    ReleaseIdleBuffer();
}

net::TTlsTransport* TFtpCtrlSocket::ControlTls() const {
    return dynamic_cast<net::TTlsTransport*>(Transport());
}

void TFtpCtrlSocket::SecureAfterReply(std::unique_ptr<net::TTransport> tls) {
    // SECURITY: the rest of the read that held AUTH TLS is thrown away,
    // and nothing more is read until TLS carries it.
    if (RcvBuf) std::memset(RcvBuf.get(), 0, static_cast<size_t>(rcvSize_));
    RcvCnt = 0;
    HoldInput();
    pendingTls_ = std::move(tls);
}

void TFtpCtrlSocket::TriggerDataSent(uint16_t error) {
    if (pendingTls_) {
        // The reply went out plain: TLS from the next byte on.
        SetTransport(std::move(pendingTls_));
        ReleaseInput();
    }
    if (waitingForDrain_) {
        // The client read its replies: take its commands again.
        waitingForDrain_ = false;
        if (!held_) SetReceiving(true);
        ContinueNextTurn();
    }
    net::TCustomWSocket::TriggerDataSent(error);
}

void TFtpCtrlSocket::HoldInput() {
    held_ = true;
    SetReceiving(false);
}

void TFtpCtrlSocket::ReleaseInput() {
    if (!held_) return;
    held_ = false;
    if (!waitingForDrain_) SetReceiving(true);
    ContinueNextTurn();
}

void TFtpCtrlSocket::ContinueNextTurn() {
    if (continuePosted_) return;
    continuePosted_ = true;
    std::weak_ptr<int> alive = alive_;
    Loop().Post([this, alive] {
        if (alive.expired()) return;
        continuePosted_ = false;
        if (State() == net::wsConnected && !Ending) HandleLines();
        ReleaseIdleBuffer();
    });
}

void TFtpCtrlSocket::HandleLines() {
    for (int handled = 0; RcvCnt > 0 && !held_; ++handled) {
        if (QueuedBytes() > kMaxUnsentReplies) {
            waitingForDrain_ = true;
            SetReceiving(false);
            return;
        }
        if (handled == kCommandsPerTurn) {
            ContinueNextTurn();
            return;
        }
        char* start = RcvBuf.get();
        char* lf = static_cast<char*>(std::memchr(start, '\n', static_cast<size_t>(RcvCnt)));
        if (!lf) {
            if (RcvCnt < rcvSize_ - 1) return; // wait for the rest of the line
            // The buffer is full without a line end.
            static const char kOver[] = "OVER\r\n";
            std::memcpy(start, kOver, sizeof kOver - 1);
            RcvCnt = static_cast<int32_t>(sizeof kOver - 1);
            lf = start + RcvCnt - 1;
        }
        int lineLen = static_cast<int>(lf - start);
        LastCommand = common::TickCount();
        ++CommandCount;
        int passLen = (lineLen >= 2 && start[lineLen - 1] == '\r') ? lineLen - 1 : lineLen;
        // Hand over a copy: the handler may receive into RcvBuf again.
        std::string line(start, static_cast<size_t>(passLen));
        int rest = RcvCnt - lineLen - 1;
        if (rest > 0) std::memmove(start, lf + 1, static_cast<size_t>(rest));
        // No copy of a command (a password) stays behind in the buffer.
        std::memset(start + (rest > 0 ? rest : 0), 0, static_cast<size_t>(lineLen + 1));
        RcvCnt = rest > 0 ? rest : 0;
        if (OnCommand) OnCommand(*this, line.data(), static_cast<int>(line.size()));
        common::WipeString(line);
        // Nothing more runs once the connection closed or the line was refused.
        if (State() != net::wsConnected || Ending) {
            RcvCnt = 0;
            return;
        }
    }
}

} // namespace ftp
