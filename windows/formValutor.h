#pragma once

#include <QMainWindow>

#include "core/conversion.h"

class QLabel;
class QLineEdit;
class QDialog;
class QMenu;
class ChangeDialog;
class HistoryModel;
class TFrmHistory;
class TFrmAbout;
class TFrmEnterKeyPic;
class TFrmRates;
class TfrmHelp;
class TfrmLink;
class TfrmLinkHelp;
class TfrmRatesHelp;

namespace Ui {
class TFrmValutor;
}

// The converter window: two amount fields, the picture buttons, menus and
// status bar. Creating it runs the start-up load; closing it runs the
// shutdown save and ends the program.
class TFrmValutor : public QMainWindow
{
    Q_OBJECT

public:
    // The place where the window opens when no settings say otherwise.
    static constexpr int kDesignedLeft = 177;
    static constexpr int kDesignedTop = 233;
    static constexpr int kClientWidth = 378;
    static constexpr int kClientHeight = 196;

    explicit TFrmValutor(QWidget *parent = nullptr);
    ~TFrmValutor() override;

    // The converter state, set by the start-up load.
    const ConverterState &converterState() const { return m_state; }

    // Hands a Change dialog the running state to show, and closes this
    // window (which ends the program) when the dialog asks for it.
    void attachDialog(ChangeDialog *dialog);

    // The windows that belong to this window: they stay above it, share its
    // taskbar button and go with it.
    struct OwnedWindows
    {
        TFrmAbout *about = nullptr;
        TFrmRates *rates = nullptr;
        TFrmEnterKeyPic *enterKeyPicture = nullptr;
        TfrmLink *link = nullptr;
        TfrmHelp *help = nullptr;
        TfrmRatesHelp *ratesHelp = nullptr;
        TfrmLinkHelp *linkHelp = nullptr;
    };
    // Creates them, hidden, in their fixed order, hands each Change dialog
    // its help window and attaches it. Until then the menus and pictures
    // that open them do nothing.
    void createOwnedWindows();
    const OwnedWindows &ownedWindows() const { return m_owned; }

    // The texts of the status bar's two panels.
    QString statusText(int panel) const;

    // The pop-up menu (for tests and the context-menu handler).
    QMenu *popupMenu() const { return m_popupMenu; }

    // The conversions of the run, and the window that shows them (created
    // when first opened).
    HistoryModel *historyModel() const { return m_historyModel; }
    TFrmHistory *historyWindow() const { return m_historyWindow; }

    // The input message shown when an amount cannot be converted.
    static QStringList inputMessage();

signals:
    // Emitted once the window has closed, after the shutdown save.
    void closed();

protected:
    void closeEvent(QCloseEvent *event) override;
    void contextMenuEvent(QContextMenuEvent *event) override;
    void changeEvent(QEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void moveEvent(QMoveEvent *event) override;

private:
    // The handlers of the controls, menus and keys.
    void currencyIOEnterLeft();
    void currencyIOEnterRight();
    void enterKeyPressLeft(QChar key);
    void enterKeyPressRight(QChar key);
    void cypToEuroClick();
    void euroToCypClick();
    void btnConvertIO();
    void popResetClick();
    void exitApplication();
    void openRatesForm();
    void openLinkForm();
    void btnOnlineRatesLink();
    void btnOpenLastLink();
    void mnuToolsOfficialClick(bool checked);
    void mnuToolsHistoryClick();
    void openAboutForm();
    void btnHelpClick();
    void lblTitleEnterKeyClick();
    void cypIconClick();
    void eurIconClick();

    // Shows a dialog modally, then gives this window and its amount field
    // the focus back, whatever the window manager did meanwhile.
    void showModal(QDialog *dialog);
    void takeFocusBack();
    // The outer frame the shutdown save stores: where the window is, or
    // where it was before a window manager maximised it or made it full
    // screen.
    QRect normalFrame() const;

    void FormCreate();
    void FormClose();
    void setupControls();
    void setupMenus();
    void setStatus(int panel, const QString &text);
    // Panel 1: the rate that the conversions use.
    void showRateInForce();
    // Converts the text of txtIOLeft (cypToEuro) or txtIORight into
    // targetField; false (after the input message) when the text is not an
    // amount or the result is out of range.
    bool convertInto(bool cypToEuro, QLineEdit *targetField);

    Ui::TFrmValutor *ui;
    ConverterState m_state;
    QLabel *m_statusPanels[2] = {nullptr, nullptr};
    QMenu *m_popupMenu = nullptr;
    HistoryModel *m_historyModel = nullptr;
    TFrmHistory *m_historyWindow = nullptr;
    // The outer frame before the latest move, and before the one before.
    QRect m_normalFrame;
    QRect m_previousNormalFrame;
    OwnedWindows m_owned;
};
