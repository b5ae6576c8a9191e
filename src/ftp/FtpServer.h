// The FTP protocol engine: the listener, the client sessions, the command
// table and the standard commands. It keeps per-client state and moves bytes;
// every decision of policy is left to the host through the On... events.
// Owns the listening socket and every session.
#pragma once

#include "ftp/FtpCommandType.h"
#include "ftp/FtpCtrlSocket.h"
#include "ftp/FtpPaths.h"
#include "ftp/FtpServerEvents.h"
#include "ftp/TransferPace.h"
#include "net/TlsContext.h"
#include "net/WSocket.h"

#include <memory>
#include <optional>
#include <random>
#include <span>
#include <string>
#include <vector>

namespace ftp {

// Where the server listens besides its main Addr and Port, and what the
// connections it takes start with: plain FTP, or TLS from the first byte
// (implicit FTPS, usually port 990).
enum class TListenerKind { Plain, ImplicitTls };
struct TListenerConfig {
    std::string Addr;
    std::string Port;
    TListenerKind Kind = TListenerKind::Plain;
};

struct TFtpSrvCommandTableItem {
    std::string KeyWord;
    TFtpSrvCommandProc Proc;
};

class TFtpServer {
  public:
    static constexpr int kMaxCommands = 64;

    explicit TFtpServer(net::EventLoop& loop);
    ~TFtpServer();
    TFtpServer(const TFtpServer&) = delete;
    TFtpServer& operator=(const TFtpServer&) = delete;

    // ---- properties ----
    std::string Addr = "0.0.0.0";
    std::string Port = "ftp";
    std::string Banner = "220 Fennic FTP Server ready.";
    int32_t UserData = 0;
    int32_t MaxClients = 0;
    // A wrong password is answered after this many milliseconds, and the
    // connection closes after MaxLoginFailures of them (0: no limit).
    int32_t LoginFailureDelay = 1000;
    int32_t MaxLoginFailures = 3;
    // Seconds a data connection may take to be made, or stay without moving
    // a byte, before its transfer ends (0: no limit). Applied by
    // CheckDataTimeOuts, which the host's timer calls.
    int32_t DataTimeOut = 0;
    // Passive data connections listen on a port of this range (0 and 0:
    // any port), and 227 replies name this IPv4 address (empty: the control
    // connection's local address), for servers behind NAT and firewalls.
    int32_t PassivePortMin = 0;
    int32_t PassivePortMax = 0;
    std::string PassiveAddress;
    // Server-wide caps of all downloads and of all uploads (bytes a second,
    // 0: none), shared fairly among the transfers that run; a transfer takes
    // the rate in force when its data connection is made.
    TRatePool DownloadRate;
    TRatePool UploadRate;
    // Listeners opened by Start after the main one (Addr, Port). One that
    // cannot open leaves the others listening; Start lists why in
    // ListenerFailures.
    std::vector<TListenerConfig> ExtraListeners;
    std::vector<std::string> ListenerFailures;
    // TLS (AUTH TLS, PROT P, implicit listeners); null: none is offered.
    std::shared_ptr<const net::TTlsContext> Tls;
    // Every client must use TLS: a USER before AUTH TLS answers "530 TLS
    // required." and a transfer without PROT P answers 521.
    bool TlsRequired = false;
    // A protected data connection must resume its control connection's TLS
    // session (so nobody else can take it).
    bool TlsRequireReuse = true;
    // Creates the session object for each accepted client.
    std::function<std::unique_ptr<TFtpCtrlSocket>()> ClientClass;

    // ---- events, in their published order ----
    TFtpSrvNotifyEvent OnStart;
    TFtpSrvNotifyEvent OnStop;
    TFtpSrvAuthenticateEvent OnAuthenticate;
    TFtpSrvClientConnectEvent OnClientDisconnect;
    TFtpSrvClientConnectEvent OnClientConnect;
    TFtpSrvClientCommandEvent OnClientCommand;
    TFtpSrvAnswerToClientEvent OnAnswerToClient;
    TFtpSrvChangeDirectoryEvent OnChangeDirectory;
    TFtpSrvValidateEvent OnMakeDirectory;
    TFtpSrvBuildDirectoryEvent OnBuildDirectory;
    TFtpSrvBuildDirectoryEvent OnAlterDirectory;
    TFtpSrvDataSessionEvent OnStorSessionConnected;
    TFtpSrvDataSessionEvent OnRetrSessionConnected;
    TFtpSrvDataSessionEvent OnStorSessionClosed;
    TFtpSrvDataSessionEvent OnRetrSessionClosed;
    TFtpSrvDataSessionEvent OnRetrDataSent;
    TFtpSrvValidateEvent OnValidatePut;
    TFtpSrvValidateEvent OnValidateDele;
    TFtpSrvValidateEvent OnValidateRmd;
    TFtpSrvValidateEvent OnValidateRnFr;
    TFtpSrvValidateEvent OnValidateRnTo;
    TFtpSrvValidateEvent OnValidateGet;
    TFtpSrvDataAvailableEvent OnStorDataAvailable;
    TFtpSrvGetUniqueFileNameEvent OnGetUniqueFileName;
    TFtpSrvGetProcessingEvent OnGetProcessing;
    TFtpSrvCommandSizeEvent OnCommandSize;
    // Changing a file's time or mode (MFMT, SITE UTIME, SITE CHMOD): the
    // host decides and says where to act, as for the other checks.
    TFtpSrvValidateEvent OnValidateChange;
    // Something in the engine that cannot happen did (a data channel told
    // to change state where it cannot): the host logs it; the engine has
    // already put things right (the channel reset, its transfer aborted).
    TFtpSrvFaultEvent OnFault;
    // MLST's "perm" fact of one item.
    TFtpSrvItemPermEvent OnItemPerm;
    // USER: whether that account must use TLS.
    TFtpSrvTlsRequiredEvent OnTlsRequired;

    // ---- operations ----
    void Start();
    void Stop();
    void DisconnectAll();
    int ClientCount() const { return static_cast<int>(clients_.size()); }
    int CommandCount() const { return static_cast<int>(cmdTable_.size()); }
    TFtpCtrlSocket* Client(int index) const;
    void AddCommand(const std::string& keyword, TFtpSrvCommandProc proc);
    void SendAnswer(TFtpCtrlSocket& client, TFtpString answer);
    // The main listener listens.
    bool Listening() const;
    // The host refuses a client (its address, its limits): `reply` is the
    // last line it hears, the connection closes once that went out, and
    // nothing after it is read or answered. Before the banner, no banner.
    void Refuse(TFtpCtrlSocket& client, const std::string& reply);
    // Local port the listener is bound to (useful with Port "0").
    int ListeningPort();

    // Deferred actions, posted to the loop; each runs only if the session
    // is still listed under the same ID.
    void PostCloseRequest(TFtpCtrlSocket& client);
    void PostRemoveClient(TFtpCtrlSocket& client);
    void PostAbortTransfer(TFtpCtrlSocket& client);
    // Starts the data connection of a download later (the host calls it
    // after a delayed send).
    void PostStartSend(TFtpCtrlSocket& client);
    // Ends the session's transfer (running or waiting for its data
    // connection) at once: the data connection closes and the client hears
    // "426 Connection closed; <reason>.". False when none runs.
    bool AbortTransfer(TFtpCtrlSocket& client, const std::string& reason);
    // Ends transfers whose data connection was not made within DataTimeOut
    // ("425") or moved no byte for that long ("426"). `now` is a tick.
    void CheckDataTimeOuts(int64_t now);

  private:
    struct TListener {
        TListenerConfig Config;
        std::unique_ptr<net::TWSocket> Socket;
    };
    void Listen(TListener& listener, bool main);
    enum class Action { Close, Remove, AbortTransfer, StartSend };

    void PostAction(Action action, TFtpCtrlSocket& client);
    void RunAction(Action action, TFtpCtrlSocket* client, int32_t id, uint32_t serial);
    TFtpCtrlSocket* FindClient(TFtpCtrlSocket* client, int32_t id) const;
    void RemoveClient(TFtpCtrlSocket& client);
    void ServerWSocketSessionAvailable(TListener& listener, uint16_t error);
    void ServerWSocketChangeState(net::TSocketState next);
    void ClientCommand(TFtpCtrlSocket& client, const char* cmdBuf, int cmdLen);
    // Runs the table's handler of `keyword`, or answers 500.
    void DispatchCommand(TFtpCtrlSocket& client, TFtpString& keyword, TFtpString& params,
                         TFtpString& answer);
    void ClientSessionClosed(TFtpCtrlSocket& client);
    void ClientDataSent(TFtpCtrlSocket& client);
    // The commands: keyword, handler, the command type it records, and
    // whether it waits for a login.
    struct TCommandEntry {
        const char* Keyword;
        void (TFtpServer::*Handler)(TFtpCtrlSocket&, TFtpString&, TFtpString&, TFtpString&);
        int Code;
        bool Gate;
    };
    static std::span<const TCommandEntry> CommandEntries();
    void FillCommandTable();
    // The checks every command passes (login, clean argument, protection)
    // before its handler runs.
    void RunCommand(const TCommandEntry& entry, TFtpCtrlSocket& client, TFtpString& keyword,
                    TFtpString& params, TFtpString& answer);
    // Answers a wrong password later (false: at once, as no delay is set).
    bool DelayLoginFailure(TFtpCtrlSocket& client);
    static void ForgetRenameSource(TFtpCtrlSocket& client);
    // An exception's message as reply text: on one line, whatever it held.
    static std::string Reason(const std::exception& e);
    // Path of a command's argument; refuses a path cut by the line limit.
    std::string ClientFilePath(TFtpCtrlSocket& client, const std::string& name);
    // SECURITY: the one place where arguments with control bytes are refused.
    static bool ArgumentIsClean(const std::string& params);
    // The path a host check left for the command to act on.
    static std::string AcceptHostPath(TFtpString path);
    struct TCheckedPath {
        std::string Shown; // as first built, for the replies
        std::string Path;  // where the command acts: exactly what the host checked
        bool Allowed = false;
    };
    // Builds the path of a command's argument and lets the host's check
    // decide and say where to act. The caller restores the directory the
    // check may have moved.
    TCheckedPath CheckWith(const TFtpSrvValidateEvent& event, TFtpCtrlSocket& client,
                           const std::string& params);
    // RNTO onto the existing file `target`: the account may delete it there.
    bool MayReplace(TFtpCtrlSocket& client, const std::string& params, const std::string& target);
    // The SIZE/MDTM path hook: where to act, or nothing when the host refused.
    std::optional<std::string> PathAfterHook(TFtpCtrlSocket& client, const std::string& params);

    // ---- commands ----
    void CommandUSER(TFtpCtrlSocket& c, TFtpString& k, TFtpString& p, TFtpString& a);
    void CommandPASS(TFtpCtrlSocket& c, TFtpString& k, TFtpString& p, TFtpString& a);
    void CommandQUIT(TFtpCtrlSocket& c, TFtpString& k, TFtpString& p, TFtpString& a);
    void CommandNOOP(TFtpCtrlSocket& c, TFtpString& k, TFtpString& p, TFtpString& a);
    void CommandSYST(TFtpCtrlSocket& c, TFtpString& k, TFtpString& p, TFtpString& a);
    void CommandTYPE(TFtpCtrlSocket& c, TFtpString& k, TFtpString& p, TFtpString& a);
    void CommandMODE(TFtpCtrlSocket& c, TFtpString& k, TFtpString& p, TFtpString& a);
    void CommandSTRU(TFtpCtrlSocket& c, TFtpString& k, TFtpString& p, TFtpString& a);
    void CommandOVER(TFtpCtrlSocket& c, TFtpString& k, TFtpString& p, TFtpString& a);
    void CommandCWD(TFtpCtrlSocket& c, TFtpString& k, TFtpString& p, TFtpString& a);
    void CommandCDUP(TFtpCtrlSocket& c, TFtpString& k, TFtpString& p, TFtpString& a);
    void CommandPWD(TFtpCtrlSocket& c, TFtpString& k, TFtpString& p, TFtpString& a);
    void CommandXPWD(TFtpCtrlSocket& c, TFtpString& k, TFtpString& p, TFtpString& a);
    void CommandMKD(TFtpCtrlSocket& c, TFtpString& k, TFtpString& p, TFtpString& a);
    void CommandRMD(TFtpCtrlSocket& c, TFtpString& k, TFtpString& p, TFtpString& a);
    void CommandPORT(TFtpCtrlSocket& c, TFtpString& k, TFtpString& p, TFtpString& a);
    void CommandPASV(TFtpCtrlSocket& c, TFtpString& k, TFtpString& p, TFtpString& a);
    void CommandREST(TFtpCtrlSocket& c, TFtpString& k, TFtpString& p, TFtpString& a);
    void CommandRETR(TFtpCtrlSocket& c, TFtpString& k, TFtpString& p, TFtpString& a);
    void CommandSTOR(TFtpCtrlSocket& c, TFtpString& k, TFtpString& p, TFtpString& a);
    void CommandAPPE(TFtpCtrlSocket& c, TFtpString& k, TFtpString& p, TFtpString& a);
    void CommandSTOU(TFtpCtrlSocket& c, TFtpString& k, TFtpString& p, TFtpString& a);
    void CommandABOR(TFtpCtrlSocket& c, TFtpString& k, TFtpString& p, TFtpString& a);
    void CommandLIST(TFtpCtrlSocket& c, TFtpString& k, TFtpString& p, TFtpString& a);
    void CommandNLST(TFtpCtrlSocket& c, TFtpString& k, TFtpString& p, TFtpString& a);
    void CommandDELE(TFtpCtrlSocket& c, TFtpString& k, TFtpString& p, TFtpString& a);
    void CommandRNFR(TFtpCtrlSocket& c, TFtpString& k, TFtpString& p, TFtpString& a);
    void CommandRNTO(TFtpCtrlSocket& c, TFtpString& k, TFtpString& p, TFtpString& a);
    void CommandSIZE(TFtpCtrlSocket& c, TFtpString& k, TFtpString& p, TFtpString& a);
    void CommandMDTM(TFtpCtrlSocket& c, TFtpString& k, TFtpString& p, TFtpString& a);
    void CommandFEAT(TFtpCtrlSocket& c, TFtpString& k, TFtpString& p, TFtpString& a);
    void CommandOPTS(TFtpCtrlSocket& c, TFtpString& k, TFtpString& p, TFtpString& a);
    void CommandHELP(TFtpCtrlSocket& c, TFtpString& k, TFtpString& p, TFtpString& a);
    void CommandCLNT(TFtpCtrlSocket& c, TFtpString& k, TFtpString& p, TFtpString& a);
    void CommandSITE(TFtpCtrlSocket& c, TFtpString& k, TFtpString& p, TFtpString& a);
    void CommandEPSV(TFtpCtrlSocket& c, TFtpString& k, TFtpString& p, TFtpString& a);
    void CommandEPRT(TFtpCtrlSocket& c, TFtpString& k, TFtpString& p, TFtpString& a);
    void CommandMFMT(TFtpCtrlSocket& c, TFtpString& k, TFtpString& p, TFtpString& a);
    void CommandMLSD(TFtpCtrlSocket& c, TFtpString& k, TFtpString& p, TFtpString& a);
    void CommandMLST(TFtpCtrlSocket& c, TFtpString& k, TFtpString& p, TFtpString& a);
    void CommandALLO(TFtpCtrlSocket& c, TFtpString& k, TFtpString& p, TFtpString& a);
    void CommandSTAT(TFtpCtrlSocket& c, TFtpString& k, TFtpString& p, TFtpString& a);
    void CommandAUTH(TFtpCtrlSocket& c, TFtpString& k, TFtpString& p, TFtpString& a);
    void CommandPBSZ(TFtpCtrlSocket& c, TFtpString& k, TFtpString& p, TFtpString& a);
    void CommandPROT(TFtpCtrlSocket& c, TFtpString& k, TFtpString& p, TFtpString& a);
    void CommandCCC(TFtpCtrlSocket& c, TFtpString& k, TFtpString& p, TFtpString& a);
    // SECURITY: the TLS gates. A login of `user` without TLS where TLS is
    // required (the server's mode or the account's), and a transfer whose
    // data connection would be plain where it must be protected.
    bool LoginNeedsTls(TFtpCtrlSocket& client, const std::string& user);
    static bool TransferNeedsProtection(const TFtpCtrlSocket& client);
    // Lines of FEAT for TLS (empty when none is offered).
    std::string TlsFeatures() const;
    // The protection of the transfer about to start (PROT P), for its channel.
    TDataChannel::TProtection DataProtection(TFtpCtrlSocket& client) const;
    // An implicit TLS listener's client: TLS from the first byte.
    bool StartImplicitTls(TFtpCtrlSocket& client);
    // STAT without an argument: the session's state.
    std::string SessionStatus(TFtpCtrlSocket& client);
    // STAT of a path: its detailed listing, built as LIST's, as reply lines.
    void PathStatus(TFtpCtrlSocket& client, TFtpString& params, TFtpString& answer);
    // A listing's path: true when `path` names something the account may
    // see (a folder, when `folder`); else false with the reply (550 missing
    // or hidden, 501 not a folder).
    bool CheckListedPath(TFtpCtrlSocket& client, const std::string& path, bool folder,
                         TFtpString& answer);
    // SITE CHMOD and SITE UTIME.
    void SiteChmod(TFtpCtrlSocket& client, const std::string& args, TFtpString& answer);
    void SiteUtime(TFtpCtrlSocket& client, const std::string& args, TFtpString& answer);
    // Sets a file's time after the change check; answers `done` when it did.
    void ChangeFileTime(TFtpCtrlSocket& client, const std::string& name, time_t mtime,
                        const std::string& done, TFtpString& answer);
    // Opens the passive listener (within the port range) and gives the
    // port to announce; raises when none can be had.
    void OpenPassive(TFtpCtrlSocket& client, int& port);
    // The IPv4 address a 227 reply names; false on a real IPv6 connection.
    bool PassiveIPv4(TFtpCtrlSocket& client, uint32_t& address);
    // PASV's 227 or EPSV's 229 (`extended`) for a fresh passive listener,
    // or the reply saying why there is none.
    std::string PassiveReply(TFtpCtrlSocket& client, bool extended);
    // PORT and EPRT: the address and port a client asked for, if allowed.
    bool SetActiveTarget(TFtpCtrlSocket& client, const std::string& addr, int port);
    // The RFC 2428 protocol number of the client's connection: 1 for IPv4
    // (also through an IPv6 listener), 2 for IPv6.
    static int NetworkProtocol(TFtpCtrlSocket& client);

    // ---- data connections ----
    // The session's data channel, made on first use with its events bound
    // to this engine.
    TDataChannel& ChannelOf(TFtpCtrlSocket& client);
    // A transfer of `command` moving `stream`, for the channel.
    std::unique_ptr<TTransfer> NewTransfer(TFtpCtrlSocket& client, TFtpCmdType command,
                                           std::unique_ptr<common::TStream> stream);
    // Hands the transfer to the channel: it runs from now until its last reply.
    void AcceptTransfer(TFtpCtrlSocket& client, std::unique_ptr<TTransfer> transfer);
    // Starts the accepted transfer's data connection.
    void StartTransfer(TFtpCtrlSocket& client);
    // PASV or PORT said where the next data connection comes from.
    static bool DataPathKnown(const TFtpCtrlSocket& client);
    // The channel's events.
    void TransferConnected(TFtpCtrlSocket& client);
    void TransferDrained(TFtpCtrlSocket& client, uint16_t error);
    void TransferReadable(TFtpCtrlSocket& client);
    void TransferEnded(TFtpCtrlSocket& client);
    void DownloadEnded(TFtpCtrlSocket& client, TTransfer& transfer);
    void UploadEnded(TFtpCtrlSocket& client, TTransfer& transfer);
    // Opens the file of a download before its 150; nothing, with the reply
    // set, when it cannot be read.
    std::unique_ptr<common::TFileStream>
    OpenDownloadFile(TFtpCtrlSocket& client, const std::string& shown, TFtpString& answer);
    // Opens and locks the file of an upload before its 150; nothing, with
    // the reply set, when it cannot be written or another upload holds it.
    // `created`: the file did not exist before.
    std::unique_ptr<common::TFileStream> OpenUploadFile(TFtpCtrlSocket& client,
                                                        const std::string& shown,
                                                        TFtpString& answer, bool& created);
    // Starts an upload whose file is open.
    void BeginUpload(TFtpCtrlSocket& client, std::unique_ptr<common::TFileStream> file,
                     bool created);
    // The last reply of a transfer that did not complete, or empty.
    static std::string FailedTransferReply(const TFtpCtrlSocket& client, const TTransfer& transfer);
    // Receives up to one chunk: straight into the upload's file (`bytes`
    // null) or into the chunk buffer (`bytes` points there). `lost`: the
    // error that broke the connection, if any.
    int ReceiveChunk(TFtpCtrlSocket& client, TTransfer& transfer, const char*& bytes, int& lost,
                     int limit);
    // A capped transfer whose buckets are empty waits for its timer: a
    // download sends nothing more, an upload stops reading until then.
    void PaceDownload(TFtpCtrlSocket& client, TTransfer& transfer);
    void PaceUpload(TFtpCtrlSocket& client, TTransfer& transfer);
    // Writes a received block to the upload's file, line ends converted in
    // ASCII mode.
    void StoreReceived(TTransfer& transfer, const char* bytes, int n);
    void SendNextChunk(TFtpCtrlSocket& client, TTransfer& transfer);
    // Ends the running transfer with "426 ...; <reason>" (from the loop: the
    // socket whose handler found the fault is not closed under it).
    void FailTransfer(TFtpCtrlSocket& client, const std::string& reason);
    // After a transfer's last reply: the close that a QUIT during it asked for.
    void CloseIfQuitPending(TFtpCtrlSocket& client, const TTransfer& transfer);
    void CommandStoreFile(TFtpCtrlSocket& client, TFtpString& params, TFtpString& answer,
                          bool append);
    void CommandListing(TFtpCtrlSocket& client, TFtpString& params, TFtpString& answer,
                        bool detailed, bool machine = false);
    // The listing of `dir` (the argument's path, separators turned): the
    // host's, or else the engine's own.
    std::unique_ptr<common::TStream> MakeListing(TFtpCtrlSocket& client, TFtpString& dir,
                                                 bool detailed, bool machine);

    net::EventLoop& loop_;
    // The main listener first (the one OnStart and OnStop follow).
    std::vector<TListener> listeners_;
    std::vector<std::unique_ptr<TFtpCtrlSocket>> clients_;
    int32_t clientNum_ = 0;
    // Picks passive ports when no range is set (see OpenPassive); seeded
    // from the system's random source, so the next port is not guessable
    // from the ports seen.
    std::mt19937 passivePicker_{std::random_device{}()};
    std::vector<TFtpSrvCommandTableItem> cmdTable_;
    bool destroying_ = false;
    std::shared_ptr<int> life_ = std::make_shared<int>(0);
};

} // namespace ftp
