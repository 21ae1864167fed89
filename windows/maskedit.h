#pragma once

#include <QClipboard>
#include <QLineEdit>
#include <QString>
#include <QVector>

// A single-line field whose text follows an edit mask such as "0.000000;1;_":
// the mask's characters, then ";1" (literals kept in the text) or ";0", then
// the character shown for an empty place. In the mask, "0" is a required
// digit place, "9" an optional digit place, "\" makes the next character a
// literal, and every other character is a fixed literal.
//
// Behaviour while the user types:
// - a digit overwrites the place under the caret (a selection is emptied
//   first) and the caret moves to the next place, skipping literals;
// - typing a literal character (the point) moves the caret just after that
//   literal;
// - any other character is refused: beep, inputRejected();
// - Backspace and Delete empty places, they never shift the others;
// - Enter on a changed field that still has an empty required place beeps
//   (inputRejected()), puts the caret on that place and shows the
//   uncaught-failure box;
// - Escape on a changed field restores the text that the field had when it
//   last received the focus, and clears the modified flag.
//
// QLineEdit::text() is what the field shows ("1.7_____"); maskedText() is the
// field's value, a blank for each empty place ("1.7     ").
//
// The places are this class's own, not QLineEdit::setInputMask()'s. Qt's
// mask ("9.999999;_") shows, refuses, empties without shifting and tells
// completeness the same way, but it differs where the Change Rate field must
// not: a point typed once the caret has passed the point is refused there,
// even in "1.7" typed as a rate is written, since the caret passes the point
// after the "1" (here the point moves the caret to just after the point, so
// "1.7" is typed without a refusal and "1.70.9" gives "1.90"); a paste with
// a character no place takes drops it silently (here the paste is refused
// once: beep, inputRejected()); and its text() leaves out the empty places
// ("1." for "1.______"), where this field's text() is what it shows.
class MaskEdit : public QLineEdit
{
    Q_OBJECT
    Q_PROPERTY(QString editMask READ editMask WRITE setEditMask)
    Q_PROPERTY(QString maskedText READ maskedText WRITE setMaskedText)

public:
    explicit MaskEdit(QWidget *parent = nullptr);

    QString editMask() const { return m_editMask; }
    // Empties every place.
    void setEditMask(const QString &mask);

    // The value: every place (a blank where empty), and the literals when the
    // mask keeps them.
    QString maskedText() const;
    // Fills the places from text laid out like maskedText(); a character that
    // a place does not take leaves it empty. Clears the modified flag.
    void setMaskedText(const QString &text);

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void contextMenuEvent(QContextMenuEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    enum class PlaceKind { Literal, RequiredDigit, OptionalDigit };
    struct Place
    {
        PlaceKind kind;
        QChar literal; // for Literal places
    };

    bool isEditable(int position) const;
    bool accepts(int position, QChar c) const;
    int nextEditable(int from) const;     // first editable place at or after from, or -1
    int previousEditable(int before) const; // last editable place before before, or -1
    int firstEmptyRequired() const;       // or -1

    // Acts on one typed character; returns false when it is refused.
    bool typeCharacter(QChar c);
    void typeText(const QString &text);
    void emptyPlaces(int from, int to);
    void backspace();
    void deleteForward();
    void checkOnEnter();
    void abandonChanges();
    void cutSelection();
    void deleteSelection();
    void paste(QClipboard::Mode mode);
    void refuse();

    // Shows value and puts the caret at position; marks the field changed
    // when the value differs from what it was.
    void commit(const QString &value, int position);
    QString shownText(const QString &value) const;

    QString m_editMask;
    QVector<Place> m_places;
    bool m_keepLiterals = true;
    QChar m_blankShown = QLatin1Char('_');
    QString m_value;          // one character per place, blank when empty
    QString m_valueAtFocus;   // what Escape restores
    bool m_freshlyShown = true;
};
