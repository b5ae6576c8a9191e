// Login and session commands: USER, PASS, QUIT, NOOP, SYST, TYPE, ALLO,
// MODE, STRU and the internal OVER.
#include "ftp/FtpServer.h"

#include "common/Clock.h"
#include "common/TextUtil.h"

namespace ftp {

using common::Trim;

void TFtpServer::CommandUSER(TFtpCtrlSocket& client, TFtpString&, TFtpString& params,
                             TFtpString& answer) {
    // A session that logs in again is not logged in until its PASS: the
    // login time-out counts again from now.
    if (LoginNeedsTls(client, Trim(params))) {
        answer = "530 TLS required.";
        return;
    }
    if (client.FtpState == ftpcReady) client.LoginClockStart = common::TickCount();
    client.UserName = Trim(params);
    client.FtpState = ftpcWaitingPassword;
    answer = "331 Password required for " + client.UserName + ".";
}

void TFtpServer::CommandPASS(TFtpCtrlSocket& client, TFtpString&, TFtpString& params,
                             TFtpString& answer) {
    if (client.FtpState != ftpcWaitingPassword) {
        answer = "503 Login with USER first.";
        return;
    }
    client.CurrentCommand = ftpcPASS;
    client.PassWord = Trim(params);
    common::WipeString(params);
    // SECURITY: without a login policy nobody logs in.
    bool authenticated = false;
    if (OnAuthenticate) {
        authenticated = true;
        OnAuthenticate(*this, client, client.UserName, client.PassWord, authenticated);
    }
    // SECURITY: the clear-text password is not kept once the login is decided.
    common::WipeString(client.PassWord);
    if (authenticated) {
        client.FtpState = ftpcReady;
        client.SetDirectory(client.HomeDir);
        answer = "230 User " + client.UserName + " logged in.";
    } else {
        client.FtpState = ftpcWaitingUserCode;
        answer = "530 Login incorrect.";
        // Refused by the host (its limits): that reply was the last.
        if (client.Refused) return;
        ++client.FailedLogins;
        // Answered later: the dispatcher sends nothing now.
        if (client.State() == net::wsConnected && DelayLoginFailure(client)) answer.clear();
    }
}

bool TFtpServer::DelayLoginFailure(TFtpCtrlSocket& client) {
    // SECURITY: every wrong password costs the guesser a second (a timer:
    // the loop serves everyone else meanwhile), and a few end the connection.
    const bool last = MaxLoginFailures > 0 && client.FailedLogins >= MaxLoginFailures;
    if (LoginFailureDelay <= 0) {
        if (last) PostCloseRequest(client);
        return false;
    }
    client.HoldInput();
    std::weak_ptr<int> alive = life_;
    TFtpCtrlSocket* target = &client;
    const int32_t id = client.ID;
    loop_.AddTimer(LoginFailureDelay, [this, alive, target, id, last] {
        if (alive.expired()) return;
        TFtpCtrlSocket* c = FindClient(target, id);
        if (!c) return;
        SendAnswer(*c, "530 Login incorrect.");
        if (last)
            PostCloseRequest(*c);
        else
            c->ReleaseInput();
    });
    return true;
}

void TFtpServer::CommandQUIT(TFtpCtrlSocket& client, TFtpString&, TFtpString&, TFtpString& answer) {
    // A running transfer is not cut off: its result comes first, then the
    // goodbye and the close.
    if (client.DataChannel && client.DataChannel->Transfer()) {
        client.DataChannel->Transfer()->QuitAfter = true;
        return; // answered after the transfer's own last reply
    }
    answer = "221 Goodbye!";
    PostCloseRequest(client);
}

void TFtpServer::CommandNOOP(TFtpCtrlSocket&, TFtpString&, TFtpString&, TFtpString& answer) {
    answer = "200 NOOP Command okay.";
}

void TFtpServer::CommandSYST(TFtpCtrlSocket&, TFtpString&, TFtpString&, TFtpString& answer) {
    answer = "215 UNIX Type: L8";
}

void TFtpServer::CommandTYPE(TFtpCtrlSocket& client, TFtpString&, TFtpString& params,
                             TFtpString& answer) {
    // ASCII (the default) converts line ends; image and "L 8" (bytes of
    // eight bits, what image is on this system) move bytes as they are.
    std::string type = common::UpperCase(Trim(params));
    if (type == "A" || type == "A N" || type == "I" || type == "L 8") {
        answer = "200 Type set to " + params + ".";
        client.BinaryMode = type != "A" && type != "A N";
    } else {
        answer = "500 'TYPE " + params + "': command not understood.";
    }
}

void TFtpServer::CommandALLO(TFtpCtrlSocket&, TFtpString&, TFtpString&, TFtpString& answer) {
    // Files take the room they need as they are written.
    answer = "202 ALLO command ignored.";
}

void TFtpServer::CommandMODE(TFtpCtrlSocket&, TFtpString&, TFtpString& params, TFtpString& answer) {
    if (params.empty())
        answer = "501 Missing argument for MODE";
    else if (params == "S" || params == "s")
        answer = "200 MODE Ok";
    else
        answer = "502 MODE other than S not supported";
}

void TFtpServer::CommandSTRU(TFtpCtrlSocket&, TFtpString&, TFtpString& params, TFtpString& answer) {
    answer = "200 Ok. STRU parameter '" + params + "' ignored.";
}

void TFtpServer::CommandOVER(TFtpCtrlSocket& client, TFtpString&, TFtpString&, TFtpString& answer) {
    // Stop reading and throw away what is pending, so the close that follows
    // is orderly and the reply reaches the client.
    client.ShutDown(0);
    char discard[1024];
    while (client.Receive(discard, sizeof discard) > 0) {
    }
    answer = "500 Command too long";
    client.Ending = true;
    PostCloseRequest(client);
}

} // namespace ftp
