#include "formAbout.h"
#include "ui_formAbout.h"

#include "core/links.h"
#include "addressopener.h"
#include "fonts.h"
#include "palette.h"
#include "windowsystem.h"

#include <QTextOption>

#include <utility>


namespace {

// Pixels between the memo's edge and its text, so that its six written
// lines fit its height in the form's font.
constexpr qreal kMemoMargin = 1;
// Pixels between the "e-mail:" and "web:" captions and their links.
constexpr int kCaptionGap = 2;

QStringList memoLines()
{
    return {
        TFrmAbout::tr("Valutor Currency Converter v1.0"),
        QStringLiteral("\u00A9 2007 ") + QLatin1String(links::kMakerName),
        QString(),
        TFrmAbout::tr("This program is freeware, written by:"),
        QString(),
        QLatin1String(links::kAuthorName),
        QString(),
    };
}

void makeLink(QLabel *label, const QString &text)
{
    label->setText(text);
    label->setTextFormat(Qt::PlainText);
    label->setFont(formFont(kFormFontHeight, false, true));
    setColors(label, QColor(), colors::kBlue);
    label->setAutoFillBackground(false);
    label->adjustSize();
    label->setAccessibleName(text);
}

} // namespace

TFrmAbout::TFrmAbout(QWidget *parent) : QDialog(parent), ui(new Ui::TFrmAbout)
{
    ui->setupUi(this);
    makeFixedDialog(this);
    applyDesignedLook(this);
    setFont(formFont(kFormFontHeight));

    // The memo looks like a centred label but can be typed into.
    ui->Memo1->setPlainText(memoLines().join(QLatin1Char('\n')));
    setColors(ui->Memo1, colors::kButtonFace);
    QTextOption centred = ui->Memo1->document()->defaultTextOption();
    centred.setAlignment(Qt::AlignHCenter);
    ui->Memo1->document()->setDefaultTextOption(centred);
    ui->Memo1->document()->setDocumentMargin(kMemoMargin);

    // The addresses may be longer than the 91 pixels the form was drawn
    // with; the labels grow to their text.
    makeLink(ui->Label1, QLatin1String(links::kContactAddress));
    makeLink(ui->Label4, QLatin1String(links::kMakerHost));
    // A caption longer than the room before its link (a translation) grows
    // to the left and keeps its gap to the link.
    for (auto [caption, link] : {std::pair{ui->Label2, ui->Label1}, std::pair{ui->Label3, ui->Label4}}) {
        caption->adjustSize();
        if (caption->geometry().right() + kCaptionGap >= link->x())
            caption->move(link->x() - kCaptionGap - caption->width(), caption->y());
    }
    ui->Label1->setAccessibleDescription(tr("Write an e-mail to the maker"));
    ui->Label4->setAccessibleDescription(tr("Open the maker's web site"));
    ui->Button1->setAccessibleName(tr("OK"));

    connect(ui->Button1, &QPushButton::clicked, this, &TFrmAbout::Button1Click);
    connect(ui->Label1, &ClickableLabel::clicked, this, &TFrmAbout::btnEmailAddress);
    connect(ui->Label4, &ClickableLabel::clicked, this, &TFrmAbout::btnWebAddress);
}

TFrmAbout::~TFrmAbout()
{
    delete ui;
}

QString TFrmAbout::mailLink()
{
    // No blank after "mailto:": the desktop would take it as part of the
    // address (%20contact@...).
    return QStringLiteral("mailto:") + QLatin1String(links::kContactAddress)
           + QStringLiteral("?subject=Valutor v1.0 Query...&body=Dear ")
           + QLatin1String(links::kAuthorFirstName) + QLatin1Char(',');
}

void TFrmAbout::Button1Click()
{
    close();
}

void TFrmAbout::btnEmailAddress()
{
    openInShell(nullptr, mailLink(), shell::SW_SHOWNORMAL, shell::Targets::WebAndMail);
}

void TFrmAbout::btnWebAddress()
{
    openInShell(this, QLatin1String(links::kMakerSite), shell::SW_SHOW);
}

void TFrmAbout::showEvent(QShowEvent *event)
{
    m_placement.place(this);
    QDialog::showEvent(event);
    ui->Button1->setFocus(Qt::ActiveWindowFocusReason);
}
