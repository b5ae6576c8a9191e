/*
 * Collects per-account increments of the stored totals from any thread and has one background
 * thread write them into the account file. Add merges amounts into waiting_ under the mutex. Run
 * moves waiting_ to writing_, releases the mutex for the file transaction, and merges writing_
 * back if the transaction fails. Current adds the file's value to both maps, and Store's commit
 * clears writing_ under the same mutex that replaces the file, so no amount shows both in the file
 * and as pending. Flush waits on a ticket counter, and the destructor sets ending_ so Run stores
 * once more and returns.
 */
#include "access/TotalsWriter.h"

#include "access/AccountKeys.h"
#include "common/IniFile.h"
#include "common/TextUtil.h"

#include <chrono>
#include <limits>

namespace access_control {

namespace {

int64_t SaturatedSum(int64_t a, int64_t b) {
    constexpr int64_t kMax = std::numeric_limits<int64_t>::max();
    // A non-positive b leaves a unchanged, so a total is never lowered; a sum past the int64
    // maximum stays at the maximum.
    if (b <= 0) return a;
    return a > kMax - b ? kMax : a + b;
}

} // namespace

int64_t& TTotalsWriter::TDelta::Of(TTotalKind kind) {
    switch (kind) {
    case tkDownload:
        return Download;
    case tkUpload:
        return Upload;
    case tkFilesDown:
        return FilesDown;
    case tkFilesUp:
        break;
    }
    // tkFilesUp, and any value outside the listed kinds, lands on FilesUp.
    return FilesUp;
}

TTotalsWriter::TTotalsWriter(std::string usersIniPath)
    : store_(usersIniPath), reader_(std::move(usersIniPath)) {
    // The writer may wait for a lock held by a tool; the loop never waits for it.
    thread_ = std::thread([this] { Run(); });
}

TTotalsWriter::~TTotalsWriter() {
    {
        std::lock_guard<std::mutex> lock(mutex_);
        ending_ = true;
    }
    wake_.notify_all();
    thread_.join();
}

void TTotalsWriter::Add(const std::string& login, TTotalKind kind, int64_t bytes) {
    if (login.empty()) return;
    std::lock_guard<std::mutex> lock(mutex_);
    // Only an idle writer waits without a deadline: one with bytes waiting
    // already wakes at its next write, so a transfer costs it no wake-up.
    const bool idle = waiting_.empty();
    // Keys are upper-cased so logins that differ only in case share one delta; the first spelling
    // given is the one written.
    TDelta& delta = waiting_[common::UpperCase(login)];
    if (delta.Login.empty()) delta.Login = login;
    int64_t& field = delta.Of(kind);
    field = SaturatedSum(field, bytes);
    if (idle) wake_.notify_all();
}

void TTotalsWriter::StoreSoon() {
    std::lock_guard<std::mutex> lock(mutex_);
    urgent_ = true;
    wake_.notify_all();
}

void TTotalsWriter::Flush() {
    std::unique_lock<std::mutex> lock(mutex_);
    // Each call takes a new ticket and waits until a pass that captured at least that ticket has
    // finished, so a store already running when the ticket was taken never answers it.
    const uint64_t ticket = ++requested_;
    wake_.notify_all();
    stored_.wait(lock, [&] { return served_ >= ticket; });
}

int64_t TTotalsWriter::Current(const std::string& login, TTotalKind kind) const {
    std::lock_guard<std::mutex> lock(mutex_);
    return SaturatedSum(reader_.ReadTotal(login, kind), WaitingLocked(login, kind));
}

int64_t TTotalsWriter::WaitingLocked(const std::string& login, TTotalKind kind) const {
    int64_t sum = 0;
    // Bytes taken by the thread but not yet in the file still count as pending here.
    for (const TDeltas* deltas : {&waiting_, &writing_}) {
        const auto it = deltas->find(common::UpperCase(login));
        if (it != deltas->end()) sum = SaturatedSum(sum, it->second.Of(kind));
    }
    return sum;
}

TTotalsWriter::TNews TTotalsWriter::TakeNews() {
    std::lock_guard<std::mutex> lock(mutex_);
    TNews news = std::move(news_);
    news_ = {};
    return news;
}

void TTotalsWriter::Merge(TDeltas& into, const TDeltas& from) {
    for (const auto& [key, delta] : from) {
        TDelta& target = into[key];
        if (target.Login.empty()) target.Login = delta.Login;
        for (TTotalKind kind : {tkDownload, tkUpload, tkFilesDown, tkFilesUp})
            target.Of(kind) = SaturatedSum(target.Of(kind), delta.Of(kind));
    }
}

void TTotalsWriter::Run() {
    using Clock = std::chrono::steady_clock;
    Clock::time_point nextWrite = Clock::now();
    std::unique_lock<std::mutex> lock(mutex_);
    for (;;) {
        const bool flushAsked = requested_ > served_;
        // A store is due only when something waits, and then at once after StoreSoon or once the
        // interval since the last pass has run out.
        const bool due = !waiting_.empty() && (urgent_ || Clock::now() >= nextWrite);
        if (!due && !flushAsked && !ending_) {
            if (waiting_.empty())
                wake_.wait(lock);
            else
                wake_.wait_until(lock, nextWrite);
            continue;
        }
        // The ticket and end flag are captured before unlocking, so a flush or end requested
        // during the store is served by the next pass.
        const uint64_t serving = requested_;
        const bool end = ending_;
        urgent_ = false;
        writing_ = std::move(waiting_);
        waiting_.clear();
        lock.unlock();
        std::vector<std::string> dropped;
        std::string failure;
        // An empty pass (a flush or end with nothing waiting) counts as stored without touching
        // the file.
        const bool stored = writing_.empty() || Store(writing_, dropped, failure);
        lock.lock();
        if (!stored) {
            // Nothing is lost: the bytes wait for the next try.
            Merge(waiting_, writing_);
            // Only the first failure of a series is reported; failing_ is cleared by the next
            // success.
            if (!failing_) news_.Failures.push_back(failure);
        }
        failing_ = !stored;
        writing_.clear();
        for (auto& login : dropped)
            news_.Dropped.push_back(std::move(login));
        // The interval runs from the end of every pass, a failed one too, so bytes kept after a
        // failure are tried again about a second later.
        nextWrite = Clock::now() + std::chrono::milliseconds(kWriteIntervalMs);
        served_ = serving;
        stored_.notify_all();
        if (end) return;
    }
}

bool TTotalsWriter::Store(const TDeltas& deltas, std::vector<std::string>& dropped,
                          std::string& failure) {
    std::vector<std::string> gone;
    // The file replaced and the stored deltas forgotten under the lock
    // Current reads under (`deltas` is not looked at again).
    const auto commit = [this](const std::function<void()>& replace) {
        std::lock_guard<std::mutex> lock(mutex_);
        replace();
        // writing_ is cleared together with the file replacement, not after Run relocks, so
        // Current never adds a delta the new file already holds.
        writing_.clear();
    };
    try {
        // One transaction: read afresh under the folder's lock, add, store.
        store_.Batch(
            [&] {
                gone.clear();
                for (const auto& [key, delta] : deltas) {
                    if (!store_.Exists(delta.Login)) {
                        // A deleted account does not come back through its totals.
                        gone.push_back(delta.Login);
                        continue;
                    }
                    store_.AddToTotal(delta.Login, tkDownload, delta.Download);
                    store_.AddToTotal(delta.Login, tkUpload, delta.Upload);
                    // Accounts that never moved a file keep their sections as they were.
                    for (TTotalKind kind : {tkFilesDown, tkFilesUp})
                        if (delta.Of(kind) > 0)
                            store_.AddToTotal(delta.Login, kind, delta.Of(kind));
                }
            },
            commit);
    } catch (const std::exception& e) {
        // The message goes to Run, which keeps the deltas for the next try; accounts found gone in
        // a failed attempt are not reported.
        failure = e.what();
        return false;
    }
    dropped = std::move(gone);
    return true;
}

} // namespace access_control
