/*
 * Turns one control connection's counters into the values and texts of the user-info page.
 * DetailsOf computes seconds, byte counts, progress, speed and time left from the client's
 * millisecond ticks. FillTexts then formats every value, so each text matches the value beside it.
 * IdleDetails applies the same formatting to default values for an empty page.
 */
#include "server/SessionDetails.h"

#include "access/SessionLog.h"
#include "common/NativePath.h"
#include "core/LanguageKeys.h"
#include "server/TransferAccounting.h"

#include <algorithm>

namespace server {

namespace lang = core::lang;

namespace {

// A count of 0 reads "0", not the blank the byte-count pattern gives it.
std::string ByteText(int64_t value) {
    return value > 0 ? FormatByteCount(value) : "0";
}

// "0 K/S" until a whole second of the transfer has passed.
std::string SpeedText(double speed, bool measured) {
    return measured ? FormatSpeed(speed) + " K/S" : "0 K/S";
}

void FillTexts(TSessionDetails& d, const core::TLanguage& language) {
    auto& t = d.Text;
    t.ConnectedTime = DurationText(d.ConnectedSeconds);
    t.IdleTime = DurationText(d.IdleSeconds);
    // With no file, the page shows the language's "no file" text.
    t.File = d.File.empty() ? language.Text(lang::sNoFile) : d.File;
    t.SessionDownload = ByteText(d.SessionDownload);
    t.SessionUpload = ByteText(d.SessionUpload);
    t.TotalDownload = ByteText(d.TotalDownload);
    t.TotalUpload = ByteText(d.TotalUpload);
    t.Status = language.Text(d.Status == TSessionStatus::Download ? lang::sDown
                             : d.Status == TSessionStatus::Upload ? lang::sUP
                                                                  : lang::sNoTrans);
    t.Done = ByteText(d.Done);
    t.Size = ByteText(d.Size);
    t.TransferTime = DurationText(d.TransferSeconds);
    // An unknown time left, as with an upload, gives an empty text; a known 0 still goes through
    // DurationText.
    t.TimeLeft = d.TimeLeftSeconds ? DurationText(*d.TimeLeftSeconds) : std::string();
    t.Speed = SpeedText(d.Speed, d.TransferSeconds > 0);
}

} // namespace

std::string DurationText(int64_t seconds) {
    // The seconds are scaled to milliseconds because FormatConnectedTime takes milliseconds.
    return access_control::FormatConnectedTime(seconds * 1000) + " Min";
}

TSessionDetails IdleDetails(const core::TLanguage& language) {
    TSessionDetails d;
    FillTexts(d, language);
    return d;
}

TSessionDetails DetailsOf(const ftp::TFtpCtrlSocket& client, int64_t now,
                          const core::TLanguage& language) {
    TSessionDetails d;
    // The clamp keeps a tick that lags behind ConnectedSince from showing negative seconds.
    d.ConnectedSeconds = std::max<int64_t>((now - client.ConnectedSince) / 1000, 0);
    d.IdleSeconds = std::max<int64_t>((now - client.LastCommand) / 1000, 0);
    d.SessionDownload = client.SessionDownloadBytes;
    d.SessionUpload = client.SessionUploadBytes;
    d.TotalDownload = client.TotalDownload;
    d.TotalUpload = client.TotalUpload;
    const ftp::TTransfer* transfer = client.Transfer();
    const bool download = transfer && transfer->Kind == ftp::TTransferKind::Download;
    const bool upload = transfer && transfer->Kind == ftp::TTransferKind::Upload;
    if (download || upload) {
        d.File = client.FilePath.empty() ? std::string() : common::LocalFormOf(client.FilePath);
        // Both ticks are cut to whole seconds before subtracting: a start at 1999 ms and now at
        // 3000 ms give 3 - 1 = 2 seconds.
        const int64_t elapsed = std::max<int64_t>(now / 1000 - client.TransferStartTick / 1000, 0);
        d.TransferSeconds = elapsed;
        if (download) {
            d.Status = TSessionStatus::Download;
            const int64_t done = client.ByteCount;
            const int64_t size = TransferFileSize(client.FilePath);
            d.Done = done;
            d.Size = size;
            // With done 512 and size 2048, progress is 25. With done 3000 against size 2000 the
            // 150 is clamped to 100. A size of 0 gives 0.
            d.Progress = size > 0 ? static_cast<int>(std::clamp<int64_t>(
                                        static_cast<int64_t>(static_cast<double>(done) /
                                                             static_cast<double>(size) * 100.0),
                                        0, 100))
                                  : 0;
            // A resumed download's speed counts only the bytes it moved.
            const int64_t moved = client.RestartPos != 0 ? done - client.RestartPos : done;
            // With a restart at 1000 and done at 3048, the 2048 bytes moved over 2 seconds give a
            // speed of 1.0.
            d.Speed = elapsed > 0
                          ? static_cast<double>(moved) / static_cast<double>(elapsed) / 1024.0
                          : 0;
            // Time left counts all of done, including a resumed offset. With done 4096 over 2
            // seconds the rate is 2048 per second, and a 10240-byte file then has 6144 bytes left,
            // which is 3 seconds.
            const int64_t perSecond = elapsed > 0 ? done / elapsed : 0;
            d.TimeLeftSeconds = perSecond > 0 ? std::max<int64_t>(size - done, 0) / perSecond : 0;
        } else {
            d.Status = TSessionStatus::Upload;
            // The bytes written to the file so far.
            const int64_t received = transfer->FileBytes;
            // Done includes the restart offset so it shows the file's length so far, while the
            // speed below counts only the bytes received.
            d.Done = received + client.RestartPos;
            d.Size = 0;
            d.Speed = elapsed > 0
                          ? static_cast<double>(received) / static_cast<double>(elapsed) / 1024.0
                          : 0;
            // Resetting marks both values unknown, unlike the defaults of 0 that an idle page
            // keeps.
            d.TimeLeftSeconds.reset();
            d.Progress.reset();
        }
    }
    FillTexts(d, language);
    // Only DetailsOf fills the encryption text; IdleDetails leaves it empty.
    d.Text.Encryption = access_control::SecurityText(language, client);
    return d;
}

} // namespace server
