/*
 * Implements a line edit of fixed places, where each typed digit overwrites one place and literals
 * stay put. setEditMask() parses the mask into m_places; m_value then holds one character per
 * place, with a space for an empty one, and shownText() derives the visible text from it. Keys,
 * pastes and menu actions build a changed copy of m_value and hand it to commit(), which updates
 * value, text, modified flag and caret together. Changing the text by another route would leave
 * m_value behind. Escape goes back to m_valueAtFocus, which is taken when the user enters the
 * field.
 */
#include "maskedit.h"

#include "messagebox.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QMouseEvent>

namespace {

constexpr QChar kMaskSeparator(u';');
constexpr QChar kMaskEscape(u'\\');
// The character 0 has two meanings by position: in the mask proper it is a required digit, in the
// first option after the separator it is kDropLiterals.
constexpr QChar kRequiredDigit(u'0');
constexpr QChar kOptionalDigit(u'9');
constexpr QChar kDropLiterals(u'0');
// Marks an empty place in m_value, whatever character the mask chooses for showing it.
constexpr QChar kEmpty(u' ');


// Keys that only move the caret or the selection; QLineEdit handles them.
constexpr QKeySequence::StandardKey kNavigationKeys[] = {
    QKeySequence::MoveToNextChar,       QKeySequence::MoveToPreviousChar,
    QKeySequence::MoveToNextWord,       QKeySequence::MoveToPreviousWord,
    QKeySequence::MoveToStartOfLine,    QKeySequence::MoveToEndOfLine,
    QKeySequence::MoveToStartOfBlock,   QKeySequence::MoveToEndOfBlock,
    QKeySequence::MoveToStartOfDocument, QKeySequence::MoveToEndOfDocument,
    QKeySequence::SelectNextChar,       QKeySequence::SelectPreviousChar,
    QKeySequence::SelectNextWord,       QKeySequence::SelectPreviousWord,
    QKeySequence::SelectStartOfLine,    QKeySequence::SelectEndOfLine,
    QKeySequence::SelectStartOfBlock,   QKeySequence::SelectEndOfBlock,
    QKeySequence::SelectStartOfDocument, QKeySequence::SelectEndOfDocument,
    QKeySequence::SelectAll,            QKeySequence::Copy,
};

// Editing keys that a field of fixed places has no use for.
constexpr QKeySequence::StandardKey kIgnoredEditKeys[] = {
    QKeySequence::Undo,           QKeySequence::Redo,
    QKeySequence::DeleteEndOfLine, QKeySequence::DeleteStartOfWord,
    QKeySequence::DeleteEndOfWord, QKeySequence::DeleteCompleteLine,
};

// The array length is deduced, so both key tables can be passed. matches() compares with the
// platform's own bindings.
template <std::size_t N>
bool matchesAny(QKeyEvent *event, const QKeySequence::StandardKey (&keys)[N])
{
    for (QKeySequence::StandardKey key : keys) {
        if (event->matches(key))
            return true;
    }
    return false;
}

bool isTypedText(const QKeyEvent *event)
{
    // Control and Meta combinations are commands even when they carry text. Shift and keypad
    // digits pass.
    if (event->text().isEmpty() || (event->modifiers() & (Qt::ControlModifier | Qt::MetaModifier)))
        return false;
    for (QChar c : event->text()) {
        if (!c.isPrint())
            return false;
    }
    return true;
}

} // namespace

MaskEdit::MaskEdit(QWidget *parent) : QLineEdit(parent)
{
    // Every change goes through the mask: no drops, no input-method
    // composition (digits arrive as key presses).
    setAcceptDrops(false);
    setAttribute(Qt::WA_InputMethodEnabled, false);
}

void MaskEdit::setEditMask(const QString &mask)
{
    m_editMask = mask;
    m_places.clear();
    m_keepLiterals = true;
    m_blankShown = QLatin1Char('_');

    qsizetype i = 0;
    for (; i < mask.size() && mask[i] != kMaskSeparator; ++i) {
        if (mask[i] == kMaskEscape && i + 1 < mask.size()) {
            // The extra step over the escaped character keeps an escaped separator from ending the
            // mask. A backslash at the very end has nothing to escape and becomes a literal
            // itself.
            m_places.append({PlaceKind::Literal, mask[++i]});
        } else if (mask[i] == kRequiredDigit) {
            m_places.append({PlaceKind::RequiredDigit, QChar()});
        } else if (mask[i] == kOptionalDigit) {
            m_places.append({PlaceKind::OptionalDigit, QChar()});
        } else {
            m_places.append({PlaceKind::Literal, mask[i]});
        }
    }
    const QStringList options = mask.mid(i + 1).split(kMaskSeparator);
    if (i < mask.size() && !options.value(0).isEmpty())
        m_keepLiterals = options[0][0] != kDropLiterals;
    if (options.size() > 1 && !options[1].isEmpty())
        m_blankShown = options[1][0];

    QString value;
    for (const Place &place : std::as_const(m_places))
        value += place.kind == PlaceKind::Literal ? place.literal : kEmpty;
    // Set before the text, because setText() cuts at the maximum length and a longer new mask
    // would lose its end. An empty mask still gets a length of 1.
    setMaxLength(qMax<int>(1, m_places.size()));
    m_value = value;
    // Also reset, so that Escape cannot bring back a value laid out for the previous mask.
    m_valueAtFocus = value;
    setText(shownText(value));
    setCursorPosition(0);
}

QString MaskEdit::maskedText() const
{
    // Empty places come out as spaces in both forms, so the length depends on the mask alone.
    if (m_keepLiterals)
        return m_value;
    QString text;
    for (int i = 0; i < m_places.size(); ++i) {
        if (isEditable(i))
            text += m_value[i];
    }
    return text;
}

void MaskEdit::setMaskedText(const QString &text)
{
    // Takes the text in the form maskedText() returns. With the mask 00/99, literals kept, it
    // expects 12/34; with literals dropped, 1234. A character that is not a digit uses up its
    // place and leaves it empty, a short text leaves the rest empty, and surplus characters are
    // ignored.
    QString value = m_value;
    qsizetype source = 0;
    for (int i = 0; i < m_places.size(); ++i) {
        if (!isEditable(i)) {
            if (m_keepLiterals)
                ++source;
            continue;
        }
        const QChar c = source < text.size() ? text[source] : kEmpty;
        value[i] = accepts(i, c) ? c : kEmpty;
        ++source;
    }
    m_value = value;
    setText(shownText(value)); // clears the modified flag
    setCursorPosition(0);
}

bool MaskEdit::isEditable(int position) const
{
    return position >= 0 && position < m_places.size() && m_places[position].kind != PlaceKind::Literal;
}

bool MaskEdit::accepts(int position, QChar c) const
{
    // Required and optional places take the same ASCII digits; they differ only in
    // firstEmptyRequired(). A position of -1 is refused, so the result of nextEditable() can be
    // passed unchecked.
    return isEditable(position) && c >= QLatin1Char('0') && c <= QLatin1Char('9');
}

int MaskEdit::nextEditable(int from) const
{
    // The starting position itself counts here, while previousEditable() begins one before its
    // argument. This matches a caret that stands between two places.
    for (int i = qMax(from, 0); i < m_places.size(); ++i) {
        if (isEditable(i))
            return i;
    }
    return -1;
}

int MaskEdit::previousEditable(int before) const
{
    for (int i = qMin<int>(before, m_places.size()) - 1; i >= 0; --i) {
        if (isEditable(i))
            return i;
    }
    return -1;
}

int MaskEdit::firstEmptyRequired() const
{
    for (int i = 0; i < m_places.size(); ++i) {
        if (m_places[i].kind == PlaceKind::RequiredDigit && m_value[i] == kEmpty)
            return i;
    }
    return -1;
}

QString MaskEdit::shownText(const QString &value) const
{
    // Replaces character for character, so caret and selection positions in the field are also
    // indexes into m_value.
    QString shown = value;
    for (int i = 0; i < m_places.size(); ++i) {
        if (isEditable(i) && shown[i] == kEmpty)
            shown[i] = m_blankShown;
    }
    return shown;
}

void MaskEdit::commit(const QString &value, int position)
{
    // Worked out first, because the comparison needs the old m_value and setText() clears the
    // flag. Once set, the flag survives edits that happen to restore the old value.
    const bool modified = isModified() || value != m_value;
    m_value = value;
    if (text() != shownText(value))
        setText(shownText(value));
    setModified(modified);
    setCursorPosition(position); // also drops any selection
}

bool MaskEdit::typeCharacter(QChar c)
{
    // Typing over a selection starts at its left end, wherever the caret is.
    const int start = hasSelectedText() ? selectionStart() : cursorPosition();

    const int target = nextEditable(start);
    if (accepts(target, c)) {
        QString value = m_value;
        // The selection is emptied only once the character is accepted, so a refused key leaves it
        // as it was.
        if (hasSelectedText()) {
            for (int i = selectionStart(); i < selectionEnd(); ++i) {
                if (isEditable(i))
                    value[i] = kEmpty;
            }
        }
        value[target] = c;
        // Steps over literals to the next place to fill: in 00/99 a digit typed at position 1
        // leaves the caret at 3, after the slash.
        int caret = target + 1;
        while (caret < m_places.size() && !isEditable(caret))
            ++caret;
        commit(value, caret);
        return true;
    }

    // A literal's character moves the caret just after that literal: the
    // next one from the caret on, else the first one in the mask.
    for (int from : {start, 0}) {
        // Lets formatted text be typed or pasted whole. With 12/34 in 00/99 the caret is already
        // at 3 when the slash arrives; the search from 3 finds none, the one from 0 finds position
        // 2, and the caret stays at 3.
        for (int i = from; i < m_places.size(); ++i) {
            if (m_places[i].kind == PlaceKind::Literal && m_places[i].literal == c) {
                setCursorPosition(i + 1);
                return true;
            }
        }
    }
    return false;
}

void MaskEdit::typeText(const QString &typed)
{
    bool refused = false;
    // typeCharacter() must stand left of the ||; the other way round, the first refusal would stop
    // the remaining characters from being typed. One refusal or several give a single beep.
    for (QChar c : typed)
        refused = !typeCharacter(c) || refused;
    if (refused)
        refuse();
}

void MaskEdit::emptyPlaces(int from, int to)
{
    // Covers from up to but not including to. Literals stay, and digits further right do not move
    // up.
    QString value = m_value;
    for (int i = from; i < to; ++i) {
        if (isEditable(i))
            value[i] = kEmpty;
    }
    commit(value, from);
}

void MaskEdit::deleteSelection()
{
    if (hasSelectedText())
        emptyPlaces(selectionStart(), selectionEnd());
}

void MaskEdit::backspace()
{
    if (hasSelectedText()) {
        deleteSelection();
        return;
    }
    // Skips literals to the left: in 00/99 with the caret at 3, place 1 is emptied and the caret
    // moves there.
    const int place = previousEditable(cursorPosition());
    if (place >= 0)
        emptyPlaces(place, place + 1);
}

void MaskEdit::deleteForward()
{
    if (hasSelectedText()) {
        deleteSelection();
        return;
    }
    // The caret stays where it is, even when the emptied place lies beyond a literal.
    // emptyPlaces() is not used because it would move the caret to that place.
    const int caret = cursorPosition();
    const int place = nextEditable(caret);
    if (place < 0)
        return;
    QString value = m_value;
    value[place] = kEmpty;
    commit(value, caret);
}

void MaskEdit::checkOnEnter()
{
    const int empty = firstEmptyRequired();
    // An unchanged field passes even when incomplete, as does one that lacks only optional digits.
    if (!isModified() || empty < 0)
        return;
    refuse();
    setCursorPosition(empty);
    // The uncaught failure that Enter raises on an incomplete changed entry.
    showFailure(tr("Invalid input value.  Use escape key to abandon changes."), window());
}

void MaskEdit::abandonChanges()
{
    m_value = m_valueAtFocus;
    setText(shownText(m_value)); // clears the modified flag
    setCursorPosition(0);
}

void MaskEdit::cutSelection()
{
    if (!hasSelectedText())
        return;
    // Must come before the deletion, which drops the selection. The clipboard gets the text as
    // shown, blank characters included.
    copy();
    deleteSelection();
}

void MaskEdit::paste(QClipboard::Mode mode)
{
    // An empty clipboard does nothing, without a beep. Other text is typed character by character
    // from the caret, so what does not fit is refused while the rest goes in.
    const QString pasted = QGuiApplication::clipboard()->text(mode);
    if (!pasted.isEmpty())
        typeText(pasted);
}

void MaskEdit::refuse()
{
    QApplication::beep();
    emit inputRejected();
}

void MaskEdit::keyPressEvent(QKeyEvent *event)
{
    switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        checkOnEnter();
        // Accepted whether or not the check complained, so Enter does not travel on to a default
        // button of the window.
        event->accept();
        return;
    case Qt::Key_Escape:
        // An unchanged field leaves Escape to the window.
        if (!isModified()) {
            event->ignore();
            return;
        }
        abandonChanges();
        event->accept();
        return;
    default:
        break;
    }

    // Enter and Escape are dealt with before this test, so they work in a read-only field too. Of
    // the other keys only those that navigate, select or copy remain.
    if (isReadOnly() && !matchesAny(event, kNavigationKeys)) {
        event->ignore();
        return;
    }
    if (event->matches(QKeySequence::Paste)) {
        // Ctrl+Shift+Insert pastes the mouse selection rather than the clipboard.
        const bool selectionPaste = event->modifiers() == (Qt::ControlModifier | Qt::ShiftModifier)
                                    && event->key() == Qt::Key_Insert;
        paste(selectionPaste ? QClipboard::Selection : QClipboard::Clipboard);
    } else if (event->matches(QKeySequence::Cut)) {
        cutSelection();
    } else if (matchesAny(event, kNavigationKeys)) {
        // The base class may handle these itself, since they leave the text and so m_value
        // unchanged.
        QLineEdit::keyPressEvent(event);
        return;
    } else if (matchesAny(event, kIgnoredEditKeys)) {
        // nothing
    } else if (event->key() == Qt::Key_Backspace) {
        // Word and line deletions were matched and swallowed above, so they do not end up here as
        // a plain Backspace.
        backspace();
    } else if (event->key() == Qt::Key_Delete) {
        deleteForward();
    } else if (isTypedText(event)) {
        typeText(event->text());
    } else {
        // Keys with no meaning here, such as function keys, go on to the parent widget.
        event->ignore();
        return;
    }
    event->accept();
}

void MaskEdit::showEvent(QShowEvent *event)
{
    // The first focus after the window opens counts as entering the field,
    // whatever the reason the toolkit gives for it.
    m_freshlyShown = true;
    QLineEdit::showEvent(event);
}

void MaskEdit::focusInEvent(QFocusEvent *event)
{
    // Coming back from another window is not entering the field again: what
    // Escape restores stays what the field held when the user came into it.
    const bool returning = event->reason() == Qt::ActiveWindowFocusReason
                           || event->reason() == Qt::PopupFocusReason;
    if (m_freshlyShown || !returning)
        m_valueAtFocus = m_value;
    // Cleared after the first focus, so that a later return from another window keeps the value
    // Escape restores.
    m_freshlyShown = false;
    QLineEdit::focusInEvent(event);
}

void MaskEdit::mouseReleaseEvent(QMouseEvent *event)
{
    // The base class would insert the selection unchecked.
    if (event->button() == Qt::MiddleButton) {
        if (!isReadOnly() && QGuiApplication::clipboard()->supportsSelection())
            paste(QClipboard::Selection);
        event->accept();
        return;
    }
    QLineEdit::mouseReleaseEvent(event);
}

void MaskEdit::contextMenuEvent(QContextMenuEvent *event)
{
    // The standard menu's actions edit the text directly; these go through
    // the mask. Their texts are those of the standard menu, translated with it.
    QMenu menu(this);
    QAction *cut = menu.addAction(QLineEdit::tr("Cu&t"), this, &MaskEdit::cutSelection);
    // The states are set once, as the menu opens; exec() below blocks until it closes, which also
    // lets the menu live on the stack.
    cut->setEnabled(hasSelectedText());
    QAction *copyAction = menu.addAction(QLineEdit::tr("&Copy"), this, &QLineEdit::copy);
    copyAction->setEnabled(hasSelectedText());
    QAction *pasteAction = menu.addAction(QLineEdit::tr("&Paste"), this, [this] { paste(QClipboard::Clipboard); });
    pasteAction->setEnabled(!QGuiApplication::clipboard()->text().isEmpty());
    QAction *remove = menu.addAction(QLineEdit::tr("Delete"), this, &MaskEdit::deleteSelection);
    remove->setEnabled(hasSelectedText());
    menu.addSeparator();
    QAction *all = menu.addAction(QLineEdit::tr("Select All"), this, &QLineEdit::selectAll);
    all->setEnabled(!m_places.isEmpty());
    menu.exec(event->globalPos());
}
