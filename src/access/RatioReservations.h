// Downloads a ratio granted that are still running. Moved bytes and files
// are counted when a transfer ends; until then each granted download holds
// what it will count (its bytes, or one file) against its account, so a
// check on another session of the account sees it. A session runs one
// transfer at a time, so it holds at most one reservation.
#pragma once

#include <cstdint>
#include <map>
#include <string>

namespace access_control {

class TRatioReservations {
  public:
    struct TReservation {
        std::string Login;
        bool Files = false; // one file, or `Amount` bytes
        int64_t Amount = 0;
    };

    // Holds `reservation` for the session, in place of any it held.
    void Reserve(int32_t session, TReservation reservation);
    // The session's transfer ended (and what it moved is counted), or the
    // session went: what it held is given back.
    void Release(int32_t session);
    // What the account's running downloads hold, in files or in bytes.
    int64_t Held(const std::string& login, bool files) const;
    // What the session's running download holds, in files or in bytes.
    int64_t HeldBy(int32_t session, bool files) const;

  private:
    struct TSums {
        int64_t Bytes = 0;
        int64_t Files = 0;
    };
    static int64_t& SumOf(TSums& sums, bool files) { return files ? sums.Files : sums.Bytes; }

    std::map<int32_t, TReservation> bySession_;
    std::map<std::string, TSums> byAccount_; // by login in capitals
};

} // namespace access_control
