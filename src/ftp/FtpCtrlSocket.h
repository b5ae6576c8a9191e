// One client session: the control connection (itself a socket) with the
// client's state. Owns its data socket, its receive buffer and, when the
// engine opened the file itself, the transfer's stream.
#pragma once

#include "common/Pipe.h"
#include "common/Stream.h"
#include "ftp/AsciiLineEnds.h"
#include "ftp/DataChannel.h"
#include "ftp/FtpCommandType.h"
#include "net/TlsTransport.h"
#include "net/WSocket.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace ftp {

// Strings handed to and from the engine's events: keywords, parameters,
// replies and paths, never cut (paths are bounded by the path limits).
using TFtpString = std::string;

// A command line longer than this is refused (and the connection closed):
// room for a keyword and a path of the longest length Linux takes.
constexpr int32_t kMaxCommandLine = 8192;

enum TFtpCtrlState {
    ftpcInvalid,
    ftpcWaitingUserCode,
    ftpcWaitingPassword,
    ftpcReady,
    ftpcWaitingAnswer
};

class EFtpCtrlSocketException : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

class TFtpCtrlSocket;
using TFtpCtrlSocketCommandEvent =
    std::function<void(TFtpCtrlSocket& Sender, const char* CmdBuf, int CmdLen)>;

class TFtpCtrlSocket : public net::TCustomWSocket {
  public:
    explicit TFtpCtrlSocket(net::EventLoop& loop);
    ~TFtpCtrlSocket() override;

    std::string Name;

    // ---- session fields ----
    // The data channel: none until the first transfer or passive port
    // needs one (the engine makes it), so an idle session holds none.
    std::unique_ptr<TDataChannel> DataChannel;
    // The running transfer, from its command's acceptance to its last
    // reply; null when none runs (one at a time).
    const TTransfer* Transfer() const { return DataChannel ? DataChannel->Transfer() : nullptr; }
    bool TransferRunning() const { return Transfer() != nullptr; }
    // RcvSize() bytes while input waits in it; null when the session is idle.
    std::unique_ptr<char[]> RcvBuf;
    int32_t RcvCnt = 0;
    int64_t ConnectedSince = 0;
    // Tick the login time-out counts from: the banner, or a USER that ended
    // the session's login.
    int64_t LoginClockStart = 0;
    int64_t LastCommand = 0;
    int32_t CommandCount = 0;
    std::string Banner = "220-Fennic FTP Server ready";
    std::string UserName;
    std::string PassWord;
    bool CloseRequest = false;
    std::string HomeDir = "C:\\TEMP\\";
    TFtpCtrlState FtpState = ftpcInvalid;
    int32_t UserData = 0;
    int32_t ID = 0;
    TFtpCtrlSocketCommandEvent OnCommand;
    // TYPE I (or L 8): bytes as they are. Off (TYPE A, the default), files
    // move with CR LF on the wire and LF on disk.
    bool BinaryMode = false;
    std::string DataAddr;
    std::string DataPort = "ftp-data";
    std::string FileName;
    std::string FilePath;
    // A listing the host made for LIST, NLST or MLSD (OnBuildDirectory):
    // the engine takes it into the transfer at once.
    std::unique_ptr<common::TStream> Listing;
    std::string TransferError;
    // Bytes of the running download read from its file and handed to the
    // data connection (from its restart offset on, as the host set it).
    int64_t ByteCount = 0;
    TFtpCmdType CurrentCommand = ftpcPORT;
    int64_t RestartPos = 0;
    // Source of a rename, set by RNFR for the command that follows it only.
    std::string FromFileName;
    std::string FromFileShown; // as the client named it, for the replies
    std::string ToFileName;

    // ---- host-owned fields: the engine only zero-initialises them ----
    int64_t TransferStartTick = 0;
    uint8_t LoggedIn = 0;
    // Counted among its address's connections that have not logged in.
    uint8_t PreLoginCounted = 0;
    int64_t SessionUploadBytes = 0;
    int64_t SessionDownloadBytes = 0;
    int64_t TotalUpload = 0;
    int64_t TotalDownload = 0;
    // Offset the timed transfer started from, so only the bytes it moved count.
    int64_t TransferStartPos = 0;
    // How the engine acts on the paths the host checked: without following
    // any symbolic link (the host resolved them) unless the operator lets
    // every link be followed.
    common::TLinks ActLinks = common::TLinks::Follow;
    // The user the transfer was checked for: its log lines name this user
    // even when the client sends USER while it runs.
    std::string TransferUser;
    // Set by the host's transfer checks: the cap of the transfer they allow
    // (bytes a second, 0: none), and a refusal's own reply (empty: the
    // command's).
    int64_t RateLimit = 0;
    std::string RefusalReply;
    // Files moved, as the byte counters above.
    int64_t SessionFilesDown = 0;
    int64_t SessionFilesUp = 0;
    int64_t TotalFilesDown = 0;
    int64_t TotalFilesUp = 0;

    // ---- engine bookkeeping ----
    // The command line that is being handled was cut to kMaxCommandLine
    // bytes, so paths taken from it must not be acted on.
    bool LineWasCut = false;
    // An over-long line was refused: what follows is read and dropped.
    bool Ending = false;
    // The host refused the client (TFtpServer::Refuse): its close is on the
    // way, and nothing more is answered or read.
    bool Refused = false;
    // Counts accepted transfers, so an action posted for one transfer never
    // acts on a later one.
    uint32_t TransferSerial = 0;
    // Chunk buffer of downloads and uploads.
    std::vector<char> DataBuf;
    // After "EPSV ALL" only EPSV may set up data connections.
    bool EpsvAll = false;
    // The listing being made shows dot-files ("LIST -a"), or is MLSD's.
    bool ListHidden = false;
    bool ListMachine = false;
    // Wrong passwords given on this connection.
    int32_t FailedLogins = 0;

    // ---- TLS ----
    // PBSZ was given (after AUTH TLS), and PROT P: data connections are
    // protected from the next transfer on.
    bool PbszGiven = false;
    bool ProtectData = false;
    // This session must use TLS (the server's mode, or its account's):
    // transfers need PROT P.
    bool RequireTls = false;
    // The last transfer's data connection was protected.
    bool DataWasProtected = false;
    // The control connection's TLS, once AUTH TLS (or an implicit listener)
    // switched it on; null while it is plain.
    net::TTlsTransport* ControlTls() const;
    // AUTH TLS: the reply now on its way goes out plain, then `tls` takes
    // over. SECURITY: whatever the client sent after the command, before
    // its handshake, is dropped unread (it would otherwise pass as if it
    // had come through TLS: the STARTTLS command injection).
    void SecureAfterReply(std::unique_ptr<net::TTransport> tls);

    // ---- operations ----
    int32_t RcvSize() const { return rcvSize_; }
    void SetRcvSize(int32_t size);
    const std::string& Directory() const { return directory_; }
    // Applies the directory rules; raises their refusal text.
    void SetDirectory(const std::string& value);
    // Puts back a directory this session had before, as it was.
    void RestoreDirectory(const std::string& saved) { directory_ = saved; }
    bool AbortingTransfer() const { return abortingTransfer_; }
    void SetAbortingTransfer(bool value) { abortingTransfer_ = value; }
    std::string PeerAddr() const override { return peerAddr_; }
    // The control connection's own address, as GetSockName tells it: read
    // once, since it never changes while connected (every passive reply
    // and data connection asks for it).
    int LocalAddress(net::TSockAddr& addr);
    // Sends the banner and waits for USER.
    void StartConnection();
    void RefreshLastCommand();
    // Stops handling this client's commands (and reading them) until
    // ReleaseInput: a delayed reply must come before the next command's.
    void HoldInput();
    void ReleaseInput();

    // Commands handled for one session per turn of the loop, so a client
    // that streams commands cannot starve the others.
    static constexpr int kCommandsPerTurn = 16;
    // Unsent replies above this stop the reading of commands until they
    // have drained: a client that never reads cannot grow the server.
    static constexpr int64_t kMaxUnsentReplies = 64 * 1024;

  protected:
    void TriggerDataAvailable(uint16_t error) override;
    bool HasDataAvailableHandler() const override { return true; }
    void TriggerSessionConnected(uint16_t error) override;
    void TriggerDataSent(uint16_t error) override;

  private:
    void CachePeerAddr();
    // Hands the complete lines in RcvBuf to OnCommand, within the budget of
    // one turn; what is left waits for a later turn or for the replies to drain.
    void HandleLines();
    void ContinueNextTurn();
    // Frees RcvBuf once it holds nothing.
    void ReleaseIdleBuffer();

    // Waits for the AUTH TLS reply to leave (SecureAfterReply).
    std::unique_ptr<net::TTransport> pendingTls_;
    bool continuePosted_ = false;
    bool waitingForDrain_ = false;
    bool held_ = false;
    std::shared_ptr<int> alive_ = std::make_shared<int>(0);

    int32_t rcvSize_ = 0;
    std::string directory_ = "C:\\TEMP\\";
    bool abortingTransfer_ = false;
    std::string peerAddr_;
    std::optional<net::TSockAddr> localAddr_; // read at first use
};

} // namespace ftp
