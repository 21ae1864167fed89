#include "formHelp.h"
#include "ui_formHelp.h"

#include "fonts.h"
#include "palette.h"

#include <QFontMetrics>

#include <algorithm>
#include <utility>

namespace {

constexpr int kCaptionFontHeight = 13;
// Pixels kept between a column caption and the next, and between a
// picture's caption and the note beside it.
constexpr int kCaptionGap = 4;
// The left edge of the column captions' room.
constexpr int kCaptionsLeft = 10;

} // namespace

TfrmHelp::TfrmHelp(QWidget *parent) : HelpWindow(parent), ui(new Ui::TfrmHelp)
{
    ui->setupUi(this);
    setUpHelpWindow(ui->memInstructions, ui->btnClose);

    styleTitle(ui->lblTitle);
    styleNote(ui->memLead, colors::kLightGreen, tr("About the converter window"));
    styleNote(ui->memInstructions, colors::kInfoTip, tr("How to convert"));
    styleNote(ui->memChangeRate, colors::kInfoTip, tr("About Change Rate"));
    styleNote(ui->memOnlineRates, colors::kInfoTip, tr("About On-line Rates"));
    styleNote(ui->memExit, colors::kInfoTip, tr("About the exit picture"));

    // The column captions keep their designed size unless the substitute
    // font needs a few more pixels for the text.
    for (QLabel *caption : {ui->lblLeftCaption, ui->lblConvertCaption, ui->lblRightCaption}) {
        caption->setFont(formFont(kCaptionFontHeight, true));
        setColors(caption, colors::kInfoTip);
        const int textWidth =
            std::max(caption->fontMetrics().horizontalAdvance(caption->text()) + 1, caption->sizeHint().width());
        if (textWidth > caption->width())
            caption->resize(textWidth, caption->height());
        // The captions are drawn from their top edge: an accent above a
        // capital (the breve of a Turkish G) that rises beyond the face's
        // ascent moves the text down by as much.
        const int rise = -caption->fontMetrics().boundingRect(caption->text()).top() - caption->fontMetrics().ascent();
        if (rise > 0)
            caption->setContentsMargins(0, rise, 0, 0);
    }

    // A caption grown into the next one moves left, as far as the room's edge.
    QLabel *const captions[] = {ui->lblLeftCaption, ui->lblConvertCaption, ui->lblRightCaption};
    for (int i = 1; i >= 0; --i) {
        const int overlap = captions[i]->geometry().right() + kCaptionGap - captions[i + 1]->x();
        if (overlap > 0)
            captions[i]->move(std::max(kCaptionsLeft, captions[i]->x() - overlap), captions[i]->y());
    }

    styleAmountField(ui->txtIOLeft, colors::kNavy);
    styleAmountField(ui->txtIORight, palette().color(QPalette::WindowText));
    autoSize({ui->lblChangeRate, ui->lblRateOnline});
    // A picture's caption longer than its room (a translation) pushes the
    // left edge of the note beside it to the right.
    for (auto [caption, note] : {std::pair{ui->lblChangeRate, ui->memChangeRate},
                                 std::pair{ui->lblRateOnline, ui->memOnlineRates}}) {
        const int left = caption->geometry().right() + 1 + kCaptionGap;
        if (left > note->x())
            note->setGeometry(left, note->y(), note->geometry().right() + 1 - left, note->height());
    }
}

TfrmHelp::~TfrmHelp()
{
    delete ui;
}
