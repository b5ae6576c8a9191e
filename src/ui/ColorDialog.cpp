/*
 * Edits the log's tag colours and font and writes them through the settings. The constructor
 * builds one swatch button per tag with its label, reads the stored colours and font, and paints
 * each swatch. Clicking a swatch or Select goes through PickColor or PickFont, which start as the
 * platform pickers and return nothing when cancelled. After loading, Paint is the only place
 * colours_ changes, so a swatch's face and tooltip always match its stored entry. Save writes
 * colours and font together and closes only when the write succeeds.
 */
#include "ui/ColorDialog.h"

#include "common/IniFile.h"
#include "core/LanguageKeys.h"
#include "ui/LogViewWidget.h"

#include <QColorDialog>
#include <QFontDialog>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QVBoxLayout>

namespace ui {

namespace lang = core::lang;

namespace {
// The label of each tag, in the order of the [Color] section.
const core::TLangKey* const kLabels[core::kTagCount] = {
    &lang::sSepTag,  &lang::sTextTag, &lang::sIDTag,   &lang::sClientTag, &lang::sIPTag,
    &lang::sDateTag, &lang::sTimeTag, &lang::sMiscTag, &lang::sFileTag,   &lang::sBackTag,
};
} // namespace

TfrmColor::TfrmColor(const core::TSettings& settings, const core::TLanguage& language,
                     core::TReportFunction report, QWidget* parent)
    : QDialog(parent), settings_(settings), language_(language), report_(std::move(report)) {
    setObjectName("frmColor");
    auto text = [&](const core::TLangKey& key) {
        return QString::fromStdString(language.Text(key));
    };
    setWindowTitle(text(lang::sfrmColor));
    // QColorDialog signals a cancel with an invalid colour, which becomes nothing here.
    PickColor = [this](const QColor& start) -> std::optional<QColor> {
        const QColor chosen = QColorDialog::getColor(start, this);
        if (!chosen.isValid()) return std::nullopt;
        return chosen;
    };
    PickFont = [this](const QFont& start) -> std::optional<QFont> {
        // On cancel getFont leaves ok false, and the font it returns is then no choice.
        bool ok = false;
        const QFont chosen = QFontDialog::getFont(&ok, start, this);
        if (!ok) return std::nullopt;
        return chosen;
    };

    auto* grid = new QGridLayout;
    for (size_t i = 0; i < core::kTagCount; ++i) {
        // The loop index is the tag's value, so swatches_[i] and kLabels[i] line up with
        // Swatch(tag) and the [Color] order.
        const auto tag = static_cast<core::TLogTag>(i);
        auto* swatch = new QPushButton(this);
        swatch->setObjectName(core::TagName(tag));
        swatch->setFixedSize(48, 22);
        // Swatches never react to Enter; only Save does.
        swatch->setAutoDefault(false);
        swatches_[i] = swatch;
        auto* label = new QLabel(text(*kLabels[i]), this);
        label->setBuddy(swatch);
        grid->addWidget(swatch, static_cast<int>(i), 0);
        grid->addWidget(label, static_cast<int>(i), 1);
        connect(swatch, &QPushButton::clicked, this, [this, tag] {
            // The picker starts from the swatch's current colour. The result is cut to 8-bit red,
            // green and blue, so any alpha is dropped.
            if (auto chosen = PickColor(SwatchColor(tag)))
                Paint(tag, core::TColor{static_cast<uint8_t>(chosen->red()),
                                        static_cast<uint8_t>(chosen->green()),
                                        static_cast<uint8_t>(chosen->blue())});
        });
    }
    fontInfo_ = new QLabel(this);
    select_ = new QPushButton(text(lang::sFontSelect), this);
    save_ = new QPushButton(text(lang::sSave), this);
    close_ = new QPushButton(text(lang::sClose), this);
    select_->setAutoDefault(false);
    close_->setAutoDefault(false);
    save_->setDefault(true); // Enter saves; Escape closes (the dialog's reject)
    auto* fontRow = new QHBoxLayout;
    fontRow->addWidget(new QLabel(text(lang::sFontInfo), this));
    fontRow->addWidget(fontInfo_, 1);
    fontRow->addWidget(select_);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(save_);
    buttons->addWidget(close_);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(grid);
    layout->addLayout(fontRow);
    layout->addLayout(buttons);

    // A colour that cannot be read is reported and shows its default, so
    // the operator can put it right here.
    colors_ = settings_.ReadTagColors(report_);
    for (size_t i = 0; i < core::kTagCount; ++i) {
        const auto tag = static_cast<core::TLogTag>(i);
        Paint(tag, colors_[tag]);
    }
    // A default-constructed font is the fallback when none is stored.
    font_ = settings_.ReadLogFont(core::TLogFont{});
    ShowFont();

    connect(select_, &QPushButton::clicked, this, [this] {
        if (auto chosen = PickFont(ToQFont(font_))) {
            font_.Name = chosen->family().toStdString();
            // A font sized in pixels reports a point size of -1, and the stored size is then kept.
            if (chosen->pointSize() > 0) font_.Size = chosen->pointSize();
            // Style is rebuilt from all four flags, so a flag the chosen font lacks is cleared.
            font_.Style = (chosen->bold() ? core::TLogFont::fsBold : 0) |
                          (chosen->italic() ? core::TLogFont::fsItalic : 0) |
                          (chosen->underline() ? core::TLogFont::fsUnderline : 0) |
                          (chosen->strikeOut() ? core::TLogFont::fsStrikeOut : 0);
            ShowFont();
        }
    });
    connect(save_, &QPushButton::clicked, this, [this] { Save(); });
    connect(close_, &QPushButton::clicked, this, [this] { reject(); });
}

QColor TfrmColor::SwatchColor(core::TLogTag tag) const {
    return ToQColor(colors_[tag]);
}

void TfrmColor::Paint(core::TLogTag tag, const core::TColor& color) {
    colors_[tag] = color;
    // The colour itself, painted flat: a styled button face would shade it
    // lighter than the colour stored.
    QPushButton* swatch = Swatch(tag);
    // The swatch has a fixed 48 by 22 size, so the face is 38 by 14, leaving a rim of the button
    // around it.
    const QSize size = swatch->size() - QSize(10, 8);
    QPixmap face(size);
    face.fill(ToQColor(color));
    swatch->setIcon(QIcon(face));
    swatch->setIconSize(size);
    swatch->setToolTip(QString::fromStdString(core::TagColorText(color)));
}

void TfrmColor::ShowFont() {
    fontInfo_->setText(QString("%1, %2").arg(QString::fromStdString(font_.Name)).arg(font_.Size));
}

void TfrmColor::Save() {
    try {
        settings_.WriteLogAppearance(colors_, font_);
    } catch (const common::EIniFileException& e) {
        if (report_) report_(e.what());
        return;
    }
    accept();
}

} // namespace ui
