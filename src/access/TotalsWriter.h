// The account totals (TotalDownload, TotalUpload, and the file counts
// TotalFilesDown, TotalFilesUp) as transfers add to them.
// The bytes wait here per account, and one writer thread stores everything
// that waits in one transaction of users.ini, at most once a second (at once
// when a session ends, and before the writer goes), so many sessions of
// small transfers cost one rewrite of the file a second and a slow disk
// never stalls the loop. Stored totals only ever grow by the bytes moved.
// Owns its thread; every public call is safe from any thread.
#pragma once

#include "access/AccountStore.h"

#include <condition_variable>
#include <cstdint>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace access_control {

class TTotalsWriter {
  public:
    // Bytes wait at least this long after a write before the next one.
    static constexpr int kWriteIntervalMs = 1000;

    explicit TTotalsWriter(std::string usersIniPath);
    // Stores what waits, then ends the thread.
    ~TTotalsWriter();
    TTotalsWriter(const TTotalsWriter&) = delete;
    TTotalsWriter& operator=(const TTotalsWriter&) = delete;

    // Adds bytes (or files) to the account's total. Zero bytes still make
    // sure both byte keys exist once stored; file counts are written once
    // there is a file to count.
    void Add(const std::string& login, TTotalKind kind, int64_t bytes);
    // Stores without waiting for the interval (a session ended).
    void StoreSoon();
    // Stores what waits and returns once it is in the file (or failed).
    void Flush();
    // The account's stored total with what is not in the file yet, as one
    // snapshot: the file is read (afresh) while no store can replace it, and
    // a store replaces it and forgets what it stored in one step, so no
    // amount is missed or counted twice.
    int64_t Current(const std::string& login, TTotalKind kind) const;

    // What the writer has to tell the loop since the last call: accounts
    // whose totals were dropped because the account no longer exists, and
    // writes that failed (each failure once until a write succeeds; the
    // bytes wait for the next try).
    struct TNews {
        std::vector<std::string> Dropped;
        std::vector<std::string> Failures;
    };
    TNews TakeNews();

  private:
    struct TDelta {
        std::string Login; // as first given
        int64_t Download = 0;
        int64_t Upload = 0;
        int64_t FilesDown = 0;
        int64_t FilesUp = 0;

        int64_t& Of(TTotalKind kind);
        int64_t Of(TTotalKind kind) const { return const_cast<TDelta*>(this)->Of(kind); }
    };
    using TDeltas = std::map<std::string, TDelta>; // by login in capitals

    void Run();
    // Writes the deltas in one transaction; false (with the message) when
    // the file refused. Accounts that no longer exist are listed in `dropped`.
    bool Store(const TDeltas& deltas, std::vector<std::string>& dropped, std::string& failure);
    static void Merge(TDeltas& into, const TDeltas& from);

    // Bytes of the account that are not in the file yet (mutex held).
    int64_t WaitingLocked(const std::string& login, TTotalKind kind) const;

    TAccountStore store_;
    // The file as Current reads it, always afresh; used under the mutex.
    TAccountStore reader_;
    mutable std::mutex mutex_;
    std::condition_variable wake_;
    std::condition_variable stored_;
    TDeltas waiting_;
    TDeltas writing_; // taken by the thread, not yet in the file
    bool urgent_ = false;
    bool ending_ = false;
    uint64_t requested_ = 0; // flush requests and the last one served
    uint64_t served_ = 0;
    bool failing_ = false;
    TNews news_;
    std::thread thread_;
};

} // namespace access_control
