#include "core/ActivityLog.h"

#include "common/TextUtil.h"
#include "core/Version.h"

#include <algorithm>

namespace core {

TActivityLog::TActivityLog(std::string logDir, TClockFunction clock)
    : clock_(std::move(clock)), file_(std::move(logDir)) {}

void TActivityLog::AppendFrame(const TDateTime& when, std::vector<TLogRun>& runs) const {
    // The frame's pieces are digits and separators: each is one run as it
    // stands, with no markup in it to read.
    const TTagColors& colors = markup_.Colors();
    runs.push_back({"[", colors[TLogTag::SepTag]});
    if (switches_.AddDate) {
        runs.push_back({FormatDate(when), colors[TLogTag::DateTag]});
        runs.push_back({" - ", colors[TLogTag::SepTag]});
    }
    runs.push_back({FormatTime(when), colors[TLogTag::DateTag]});
    runs.push_back({"] - ", colors[TLogTag::SepTag]});
}

void TActivityLog::AddClientEntry(int32_t id, const std::string& markup) {
    AddClientEntry(TLogSource{id, {}, {}}, markup);
}

void TActivityLog::AddClientEntry(TLogSource source, const std::string& markup, TLogKind kind) {
    std::string entry = markup_.ClientPrefix(source.Session);
    entry += markup;
    Add(std::move(entry), kind, std::move(source));
}

void TActivityLog::AddEntry(const std::string& markup, TLogKind kind) {
    Add(markup, kind, {});
}

void TActivityLog::Add(std::string markup, TLogKind kind, TLogSource source) {
    // A control byte that reached the entry unescaped still never breaks a
    // line of the file or the console.
    const std::string entry = TLogMarkup::ShowControlBytes(std::move(markup));
    const TDateTime now = clock_();
    // The entry's runs, read once from its markup after the frame's, serve
    // the view and the plain log file alike.
    TLogLine line{{}, kind, std::move(source)};
    line.Runs.reserve(6 + 2 * static_cast<size_t>(std::count(entry.begin(), entry.end(), '#')));
    AppendFrame(now, line.Runs);
    const size_t frame = line.Runs.size();
    RenderGroup(markup_.Colors()[TLogTag::TextTag], entry, line.Runs);
    if (switches_.Log) {
        std::string plain;
        if (switches_.PlainLogFile)
            for (size_t i = frame; i < line.Runs.size(); ++i)
                plain += line.Runs[i].Text;
        file_.Append(now, switches_.PlainLogFile ? plain : entry, OnReport);
    }
    view_.AddLine(std::move(line));
}

void TActivityLog::CommandEcho(const TLogSource& source, const std::string& keyword,
                               const std::string& params, const std::string& answer) {
    if (!switches_.ShowCommand) return;
    const bool secret = common::SameText(keyword, "PASS") && !params.empty();
    AddClientEntry(source,
                   markup_.Misc("KEYWORD: ") + TLogMarkup::Escape(keyword) +
                       markup_.Misc(" -- PARAMS: ") +
                       (secret ? "***" : TLogMarkup::Escape(params)) +
                       markup_.Misc(" -- ANSWER: ") + TLogMarkup::Escape(answer),
                   TLogKind::Command);
}

void TActivityLog::WriteStartupLines(const TLanguage& language) {
    if (startupLinesWritten_) return;
    startupLinesWritten_ = true;
    AddPlainLine(FormatText(language.Text(lang::sVersion), {kVersion}));
    AddPlainLine(language.Text(lang::sVersion2));
    AddPlainLine("");
}

void TActivityLog::AddPlainLine(const std::string& text) {
    TLogLine line;
    if (!text.empty()) line.Runs.push_back(TLogRun{text, std::nullopt});
    view_.AddLine(std::move(line));
}

} // namespace core
