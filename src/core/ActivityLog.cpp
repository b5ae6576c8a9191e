#include "core/ActivityLog.h"

#include "common/TextUtil.h"
#include "core/Version.h"

namespace core {

TActivityLog::TActivityLog(std::string logDir, TClockFunction clock)
    : clock_(std::move(clock)), file_(std::move(logDir)) {}

std::string TActivityLog::FrameEntry(const TDateTime& when, const std::string& entry) const {
    std::string framed = markup_.Group(TLogTag::SepTag, "[");
    if (switches_.AddDate)
        framed += markup_.Group(TLogTag::DateTag, FormatDate(when)) +
                  markup_.Group(TLogTag::SepTag, " - ");
    framed += markup_.Group(TLogTag::DateTag, FormatTime(when)) +
              markup_.Group(TLogTag::SepTag, "] - ") + markup_.Group(TLogTag::TextTag, entry);
    return framed;
}

void TActivityLog::AddClientEntry(int32_t id, const std::string& markup) {
    AddClientEntry(TLogSource{id, {}, {}}, markup);
}

void TActivityLog::AddClientEntry(const TLogSource& source, const std::string& markup,
                                  TLogKind kind) {
    Add(markup_.ClientPrefix(source.Session) + markup, kind, source);
}

void TActivityLog::AddEntry(const std::string& markup, TLogKind kind) {
    Add(markup, kind, {});
}

void TActivityLog::Add(const std::string& markup, TLogKind kind, TLogSource source) {
    // A control byte that reached the entry unescaped still never breaks a
    // line of the file or the console.
    const std::string entry = TLogMarkup::ShowControlBytes(markup);
    const TDateTime now = clock_();
    if (switches_.Log)
        file_.Append(now,
                     switches_.PlainLogFile
                         ? VisibleText(RenderMarkup(markup_.Group(TLogTag::TextTag, entry)))
                         : entry,
                     OnReport);
    view_.AddLine(TLogLine{RenderMarkup(FrameEntry(now, entry)), kind, std::move(source)});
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
