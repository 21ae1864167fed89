#include "controls.h"
#include "assets.h"
#include "translations.h"
#include "core/regional.h"


#include <QCoreApplication>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QKeySequence>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QSvgRenderer>
#include <QValidator>

PictureButton::PictureButton(QWidget *parent) : QAbstractButton(parent), m_renderer(new QSvgRenderer(this))
{
    initAssets();
    setFocusPolicy(Qt::NoFocus);
}

void PictureButton::setPicture(const QString &resourcePath)
{
    // A picture with words comes in the language of the windows.
    m_picture = localizedResource(resourcePath);
    m_renderer->load(m_picture);
    updateGeometry();
    update();
}

QSize PictureButton::sizeHint() const
{
    return m_renderer->isValid() ? m_renderer->defaultSize() : QSize(23, 22);
}

void PictureButton::paintEvent(QPaintEvent *)
{
    QSvgRenderer &renderer = *m_renderer;
    if (!renderer.isValid())
        return;
    // Centred at the picture's own size, scaled down only when it would not fit.
    QSizeF size = renderer.defaultSize();
    if (size.width() > width() || size.height() > height())
        size.scale(QSizeF(this->size()), Qt::KeepAspectRatio);
    const QRectF target((width() - size.width()) / 2.0, (height() - size.height()) / 2.0,
                        size.width(), size.height());
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    renderer.render(&painter, target);
}

ClickableLabel::ClickableLabel(QWidget *parent) : QLabel(parent)
{
}

void ClickableLabel::mousePressEvent(QMouseEvent *event)
{
    m_pressed = event->button() == Qt::LeftButton;
    QLabel::mousePressEvent(event);
}

void ClickableLabel::mouseReleaseEvent(QMouseEvent *event)
{
    const bool wasPressed = m_pressed;
    m_pressed = false;
    QLabel::mouseReleaseEvent(event);
    if (wasPressed && event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        emit clicked();
}

namespace {

// Refuses typing that would make the field longer than its typing limit, or
// a longer text (a result) longer still. Texts the program puts into the
// field are always accepted, so the field never holds "invalid" input that
// would stop later typing from being checked.
class TypingLimitValidator : public QValidator
{
public:
    explicit TypingLimitValidator(AmountEdit *edit) : QValidator(edit), m_edit(edit) {}

    State validate(QString &input, int &) const override
    {
        const int limit = m_edit->typingLimit();
        const qsizetype before = m_edit->lengthBeforeTyping();
        if (before >= 0 && limit > 0 && input.size() > limit && input.size() > before)
            return Invalid;
        return Acceptable;
    }

private:
    AmountEdit *m_edit;
};

} // namespace

AmountEdit::AmountEdit(QWidget *parent) : QLineEdit(parent)
{
    setValidator(new TypingLimitValidator(this));
}

template <typename Change>
void AmountEdit::asTyping(Change change)
{
    const qsizetype outer = m_lengthBeforeTyping;
    m_lengthBeforeTyping = text().size();
    change();
    m_lengthBeforeTyping = outer;
}

void AmountEdit::inputMethodEvent(QInputMethodEvent *event)
{
    asTyping([&] { QLineEdit::inputMethodEvent(event); });
}

void AmountEdit::dropEvent(QDropEvent *event)
{
    asTyping([&] { QLineEdit::dropEvent(event); });
}

void AmountEdit::contextMenuEvent(QContextMenuEvent *event)
{
    // The standard edit menu, whose Paste pastes as the keyboard does.
    QMenu *menu = createStandardContextMenu();
    menu->setAttribute(Qt::WA_DeleteOnClose);
    // The menu's Paste: named "edit-paste" by newer Qt versions, known by
    // its text ("&Paste\tCtrl+V") on older ones.
    const QString pasteText = QLineEdit::tr("&Paste");
    for (QAction *action : menu->actions()) {
        if (action->objectName() != u"edit-paste" && action->text().section(u'\t', 0, 0) != pasteText)
            continue;
        disconnect(action, &QAction::triggered, this, nullptr);
        connect(action, &QAction::triggered, this, [this] { pasteAmount(QClipboard::Clipboard); });
        break;
    }
    menu->popup(event->globalPos());
}

void AmountEdit::pasteAmount(QClipboard::Mode mode)
{
    if (isReadOnly())
        return;
    const QString text = QGuiApplication::clipboard()->text(mode);
    const std::optional<QString> amount =
        pastedDocumentAmount(text, m_currency, regionalSettings().decimalSeparator);
    asTyping([&] {
        if (!amount && mode == QClipboard::Clipboard)
            paste();
        else
            insert(amount ? *amount : text);
    });
}

void AmountEdit::keyPressEvent(QKeyEvent *event)
{
    if (event == QKeySequence::Paste) {
        pasteAmount(QClipboard::Clipboard);
        event->accept();
        return;
    }
    QString typed = event->text();
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter)
        typed = QStringLiteral("\r");
    else if (event->key() == Qt::Key_Backspace)
        typed = QStringLiteral("\b");
    // Shortcuts (Ctrl+C...) produce control characters that are not typing.
    const bool producesCharacter = !typed.isEmpty()
        && (typed[0] == u'\r' || typed[0] == u'\b' || typed[0].isPrint())
        && !(event->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier));
    if (producesCharacter)
        emit characterTyped(typed[0]);
    // The field always gets the key as well.
    asTyping([&] { QLineEdit::keyPressEvent(event); });
}

void AmountEdit::focusInEvent(QFocusEvent *event)
{
    QLineEdit::focusInEvent(event);
    emit focusEntered();
}

void AmountEdit::mousePressEvent(QMouseEvent *event)
{
    m_pressed = event->button() == Qt::LeftButton;
    QLineEdit::mousePressEvent(event);
}

void AmountEdit::mouseReleaseEvent(QMouseEvent *event)
{
    const bool wasPressed = m_pressed;
    m_pressed = false;
    // A middle click pastes the selection.
    if (event->button() == Qt::MiddleButton && QGuiApplication::clipboard()->supportsSelection()
        && pastedDocumentAmount(QGuiApplication::clipboard()->text(QClipboard::Selection), m_currency,
                                regionalSettings().decimalSeparator)) {
        deselect();
        pasteAmount(QClipboard::Selection);
        return;
    }
    asTyping([&] { QLineEdit::mouseReleaseEvent(event); });
    if (wasPressed && event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        emit clicked();
}

ControlCharacterFilter::ControlCharacterFilter(QLineEdit *field) : QValidator(field)
{
    field->setValidator(this);
    // Text that the filter changes is set anew, which clears the field's
    // modified flag; the user did edit it.
    connect(field, &QLineEdit::textEdited, field, [field] { field->setModified(true); });
}

bool ControlCharacterFilter::isFiltered(QChar c)
{
    const QChar::Category category = c.category();
    return category == QChar::Other_Control || category == QChar::Separator_Line
        || category == QChar::Separator_Paragraph;
}

QValidator::State ControlCharacterFilter::validate(QString &input, int &pos) const
{
    QString kept;
    kept.reserve(input.size());
    int newPos = pos;
    for (qsizetype i = 0; i < input.size(); ++i) {
        if (!isFiltered(input[i]))
            kept += input[i];
        else if (i < pos)
            --newPos;
    }
    if (kept.size() != input.size()) {
        input = kept;
        pos = newPos;
    }
    return Acceptable;
}

namespace {

// A letter without its accents, in capitals: "Έ" and "ε" give "Ε".
QChar bareCapital(QChar letter)
{
    return QString(letter).normalized(QString::NormalizationForm_D).front().toUpper();
}

// The access letter of a menu item's text, or a null character.
QChar accessLetter(const QString &text)
{
    const QKeySequence mnemonic = QKeySequence::mnemonic(text);
    return mnemonic.isEmpty() ? QChar() : QChar(char16_t(mnemonic[0].key()));
}

class UnaccentedAccessLetters : public QObject
{
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() != QEvent::KeyPress)
            return false;
        auto *menu = qobject_cast<QMenu *>(watched);
        const auto *key = static_cast<QKeyEvent *>(event);
        const Qt::KeyboardModifiers modifiers = key->modifiers() & ~Qt::KeypadModifier;
        if (!menu || key->text().size() != 1 || !key->text().front().isLetter()
            || (modifiers != Qt::NoModifier && modifiers != Qt::AltModifier && modifiers != Qt::ShiftModifier))
            return false;
        const QChar typed = key->text().front().toUpper();
        QChar accented;
        for (const QAction *action : menu->actions()) {
            const QChar letter = accessLetter(action->text());
            if (letter == typed)
                return false; // the menu chooses it itself
            if (accented.isNull() && !letter.isNull() && action->isVisible() && action->isEnabled()
                && bareCapital(letter) == bareCapital(typed))
                accented = letter;
        }
        if (accented.isNull())
            return false;
        QKeyEvent asTheLetter(QEvent::KeyPress, key->key(), key->modifiers(), QString(accented));
        QCoreApplication::sendEvent(menu, &asTheLetter);
        return true;
    }
};

} // namespace

void acceptUnaccentedAccessLetters(QMenu *menu)
{
    menu->installEventFilter(new UnaccentedAccessLetters(menu));
}
