#include "ftp/FtpServer.h"

#include "common/TextUtil.h"
#include "net/SocketErrors.h"

#include <algorithm>
#include <arpa/inet.h>
#include <cctype>
#include <sys/socket.h>

namespace ftp {

using namespace std::placeholders;

TFtpServer::TFtpServer(net::EventLoop& loop) : loop_(loop) {
    ClientClass = [&loop] { return std::make_unique<TFtpCtrlSocket>(loop); };
    FillCommandTable();
}

TFtpServer::~TFtpServer() {
    destroying_ = true;
    life_.reset();
    clients_.clear();
    listeners_.clear();
}

bool TFtpServer::ArgumentIsClean(const std::string& params) {
    // SECURITY: no argument with a control byte reaches a command. A NUL
    // ends the name the file system sees while the path rules read past it
    // (a checked "secret\0/../f" would open "secret"), and CR or ESC would
    // forge what the operator reads.
    return !HasControlBytes(params);
}

void TFtpServer::AddCommand(const std::string& keyword, TFtpSrvCommandProc proc) {
    if (static_cast<int>(cmdTable_.size()) >= kMaxCommands)
        throw EFtpServerException("Too many command");
    cmdTable_.push_back({keyword, std::move(proc)});
}

// ---- starting and stopping ---------------------------------------------------

void TFtpServer::Start() {
    if (Listening()) return;
    // Any listener left from before (a failed start) goes first.
    listeners_.clear();
    listeners_.push_back({{Addr, Port, TListenerKind::Plain}, nullptr});
    for (const auto& extra : ExtraListeners)
        listeners_.push_back({extra, nullptr});
    ListenerFailures.clear();
    Listen(listeners_.front(), true);
    for (size_t i = 1; i < listeners_.size(); ++i) {
        try {
            Listen(listeners_[i], false);
        } catch (const std::exception& e) {
            ListenerFailures.push_back("port " + listeners_[i].Config.Port + ": " + Reason(e));
        }
    }
}

void TFtpServer::Listen(TListener& listener, bool main) {
    listener.Socket = std::make_unique<net::TWSocket>(loop_);
    net::TWSocket& socket = *listener.Socket;
    socket.Name = main ? "ServerWSocket" : "ServerWSocket:" + listener.Config.Port;
    socket.SetPort(listener.Config.Port);
    socket.SetProto("tcp");
    socket.SetAddr(listener.Config.Addr);
    TListener* which = &listener;
    socket.OnSessionAvailable = [this, which](net::TCustomWSocket&, uint16_t error) {
        ServerWSocketSessionAvailable(*which, error);
    };
    if (main)
        socket.OnChangeState = [this](net::TCustomWSocket&, net::TSocketState,
                                      net::TSocketState next) { ServerWSocketChangeState(next); };
    socket.ComponentOptions = net::wsoNoReceiveLoop;
    // A burst of clients connecting at once must not have its handshakes
    // dropped (and retried seconds later) while the loop is busy moving data.
    socket.ListenBacklog = SOMAXCONN;
    socket.Listen();
}

bool TFtpServer::Listening() const {
    return !listeners_.empty() && listeners_.front().Socket &&
           listeners_.front().Socket->State() == net::wsListening;
}

void TFtpServer::Stop() {
    for (auto& listener : listeners_)
        if (listener.Socket) listener.Socket->Close();
}

void TFtpServer::ServerWSocketChangeState(net::TSocketState next) {
    if (destroying_) return;
    if (next == net::wsListening && OnStart) OnStart(*this);
    if (next == net::wsClosed && OnStop) OnStop(*this);
}

int TFtpServer::ListeningPort() {
    net::TSockAddr local;
    if (listeners_.empty() || !listeners_.front().Socket ||
        listeners_.front().Socket->GetSockName(local) != 0)
        return 0;
    return local.Port();
}

void TFtpServer::DisconnectAll() {
    while (!clients_.empty())
        RemoveClient(*clients_.front());
}

TFtpCtrlSocket* TFtpServer::Client(int index) const {
    if (index < 0 || index >= ClientCount()) return nullptr;
    return clients_[static_cast<size_t>(index)].get();
}

// ---- accepting a client ---------------------------------------------------

void TFtpServer::ServerWSocketSessionAvailable(TListener& listener, uint16_t error) {
    net::TWSocket* const socket = listener.Socket.get();
    if (error != 0) throw EFtpServerException("Session available error #" + std::to_string(error));
    // Accept first: a failed accept (no descriptors left) creates no session
    // and must not take the listener down. Listening pauses briefly instead
    // of spinning on a connection it cannot take yet.
    // Reported through OnError, not an exception: unwinding itself may need
    // a descriptor that is not there.
    socket->OnError = [](net::TCustomWSocket&) {};
    const int handle = socket->Accept();
    socket->OnError = nullptr;
    if (handle == net::INVALID_SOCKET) {
        socket->Pause();
        std::weak_ptr<int> alive = life_;
        loop_.AddTimer(100, [this, alive, socket] {
            if (alive.expired()) return;
            for (auto& l : listeners_)
                if (l.Socket.get() == socket && socket->State() == net::wsListening)
                    socket->Resume();
        });
        return;
    }
    ++clientNum_;
    clients_.push_back(ClientClass());
    TFtpCtrlSocket& client = *clients_.back();
    const int32_t id = clientNum_;
    client.Name = "ClientWSocket" + std::to_string(id);
    client.ID = id;
    client.Banner = Banner;
    client.SetHSocket(handle, true);
    client.RequireTls = TlsRequired;
    // Urgent data (the byte a client marks when it sends ABOR) stays in the
    // command stream instead of being cut out of the line.
    client.KeepUrgentInline();
    client.OnCommand = [this](TFtpCtrlSocket& sender, const char* buf, int len) {
        ClientCommand(sender, buf, len);
    };
    client.OnSessionClosed = [this](net::TCustomWSocket& sender, uint16_t) {
        ClientSessionClosed(static_cast<TFtpCtrlSocket&>(sender));
    };
    client.OnDataSent = [this](net::TCustomWSocket& sender, uint16_t) {
        ClientDataSent(static_cast<TFtpCtrlSocket&>(sender));
    };
    if (OnClientConnect) OnClientConnect(*this, client, error);
    // The handler may have closed, removed or refused the session: then
    // nothing is sent.
    TFtpCtrlSocket* still = FindClient(&client, id);
    if (!still || still->State() != net::wsConnected || still->Refused) return;
    // An implicit TLS client hears even its banner through TLS (it waits
    // for the handshake); one that cannot have TLS is closed unheard.
    if (listener.Config.Kind == TListenerKind::ImplicitTls && !StartImplicitTls(client))
        return PostCloseRequest(client);
    if (MaxClients > 0 && MaxClients < ClientCount()) {
        client.Banner = "421 Too many users connected.";
        client.StartConnection();
        PostCloseRequest(client);
    } else {
        client.StartConnection();
    }
}

void TFtpServer::Refuse(TFtpCtrlSocket& client, const std::string& reply) {
    if (client.Refused) return;
    SendAnswer(client, reply);
    client.Refused = true;
    // SECURITY: nothing a refused client sends is read any more.
    client.HoldInput();
    PostCloseRequest(client);
}

void TFtpServer::ClientSessionClosed(TFtpCtrlSocket& client) {
    PostRemoveClient(client);
}

void TFtpServer::ClientDataSent(TFtpCtrlSocket& client) {
    if (client.CloseRequest) {
        client.CloseRequest = false;
        PostCloseRequest(client);
    }
}

// ---- deferred actions ------------------------------------------------------

void TFtpServer::PostCloseRequest(TFtpCtrlSocket& client) {
    PostAction(Action::Close, client);
}
void TFtpServer::PostRemoveClient(TFtpCtrlSocket& client) {
    PostAction(Action::Remove, client);
}
void TFtpServer::PostAbortTransfer(TFtpCtrlSocket& client) {
    PostAction(Action::AbortTransfer, client);
}
void TFtpServer::PostStartSend(TFtpCtrlSocket& client) {
    PostAction(Action::StartSend, client);
}

void TFtpServer::PostAction(Action action, TFtpCtrlSocket& client) {
    std::weak_ptr<int> alive = life_;
    TFtpCtrlSocket* target = &client;
    const int32_t id = client.ID;
    // Transfer actions belong to the transfer that posted them: one that
    // was aborted (or replaced) meanwhile is not started or ended again.
    const uint32_t serial = client.TransferSerial;
    loop_.Post([this, alive, action, target, id, serial] {
        if (alive.expired()) return;
        RunAction(action, target, id, serial);
    });
}

TFtpCtrlSocket* TFtpServer::FindClient(TFtpCtrlSocket* client, int32_t id) const {
    for (const auto& c : clients_)
        if (c.get() == client && c->ID == id) return c.get();
    return nullptr;
}

void TFtpServer::RunAction(Action action, TFtpCtrlSocket* target, int32_t id, uint32_t serial) {
    TFtpCtrlSocket* client = FindClient(target, id);
    if (!client) return; // gone, or its slot now holds another session
    const TTransfer* transfer = client->Transfer();
    const bool sameTransfer = transfer && transfer->Serial == serial;
    switch (action) {
    case Action::Close:
        // A client still in its TLS handshake can be told nothing: closed now.
        if (client->AllSent() || (client->Transport() && client->Transport()->Handshaking()))
            client->Close();
        else
            client->CloseRequest = true;
        break;
    case Action::Remove:
        RemoveClient(*client);
        break;
    case Action::AbortTransfer:
        if (sameTransfer) client->DataChannel->Abort(TTransferEnd::Aborted);
        break;
    case Action::StartSend:
        if (sameTransfer) StartTransfer(*client);
        break;
    }
}

void TFtpServer::RemoveClient(TFtpCtrlSocket& client) {
    // A transfer still running ends as if its data connection dropped.
    if (client.TransferRunning()) {
        try {
            client.DataChannel->Abort(TTransferEnd::ConnectionLost, net::WSAENOTCONN);
        } catch (...) {
        }
    }
    std::unique_ptr<TFtpCtrlSocket> owned;
    for (auto it = clients_.begin(); it != clients_.end(); ++it) {
        if (it->get() == &client) {
            owned = std::move(*it);
            clients_.erase(it);
            break;
        }
    }
    if (!owned) return;
    try {
        if (OnClientDisconnect) OnClientDisconnect(*this, *owned, 0);
    } catch (...) {
        // The session is destroyed whatever the handler did.
    }
    owned.reset();
}

// ---- dispatch --------------------------------------------------------------

void TFtpServer::SendAnswer(TFtpCtrlSocket& client, TFtpString answer) {
    // A refused client has heard its last reply.
    if (client.Refused) return;
    // Each reply goes out whole: a line cut short would end inside a path.
    try {
        if (OnAnswerToClient) OnAnswerToClient(*this, client, answer);
        client.SendStr(answer + "\r\n");
    } catch (...) {
        // A reply that cannot be sent is lost without further report.
    }
}

namespace {
// TELNET processing of a command line: IAC IAC is one byte 255, IAC x is
// dropped; a line beyond the limit is cut (and `cut` says so).
std::string DecodeTelnet(const char* buf, int len, bool& cut) {
    std::string line;
    line.reserve(static_cast<size_t>(len));
    cut = false;
    for (int i = 0; i < len; ++i) {
        unsigned char c = static_cast<unsigned char>(buf[i]);
        if (c == 255) {
            ++i;
            if (i >= len || static_cast<unsigned char>(buf[i]) != 255) continue;
        }
        if (line.size() < static_cast<size_t>(kMaxCommandLine))
            line += static_cast<char>(c);
        else
            cut = true;
    }
    // An urgent ABOR often arrives behind one leftover TELNET byte: only a
    // line of exactly that shape is taken as ABOR.
    if (line.size() == 5 && line.compare(1, 4, "ABOR") == 0 &&
        !std::isalpha(static_cast<unsigned char>(line[0])))
        line = "ABOR";
    return line;
}

// Splits a line into its keyword (upper case, ASCII letters and digits)
// and the parameters after the blanks that follow it.
void SplitCommand(const std::string& line, TFtpString& keyword, TFtpString& params) {
    auto blank = [&line](size_t i) {
        return i < line.size() && (line[i] == ' ' || line[i] == '\t');
    };
    size_t i = 0;
    while (blank(i))
        ++i;
    size_t kwStart = i;
    while (i < line.size() && std::isalnum(static_cast<unsigned char>(line[i])) &&
           static_cast<unsigned char>(line[i]) < 128)
        ++i;
    keyword = common::UpperCase(line.substr(kwStart, i - kwStart));
    while (blank(i))
        ++i;
    params = line.substr(i);
}
} // namespace

void TFtpServer::ClientCommand(TFtpCtrlSocket& client, const char* cmdBuf, int cmdLen) {
    bool cut = false;
    std::string line = DecodeTelnet(cmdBuf, cmdLen, cut);
    TFtpString keyword, params;
    SplitCommand(line, keyword, params);
    client.LineWasCut = cut;
    // SECURITY: the copies of a password's line are wiped however the
    // command ends.
    struct TWipe {
        std::string& Line;
        std::string& Params;
        bool Secret;
        ~TWipe() {
            if (!Secret) return;
            common::WipeString(Line);
            common::WipeString(Params);
        }
    } wipe{line, params, keyword == "PASS"};

    TFtpString answer;
    // A rename source lasts for the one command after RNFR: a refused RNFR
    // leaves none, and RNTO consumes it whatever its outcome.
    bool keepsRenameSource = false;
    try {
        if (OnClientCommand) OnClientCommand(*this, client, keyword, params, answer);
        if (!answer.empty()) {
            ForgetRenameSource(client);
            SendAnswer(client, answer);
            return;
        }
        keepsRenameSource = keyword == "RNFR";
        if (keepsRenameSource) ForgetRenameSource(client);
        DispatchCommand(client, keyword, params, answer);
    } catch (const std::exception& e) {
        answer = std::string("501 ") + Reason(e);
    }
    if (!keepsRenameSource) ForgetRenameSource(client);
    // A command that answers later (a delayed login failure, QUIT during a
    // transfer) leaves no answer.
    if (!answer.empty()) SendAnswer(client, answer);
}

void TFtpServer::DispatchCommand(TFtpCtrlSocket& client, TFtpString& keyword, TFtpString& params,
                                 TFtpString& answer) {
    if (keyword.empty()) {
        // SECURITY: a line with control bytes is not echoed back.
        answer = ArgumentIsClean(params) ? "500 '" + params + "': command not understood."
                                         : "500 Syntax error, command unrecognized.";
        return;
    }
    for (auto& item : cmdTable_) {
        if (item.KeyWord == keyword) return item.Proc(client, keyword, params, answer);
    }
    answer = "500 '" + keyword + "': command not understood.";
}

std::string TFtpServer::Reason(const std::exception& e) {
    // A line break in a message would end the reply early and answer the
    // client's next command with the rest.
    std::string text = e.what();
    std::replace_if(text.begin(), text.end(), common::IsControlByte, ' ');
    return text;
}

void TFtpServer::ForgetRenameSource(TFtpCtrlSocket& client) {
    client.FromFileName.clear();
    client.FromFileShown.clear();
}

std::string TFtpServer::ClientFilePath(TFtpCtrlSocket& client, const std::string& name) {
    // A cut line would name another file than the client meant.
    if (client.LineWasCut) throw EFtpServerException("Path too long");
    std::string path = BuildFilePath(client.Directory(), HomeRelative(name), client.HomeDir);
    CheckPathLimits(path);
    return path;
}

} // namespace ftp

namespace ftp {

std::string TFtpServer::AcceptHostPath(TFtpString path) {
    // The host hands back where the command acts (a link's real folder, a
    // normalised path); a path it made too long is refused, never cut.
    if (path.empty()) throw EFtpServerException("Path too long");
    CheckPathLimits(path);
    return path;
}

TFtpServer::TCheckedPath TFtpServer::CheckWith(const TFtpSrvValidateEvent& event,
                                               TFtpCtrlSocket& client, const std::string& params) {
    TCheckedPath check;
    check.Path = ClientFilePath(client, params);
    check.Shown = check.Path;
    TFtpString asked = check.Path;
    // SECURITY: a check without a handler refuses.
    check.Allowed = false;
    if (event) {
        check.Allowed = true;
        event(*this, client, asked, check.Allowed);
    }
    // Act on exactly the path the check saw.
    check.Path = AcceptHostPath(std::move(asked));
    return check;
}

std::optional<std::string> TFtpServer::PathAfterHook(TFtpCtrlSocket& client,
                                                     const std::string& params) {
    TFtpString asked = ClientFilePath(client, params);
    // SECURITY: without the host's hook nothing is looked up.
    if (!OnCommandSize) return std::nullopt;
    try {
        OnCommandSize(*this, client, asked);
    } catch (const EFtpPathRefused&) {
        return std::nullopt;
    }
    return AcceptHostPath(std::move(asked));
}

} // namespace ftp
