#include "formValutor.h"
#include "ui_formValutor.h"

#include "formAbout.h"
#include "formHistory.h"
#include "formHelp.h"
#include "formImageEnterKey.h"
#include "formLink.h"
#include "formLinkHelp.h"
#include "formRates.h"
#include "formRatesHelp.h"
#include "historymodel.h"
#include "messagebox.h"
#include "translations.h"
#include "windowsystem.h"

#include "core/links.h"
#include "addressopener.h"
#include "assets.h"
#include "controls.h"
#include "fonts.h"
#include "palette.h"

#include <QApplication>
#include <QCloseEvent>
#include <QContextMenuEvent>
#include <QIcon>
#include <QLabel>
#include <QMenu>
#include <QStatusBar>
#include <QTimer>

#include <algorithm>

namespace {

constexpr int kStatusPanel = 0;
constexpr int kRatePanel = 1;
constexpr int kStatusPanelWidth = 250;
constexpr int kRatePanelWidth = 100;
constexpr int kStatusBarHeight = 18;
constexpr int kFieldTypingLimit = 13;

// The status texts, in the language of the translator installed.
QString convertingCypToEuro()
{
    return TFrmValutor::tr("Status: Converting CYP pounds to EURO...");
}
QString convertingEuroToCyp()
{
    return TFrmValutor::tr("Status: Converting EURO to CYP pounds...");
}
QString converted()
{
    return TFrmValutor::tr("Status: Converted!");
}

// How long after a dialog closes the converter window checks once more
// that it has the focus: window managers activate windows in their own time.
constexpr int kFocusRecheckMs = 150;

void showNonModal(QWidget *window)
{
    if (!window)
        return;
    window->show();
    window->raise();
    window->activateWindow();
}

} // namespace

TFrmValutor::TFrmValutor(QWidget *parent)
    : QMainWindow(parent), ui(new Ui::TFrmValutor), m_historyModel(new HistoryModel(this))
{
    initAssets();
    ui->setupUi(this);
    setupControls();
    setupMenus();
    applyDesignedLook(this);
    // The menu bar lies outside the designed client area.
    setFixedSize(kClientWidth, kClientHeight + menuBar()->sizeHint().height());
    move(kDesignedLeft, kDesignedTop);
    FormCreate();
    ui->mnuToolsOfficial->setChecked(m_state.official);
    showRateInForce();
    setStatus(kStatusPanel, tr("Status: Ready..."));
}

TFrmValutor::~TFrmValutor()
{
    delete ui;
}

void TFrmValutor::attachDialog(ChangeDialog *dialog)
{
    dialog->setRunningState(&m_state);
    // The shutdown save runs as this window closes, then the program ends.
    connect(dialog, &ChangeDialog::programShouldEnd, this, &QWidget::close);
}

void TFrmValutor::createOwnedWindows()
{
    m_owned.about = new TFrmAbout(this);
    m_owned.rates = new TFrmRates(this);
    m_owned.enterKeyPicture = new TFrmEnterKeyPic(this);
    m_owned.link = new TfrmLink(this);
    m_owned.help = new TfrmHelp(this);
    m_owned.ratesHelp = new TfrmRatesHelp(this);
    m_owned.linkHelp = new TfrmLinkHelp(this);
    m_owned.rates->setHelpWindow(m_owned.ratesHelp);
    m_owned.link->setHelpWindow(m_owned.linkHelp);
    attachDialog(m_owned.rates);
    attachDialog(m_owned.link);
}

QStringList TFrmValutor::inputMessage()
{
    //: The box for an amount that is not a number. Lines 1, 2, 4 and 6: up to 300 pixels each
    //: (some 45 characters); keep the empty lines 3 and 5. Line 2 shows how an amount is typed,
    //: with the decimal sign the language's users write.
    return messageLines(tr("Please make sure you enter only numerical values in\n"
                           "the two decimal number format:   999.99\n"
                           "\n"
                           "(Do not use: Aa-Zz characters, spaces or symbols)\n"
                           "\n"
                           "Click OK to return..."));
}

void TFrmValutor::setupControls()
{
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                   | Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint | Qt::WindowStaysOnTopHint);

    for (QLabel *label : {ui->lblTitleDescription1, ui->lblTitleDescription2})
        setColors(label, QColor(), colors::kNavy);
    ui->lblTitleEnterKey->setFont(formFont(kFormFontHeight, false, true));
    setColors(ui->lblTitleEnterKey, QColor(), colors::kBlue);
    ui->lblTitleEnterKey->setCursor(Qt::PointingHandCursor);
    // The sentence above the fields is three labels, placed for the English
    // words. A translation's parts have other lengths: they follow one
    // another a space apart, as one sentence, from the first part's left.
    if (!programLanguage().isEmpty()) {
        int left = ui->lblTitleDescription1->x();
        for (QLabel *part : {ui->lblTitleDescription1, static_cast<QLabel *>(ui->lblTitleEnterKey),
                             ui->lblTitleDescription2}) {
            const int advance = part->fontMetrics().horizontalAdvance(part->text());
            part->setGeometry(left, part->y(), std::max(advance, part->sizeHint().width()), part->height());
            left += advance + part->fontMetrics().horizontalAdvance(QLatin1Char(' '));
        }
    }
    // The captions beside the pictures grow to a longer translation.
    for (QLabel *caption : {ui->lblChangeRate, ui->lblRateOnline})
        caption->resize(std::max(caption->width(), caption->sizeHint().width()), caption->height());

    const struct
    {
        AmountEdit *field;
        QColor text;
    } fields[] = {{ui->txtIOLeft, colors::kNavy}, {ui->txtIORight, designedPalette().color(QPalette::WindowText)}};
    for (const auto &f : fields) {
        f.field->setFrame(false);
        f.field->setFont(formFont(kAmountFontHeight, true));
        f.field->setTypingLimit(kFieldTypingLimit);
        setColors(f.field, colors::kSkyBlue, f.text);
    }

    // Accessible names: the hint where there is one, else the caption.
    const QList<QWidget *> hinted = {ui->btnChangeRate, ui->lblChangeRate, ui->btnOnlineRates, ui->lblRateOnline,
                                      ui->btnHelp,       ui->txtIOLeft,     ui->btnConvert,     ui->txtIORight,
                                      ui->btnExit};
    for (QWidget *widget : hinted)
        widget->setAccessibleName(widget->toolTip());
    ui->lblTitleEnterKey->setAccessibleName(ui->lblTitleEnterKey->text());
    ui->cypIcon->setAccessibleName(tr("Government of Cyprus portal"));
    ui->eurIcon->setAccessibleName(tr("European Union portal"));

    // The status bar: two fixed panels, no size grip.
    QStatusBar *bar = statusBar();
    bar->setSizeGripEnabled(false);
    bar->setFixedHeight(kStatusBarHeight);
    bar->setFont(QApplication::font("QStatusBar"));
    const int widths[] = {kStatusPanelWidth, kRatePanelWidth};
    for (int panel = 0; panel < 2; ++panel) {
        auto *label = new QLabel(bar);
        label->setObjectName(QStringLiteral("statusPanel%1").arg(panel));
        label->setFixedWidth(widths[panel]);
        bar->addWidget(label);
        m_statusPanels[panel] = label;
    }

    connect(ui->txtIOLeft, &AmountEdit::focusEntered, this, &TFrmValutor::currencyIOEnterLeft);
    connect(ui->txtIORight, &AmountEdit::focusEntered, this, &TFrmValutor::currencyIOEnterRight);
    connect(ui->txtIOLeft, &AmountEdit::characterTyped, this, &TFrmValutor::enterKeyPressLeft);
    connect(ui->txtIORight, &AmountEdit::characterTyped, this, &TFrmValutor::enterKeyPressRight);
    connect(ui->txtIOLeft, &AmountEdit::clicked, this, &TFrmValutor::cypToEuroClick);
    connect(ui->txtIORight, &AmountEdit::clicked, this, &TFrmValutor::euroToCypClick);
    ui->txtIOLeft->setCurrency(DocumentCurrency::Pound);
    ui->txtIORight->setCurrency(DocumentCurrency::Euro);
    connect(ui->btnConvert, &PictureButton::clicked, this, &TFrmValutor::btnConvertIO);
    connect(ui->btnExit, &PictureButton::clicked, this, &TFrmValutor::exitApplication);
    connect(ui->btnChangeRate, &PictureButton::clicked, this, &TFrmValutor::openRatesForm);
    connect(ui->lblChangeRate, &ClickableLabel::clicked, this, &TFrmValutor::openRatesForm);
    connect(ui->btnOnlineRates, &PictureButton::clicked, this, &TFrmValutor::btnOnlineRatesLink);
    connect(ui->lblRateOnline, &ClickableLabel::clicked, this, &TFrmValutor::btnOnlineRatesLink);
    connect(ui->btnHelp, &PictureButton::clicked, this, &TFrmValutor::btnHelpClick);
    connect(ui->lblTitleEnterKey, &ClickableLabel::clicked, this, &TFrmValutor::lblTitleEnterKeyClick);
    connect(ui->cypIcon, &PictureButton::clicked, this, &TFrmValutor::cypIconClick);
    connect(ui->eurIcon, &PictureButton::clicked, this, &TFrmValutor::eurIconClick);

    ui->txtIOLeft->setFocus();
}

void TFrmValutor::setupMenus()
{
    const struct
    {
        QAction *action;
        const char *picture;
        void (TFrmValutor::*handler)();
    } actions[] = {
        {ui->mnuFileExit, "menuExit.svg", &TFrmValutor::exitApplication},
        {ui->mnuToolsRates, "menuChangeRate.svg", &TFrmValutor::openRatesForm},
        {ui->ChangeLink1, "menuChangeLink.svg", &TFrmValutor::openLinkForm},
        {ui->OnlineRates1, "menuOnlineRates.svg", &TFrmValutor::btnOpenLastLink},
        {ui->mnuToolsHistory, nullptr, &TFrmValutor::mnuToolsHistoryClick},
        {ui->mnuHelpAbout, nullptr, &TFrmValutor::openAboutForm},
        {ui->popConvert, "popConvert.svg", &TFrmValutor::btnConvertIO},
        {ui->popReset, "popReset.svg", &TFrmValutor::popResetClick},
        {ui->popExit, "menuExit.svg", &TFrmValutor::exitApplication},
    };
    for (const auto &entry : actions) {
        if (entry.picture)
            entry.action->setIcon(QIcon(QStringLiteral(":/pictures/") + QLatin1String(entry.picture)));
        entry.action->setIconVisibleInMenu(true);
        connect(entry.action, &QAction::triggered, this, entry.handler);
    }
    // The shortcuts work wherever the focus is in this window.
    for (QAction *action : {ui->mnuToolsRates, ui->ChangeLink1, ui->OnlineRates1, ui->mnuToolsHistory})
        action->setShortcutContext(Qt::WindowShortcut);

    // Checkable: the handler gets the new check state.
    connect(ui->mnuToolsOfficial, &QAction::triggered, this, &TFrmValutor::mnuToolsOfficialClick);

    m_popupMenu = new QMenu(this);
    m_popupMenu->setObjectName(QStringLiteral("popuMenu"));
    m_popupMenu->addActions({ui->popConvert, ui->popReset, ui->popExit});
    for (QMenu *menu : findChildren<QMenu *>())
        acceptUnaccentedAccessLetters(menu);
}

QString TFrmValutor::statusText(int panel) const
{
    return m_statusPanels[panel]->text();
}

void TFrmValutor::showRateInForce()
{
    //: Status bar, 100 pixels: %1 is the rate in EURO per Cyprus pound.
    setStatus(kRatePanel, tr("Rate: %1").arg(rateText(m_state.official ? kOfficialRate : m_state.rate)));
}

void TFrmValutor::setStatus(int panel, const QString &text)
{
    // A screen reader reads (and announces) what the panel shows.
    m_statusPanels[panel]->setText(text);
    m_statusPanels[panel]->setAccessibleName(text);
}

void TFrmValutor::showEvent(QShowEvent *event)
{
    setWindowBorder(this, WindowBorder::FixedMainWindow);
    QMainWindow::showEvent(event);
    // Without a window manager nothing gives a newly shown window the
    // keyboard, and the box shown before it (the start box) took it along.
    QTimer::singleShot(0, this, [this] {
        if (isVisible() && !QApplication::activeWindow() && !QApplication::activeModalWidget())
            takeFocusBack();
    });
}

void TFrmValutor::showModal(QDialog *dialog)
{
    if (!dialog)
        return;
    dialog->exec();
    takeFocusBack();
    // A window manager may still hand the focus elsewhere as the dialog
    // goes (after a click on this window while the dialog was up).
    QTimer::singleShot(kFocusRecheckMs, this, [this] {
        if (isVisible() && !QApplication::activeModalWidget() && !QApplication::activePopupWidget()
            && !isActiveWindow())
            takeFocusBack();
    });
}

void TFrmValutor::takeFocusBack()
{
    if (!isVisible() || QApplication::activeModalWidget())
        return;
    QWidget *field = focusWidget();
    if (field != ui->txtIOLeft && field != ui->txtIORight)
        field = ui->txtIOLeft;
    raise();
    activateWindow();
    field->setFocus(Qt::ActiveWindowFocusReason);
}

void TFrmValutor::closeEvent(QCloseEvent *event)
{
    FormClose();
    event->accept();
    emit closed();
}

void TFrmValutor::contextMenuEvent(QContextMenuEvent *event)
{
    // The amount fields show their own edit menu and never get here.
    m_popupMenu->popup(event->globalPos());
    event->accept();
}

bool TFrmValutor::convertInto(bool cypToEuro, QLineEdit *targetField)
{
    const QString source = cypToEuro ? ui->txtIOLeft->text() : ui->txtIORight->text();
    QString result;
    try {
        result = cypToEuro ? m_state.convertCypToEuro(source) : m_state.convertEuroToCyp(source);
    } catch (const std::exception &) {
        showMessage(MessageKind::Information, inputMessage(), this);
        return false;
    }
    targetField->setText(result);
    m_historyModel->record(m_state, cypToEuro ? ConversionDirection::CypToEuro : ConversionDirection::EuroToCyp,
                           source, result);
    return true;
}

void TFrmValutor::currencyIOEnterLeft()
{
    ui->txtIOLeft->selectAll();
}

void TFrmValutor::currencyIOEnterRight()
{
    ui->txtIORight->selectAll();
}

void TFrmValutor::enterKeyPressLeft(QChar key)
{
    setStatus(kStatusPanel, convertingCypToEuro());
    if (key == u'\r' && convertInto(true, ui->txtIORight))
        setStatus(kStatusPanel, converted());
}

void TFrmValutor::enterKeyPressRight(QChar key)
{
    setStatus(kStatusPanel, convertingEuroToCyp());
    if (key == u'\r' && convertInto(false, ui->txtIOLeft))
        setStatus(kStatusPanel, converted());
}

void TFrmValutor::cypToEuroClick()
{
    ui->txtIOLeft->selectAll();
    if (convertInto(true, ui->txtIORight))
        setStatus(kStatusPanel, convertingCypToEuro());
}

void TFrmValutor::euroToCypClick()
{
    ui->txtIORight->selectAll();
    if (convertInto(false, ui->txtIOLeft))
        setStatus(kStatusPanel, convertingEuroToCyp());
}

void TFrmValutor::btnConvertIO()
{
    // The field that last held the focus in this window decides the
    // direction; a conversion never moves the focus.
    if (focusWidget() == ui->txtIOLeft && convertInto(true, ui->txtIORight))
        setStatus(kStatusPanel, converted());
    if (focusWidget() == ui->txtIORight && convertInto(false, ui->txtIOLeft))
        setStatus(kStatusPanel, converted());
}

void TFrmValutor::popResetClick()
{
    ui->txtIOLeft->clear();
    ui->txtIORight->clear();
}

void TFrmValutor::exitApplication()
{
    close();
}

void TFrmValutor::openRatesForm()
{
    showModal(m_owned.rates);
}

void TFrmValutor::openLinkForm()
{
    showModal(m_owned.link);
}

void TFrmValutor::btnOnlineRatesLink()
{
    openInShell(this, m_state.onlineRatesLink, shell::SW_SHOW, shell::Targets::Web);
}

void TFrmValutor::btnOpenLastLink()
{
    btnOnlineRatesLink();
}

void TFrmValutor::mnuToolsHistoryClick()
{
    if (!m_historyWindow)
        m_historyWindow = new TFrmHistory(m_historyModel, &m_state, this);
    m_historyWindow->showAndRaise();
}

void TFrmValutor::openAboutForm()
{
    showModal(m_owned.about);
}

void TFrmValutor::btnHelpClick()
{
    showNonModal(m_owned.help);
}

void TFrmValutor::lblTitleEnterKeyClick()
{
    showModal(m_owned.enterKeyPicture);
}

void TFrmValutor::cypIconClick()
{
    openInShell(this, QString::fromLatin1(links::kGovernmentOfCyprusPortal), shell::SW_SHOW);
}

void TFrmValutor::eurIconClick()
{
    openInShell(this, QString::fromLatin1(links::kEuropeanUnionPortal), shell::SW_SHOW);
}
