#include "helpwindow.h"
#include "fonts.h"
#include "palette.h"
#include "windowsystem.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QWindow>

#include <algorithm>

namespace {

constexpr int kTitleFontHeight = 19;
// From the title's top to the lead note below it.
constexpr int kTitleHeight = 22;
// Pixels between a note's edge and its text: the two-line notes are 31
// pixels high, so the usual four would push the second line out of sight.
constexpr qreal kNoteMargin = 1;

} // namespace

HelpWindow::HelpWindow(QWidget *parent) : QDialog(parent)
{
}

void HelpWindow::setUpHelpWindow(QPlainTextEdit *firstNote, QPushButton *btnClose)
{
    setFont(formFont(kFormFontHeight));
    makeFixedDialog(this);
    applyDesignedLook(this);
    setModal(false);
    m_firstNote = firstNote;
    m_btnClose = btnClose;
    btnClose->setAccessibleName(tr("Close"));
    connect(btnClose, &QPushButton::clicked, this, &HelpWindow::btnCloseClick);
}

void HelpWindow::styleTitle(QLabel *title)
{
    title->setFont(formFont(kTitleFontHeight, true, true));
    title->adjustSize();
    // The lead note starts right below the title: a face with a deeper
    // line (the one that draws Greek) keeps to the title's designed height.
    title->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    title->resize(title->width(), std::min(title->height(), kTitleHeight));
}

void HelpWindow::styleNote(QPlainTextEdit *note, const QColor &background, const QString &accessibleName)
{
    setColors(note, background);
    note->document()->setDocumentMargin(kNoteMargin);
    note->setAccessibleName(accessibleName);
}

void HelpWindow::styleAmountField(QLineEdit *field, const QColor &text)
{
    field->setFont(formFont(kAmountFontHeight, true));
    setColors(field, colors::kSkyBlue, text);
}

void HelpWindow::styleInputField(QLineEdit *field, const QColor &text)
{
    setColors(field, colors::kSkyBlue, text);
}

void HelpWindow::autoSize(std::initializer_list<QLabel *> labels)
{
    for (QLabel *label : labels) {
        label->adjustSize();
        keepMarksAboveCapitals(label);
    }
}

void HelpWindow::setVisible(bool visible)
{
    if (visible && isVisible()) {
        raise();
        activateWindow();
        return;
    }
    if (visible)
        followModalWindow();
    QDialog::setVisible(visible);
}

void HelpWindow::followModalWindow()
{
    // A modal window blocks every window but its own (its transient
    // children). Without one, the help window belongs to its parent as usual.
    QWidget *owner = QApplication::activeModalWidget();
    if (!owner || owner == this)
        owner = parentWidget() ? parentWidget()->window() : nullptr;
    winId(); // the native window, so that its owner can be set before showing
    QWindow *own = windowHandle();
    QWindow *ownerWindow = owner ? owner->windowHandle() : nullptr;
    if (own && own->transientParent() != ownerWindow)
        own->setTransientParent(ownerWindow);
}

void HelpWindow::fitToScreen()
{
    // Only on a screen too low for the window (a high scale factor): the
    // notes scroll, and the Close button stays in sight at the bottom.
    if (m_fitted || !m_btnClose)
        return;
    const QScreen *shown = screen();
    QWidget *owner = parentWidget() ? parentWidget()->window() : nullptr;
    const int border = owner ? owner->frameGeometry().height() - owner->height() : 0;
    if (!shown || height() + border <= shown->availableGeometry().height())
        return;
    m_fitted = true;

    const int designedHeight = height();
    const int height = shown->availableGeometry().height() - border;
    const int closeFromBottom = designedHeight - m_btnClose->y();
    const int gap = 5;
    auto *body = new QWidget;
    body->setFixedSize(size());
    for (QWidget *child : findChildren<QWidget *>(Qt::FindDirectChildrenOnly)) {
        if (child != m_btnClose && !child->isWindow())
            child->setParent(body);
    }
    for (QWidget *child : body->findChildren<QWidget *>(Qt::FindDirectChildrenOnly))
        child->show();
    auto *scroll = new QScrollArea(this);
    scroll->setFocusPolicy(Qt::NoFocus);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scroll->setWidget(body);
    if (testAttribute(Qt::WA_SetStyle)) {
        for (QWidget *widget : scroll->findChildren<QWidget *>())
            widget->setStyle(style());
        scroll->setStyle(style());
    }
    const int scrollBar = scroll->verticalScrollBar()->sizeHint().width();
    setFixedSize(width() + scrollBar, height);
    scroll->setGeometry(0, 0, width(), height - closeFromBottom - gap);
    m_btnClose->move(m_btnClose->x(), height - closeFromBottom);
    scroll->show();
}

void HelpWindow::showEvent(QShowEvent *event)
{
    fitToScreen();
    m_placement.place(this);
    QDialog::showEvent(event);
    if (m_firstNote)
        m_firstNote->setFocus(Qt::ActiveWindowFocusReason);
}

void HelpWindow::hideEvent(QHideEvent *event)
{
    // Closed while it had the keyboard, the window it was shown over (the
    // modal dialog it followed, else the converter window) has it again.
    const bool hadKeyboard = isActiveWindow();
    QDialog::hideEvent(event);
    QWindow *owner = windowHandle() ? windowHandle()->transientParent() : nullptr;
    if (hadKeyboard && owner && owner->isVisible())
        owner->requestActivate();
}

void HelpWindow::btnCloseClick()
{
    close();
}
