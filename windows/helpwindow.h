#pragma once

#include <QDialog>

#include "placement.h"

class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;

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

protected:
    // Called by each window after setupUi: fixes the designed client size
    // and the form font, and names the note that gets the focus and the
    // Close button.
    void setUpHelpWindow(QPlainTextEdit *firstNote, QPushButton *btnClose);

    // The looks of the repeated controls and of the notes.
    static void styleTitle(QLabel *title);
    static void styleNote(QPlainTextEdit *note, const QColor &background, const QString &accessibleName);
    static void styleAmountField(QLineEdit *field, const QColor &text);
    static void styleInputField(QLineEdit *field, const QColor &text = QColor());
    static void autoSize(std::initializer_list<QLabel *> labels);

    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;

private:
    void btnCloseClick();
    void followModalWindow();
    void fitToScreen();

    DialogPlacement m_placement;
    QPlainTextEdit *m_firstNote = nullptr;
    QPushButton *m_btnClose = nullptr;
    bool m_fitted = false;
};
