// The connected-users list: one row per session counted at login, in order
// of first login. Each row pairs the visible line (the UserBox text) with a
// handle to its session (the ClientIDList entry), so both always change
// together. Toolkit-free: a window or the console observes it.
#pragma once

#include "common/Observers.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace ftp {
class TFtpCtrlSocket;
}

namespace access_control {

// A session as the list refers to it: its address and its ID. Does not own
// the session; the ID tells a reused address from the session it named.
struct TSessionHandle {
    const ftp::TFtpCtrlSocket* Client = nullptr;
    int32_t ID = 0;

    friend bool operator==(const TSessionHandle&, const TSessionHandle&) = default;
};

struct TConnectedUser {
    std::string Line; // "7 - NAME - 192.0.2.7"
    TSessionHandle Session;
    // Name and address the tallies counted this session under; the
    // disconnection uncounts exactly these, whatever the session is called by then.
    std::string CountedName;
    std::string CountedAddress;
};

// The UserBox line of a session: ID, " - ", user name in capitals, " - ", address.
std::string ConnectedUserLine(int32_t id, const std::string& userName, const std::string& peerAddr);

class TConnectedUsers {
  public:
    const std::vector<TConnectedUser>& Rows() const { return rows_; }
    size_t Count() const { return rows_.size(); }
    // The visible lines alone, in row order.
    std::vector<std::string> Lines() const;

    std::optional<size_t> IndexOf(const TSessionHandle& session) const;
    TConnectedUser& At(size_t index) { return rows_.at(index); }
    const TConnectedUser& At(size_t index) const { return rows_.at(index); }

    void Add(TConnectedUser row);
    void SetLine(size_t index, std::string line);
    void Remove(size_t index);

    // Observers (a window's model, a console): the row index that was
    // added, changed or removed.
    common::TObservers<size_t> RowAdded;
    common::TObservers<size_t> RowChanged;
    common::TObservers<size_t> RowRemoved;

  private:
    std::vector<TConnectedUser> rows_;
};

} // namespace access_control
