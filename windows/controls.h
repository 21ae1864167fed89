#pragma once

#include <QAbstractButton>
#include <QClipboard>
#include <QLabel>
#include <QLineEdit>
#include <QString>
#include <QValidator>

#include "core/documentamount.h"

class QMenu;
class QSvgRenderer;

// A picture that acts as a button: it draws its SVG picture centred in its
// rectangle (crisp at any scale), takes no keyboard focus, shows its hint as
// a tooltip and emits clicked() on a primary-button click. The copies in the
// help windows draw the same picture and do nothing: disabled in the main and
// Change Rate help, enabled but connected to nothing (Save and Cancel) in the
// Change Link help.
class PictureButton : public QAbstractButton
{
    Q_OBJECT
    Q_PROPERTY(QString picture READ picture WRITE setPicture)

public:
    explicit PictureButton(QWidget *parent = nullptr);

    QString picture() const { return m_picture; }
    // A resource path such as ":/pictures/help.svg".
    void setPicture(const QString &resourcePath);

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QString m_picture;
    // Parsed once per picture, not at every paint and size hint.
    QSvgRenderer *m_renderer = nullptr;
};

// A label that can be clicked like a link or a picture button's caption.
class ClickableLabel : public QLabel
{
    Q_OBJECT

public:
    explicit ClickableLabel(QWidget *parent = nullptr);

signals:
    void clicked();

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    bool m_pressed = false;
};

// An amount field: a line edit that limits typing (not results put into it)
// to a number of characters, reports every key that produces a character
// before the field handles it, and reports clicks inside it. A text longer
// than the limit (a result) may be shortened or edited, but typing never
// makes a text longer than the limit longer still.
class AmountEdit : public QLineEdit
{
    Q_OBJECT

public:
    explicit AmountEdit(QWidget *parent = nullptr);

    int typingLimit() const { return m_typingLimit; }
    void setTypingLimit(int limit) { m_typingLimit = limit; }
    // While the user changes the text (typing, pasting, dropping): the
    // length of the text before that change; otherwise -1, and any text
    // is accepted.
    qsizetype lengthBeforeTyping() const { return m_lengthBeforeTyping; }
    // The field's currency: a pasted document amount marked in it ("ΛΚ1.000,00"
    // in the pound field) goes in as the plain amount ("1000.00").
    void setCurrency(DocumentCurrency currency) { m_currency = currency; }

signals:
    // A key that produces a character, Enter ('\r') and Backspace included.
    void characterTyped(QChar character);
    void focusEntered();
    void clicked();

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void inputMethodEvent(QInputMethodEvent *event) override;
    void dropEvent(QDropEvent *event) override;
    void contextMenuEvent(QContextMenuEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    // Runs one change by the user with the typing limit in force.
    template <typename Change>
    void asTyping(Change change);
    // Pastes the clipboard's text from mode as typing does, a document
    // amount in the field's currency as the plain amount.
    void pasteAmount(QClipboard::Mode mode);

    int m_typingLimit = 0;
    qsizetype m_lengthBeforeTyping = -1;
    DocumentCurrency m_currency = DocumentCurrency::None;
    bool m_pressed = false;
};

// Keeps line breaks and other control characters (NUL, BEL, escape
// sequences' ESC, tabs, line and paragraph separators) out of a single-line
// field, as a browser's address bar does: typed, pasted or set text arrives
// without them. Installs itself as the field's validator; text the user
// edited counts as modified even when the filter took characters out.
class ControlCharacterFilter : public QValidator
{
    Q_OBJECT

public:
    explicit ControlCharacterFilter(QLineEdit *field);

    // Removes the characters from input, moving pos back over those before
    // it; what is left is always acceptable.
    State validate(QString &input, int &pos) const override;

    static bool isFiltered(QChar c);
};

// Lets the items of a menu be chosen by their access letter without its
// accent, as a keyboard types it: "ε" on a Greek layout chooses "&Έξοδος"
// (an accented capital needs a dead key, which a menu does not read). A
// letter that is an item's own access letter keeps choosing that item.
void acceptUnaccentedAccessLetters(QMenu *menu);
