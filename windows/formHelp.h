#pragma once

#include <QDialog>

#include "appstyle.h"

class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;

namespace Ui {
class TfrmHelp;
}

// What the three help windows share. A help window is never modal; it opens
// with the focus in its first note, and showing it while it is up only
// brings it to the front. The Change Rate and Change Link dialogs open their
// help from inside their own modal showing, so a help window shown while a
// modal window is up belongs to that window for the time being and takes
// input alongside it.
class HelpWindow : public QDialog
{
    Q_OBJECT

public:
    explicit HelpWindow(QWidget *parent = nullptr);

    void setVisible(bool visible) override;

public slots:
    void btnCloseClick();

protected:
    // Called by each window after setupUi: fixes the client size and the
    // font, and names the note that gets the focus and the Close button.
    void setUpHelpWindow(int clientWidth, int clientHeight, QPlainTextEdit *firstNote, QPushButton *btnClose);

    // The looks of the repeated controls and of the notes.
    static void styleTitle(QLabel *title);
    static void styleNote(QPlainTextEdit *note, const QColor &background, const QString &accessibleName);
    static void styleAmountField(QLineEdit *field, const QColor &text);
    static void styleInputField(QLineEdit *field, const QColor &text = QColor());
    static void autoSize(std::initializer_list<QLabel *> labels);

    void showEvent(QShowEvent *event) override;

private:
    void followModalWindow();
    void fitToScreen();

    DialogPlacement m_placement;
    QPlainTextEdit *m_firstNote = nullptr;
    QPushButton *m_btnClose = nullptr;
    bool m_fitted = false;
};

// The main help window, explaining the converter window.
class TfrmHelp : public HelpWindow
{
    Q_OBJECT

public:
    explicit TfrmHelp(QWidget *parent = nullptr);
    ~TfrmHelp() override;

private:
    Ui::TfrmHelp *ui;
};

extern TfrmHelp *frmHelp;
