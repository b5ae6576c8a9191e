/*
 * Writes log entries to the day's file with POSIX calls. Each Append builds the path from the
 * entry's date, opens the file in append mode, writes the whole line and closes it again. The
 * failing_ flag is shared with Reopen and keeps a run of failures down to one report.
 */
#include "core/DailyLogFile.h"

#include "common/TextUtil.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <unistd.h>

namespace core {

namespace {

// Writes all of `data`; 0 on success, else the errno of the failure.
int WriteAll(int fd, const std::string& data) {
    // Counts the bytes written so far, so a short write resumes where it stopped. Example: for 40
    // bytes, a write returning 25 is followed by one for the last 15.
    size_t done = 0;
    while (done < data.size()) {
        const ssize_t n = write(fd, data.data() + done, data.size() - done);
        // A write interrupted by a signal is retried instead of failing the entry.
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) return errno;
        // A write of zero bytes is reported as EIO; retrying it could loop forever.
        if (n == 0) return EIO;
        done += static_cast<size_t>(n);
    }
    return 0;
}

// Appends one line to the file, creating it; 0 on success, else an errno.
int AppendLine(const std::string& path, const std::string& line) {
    // O_APPEND puts every write at the end even if another process appends meanwhile. O_CREAT
    // starts a new day's file, with mode 0644 before the umask, and O_CLOEXEC keeps the descriptor
    // out of child processes.
    const int fd = open(path.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC, 0644);
    if (fd < 0) return errno;
    int error = WriteAll(fd, line);
    // The file is closed even after a write error; a close error is returned only when the write
    // succeeded, so the first error is the one reported.
    if (close(fd) != 0 && error == 0) error = errno;
    return error;
}

} // namespace

// logDir_ + "/log-" + FormatDate(when) + ".log", so the date of `when`, not of the call, picks the
// file.
std::string TDailyLogFile::PathFor(const TDateTime& when) const {
    return logDir_ + "/log-" + FormatDate(when) + ".log";
}

bool TDailyLogFile::Append(const TDateTime& when, const std::string& entry,
                           const TReportFunction& report) {
    const std::string path = PathFor(when);
    // The time frame, entry and newline go out as one string in one WriteAll call.
    const int error = AppendLine(path, "[" + FormatTime(when) + "] - " + entry + "\n");
    // A success ends any run of failures, so the next failure is reported again.
    if (error == 0) {
        failing_ = false;
        return true;
    }
    // Reports only the first failure of a run, with the path and the errno text from strerror; an
    // empty report function is skipped.
    if (!failing_ && report)
        report(common::Format("Unable to write to %s (%s)", path.c_str(), std::strerror(error)));
    // Set even when nothing was reported, so the run still counts as started.
    failing_ = true;
    return false;
}

} // namespace core
