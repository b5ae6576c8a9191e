// An account's ratio, when the operator has ratios enforced: a download is
// allowed while the account's downloads stay within Credit + uploads × DOWN
// / UP, counted in files or in bytes, in the session or over all sessions
// (from the stored totals). Credit is in the counted unit (files or bytes).
#pragma once

#include "access/AccountStore.h"
#include "access/PolicyContext.h"
#include "ftp/FtpCtrlSocket.h"

#include <cstdint>
#include <string>

namespace access_control {

// The five ratio keys of an account (TypeRatio 0 to 3 as the editor's
// "Count On" choices).
struct TRatio {
    bool On = false;
    int64_t Up = 0;
    int64_t Down = 0;
    int Type = 0;
    int64_t Credit = 0;

    bool Files() const { return Type == 0 || Type == 2; }
    bool AllSessions() const { return Type >= 2; }
};

TRatio ReadRatio(const TAccountStore& store, const std::string& login);

// What the ratio counts now: downloads against what they may reach.
struct TRatioCount {
    int64_t Downloaded = 0;
    int64_t Uploaded = 0;
    int64_t Allowed = 0; // Credit + Uploaded × DOWN / UP
};

// The counts of the session's account, by the ratio's counting mode.
// `held`: what downloads granted and still running will count (in the
// ratio's unit), counted as downloaded already.
TRatioCount CountRatio(TPolicyContext& ctx, const ftp::TFtpCtrlSocket& client, const TRatio& ratio,
                       int64_t held);

// Uploads (in the counted unit) still needed before `more` may be
// downloaded: 0 when it may be now, -1 when uploads earn nothing (UP or
// DOWN is 0) and the credit does not reach.
int64_t UploadsNeeded(const TRatio& ratio, const TRatioCount& count, int64_t more);

} // namespace access_control
