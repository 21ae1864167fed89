#include "formHelp.h"
#include "ui_formHelp.h"

#include "fonts.h"
#include "palette.h"

#include <QFontMetrics>


namespace {

constexpr int kCaptionFontHeight = 13;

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
        const int textWidth = caption->fontMetrics().horizontalAdvance(caption->text()) + 1;
        if (textWidth > caption->width())
            caption->resize(textWidth, caption->height());
        // The captions are drawn from their top edge: an accent above a
        // capital (the breve of a Turkish G) that rises beyond the face's
        // ascent moves the text down by as much.
        const int rise = -caption->fontMetrics().boundingRect(caption->text()).top() - caption->fontMetrics().ascent();
        if (rise > 0)
            caption->setContentsMargins(0, rise, 0, 0);
    }

    styleAmountField(ui->txtIOLeft, colors::kNavy);
    styleAmountField(ui->txtIORight, palette().color(QPalette::WindowText));
    autoSize({ui->lblChangeRate, ui->lblRateOnline});
}

TfrmHelp::~TfrmHelp()
{
    delete ui;
}
