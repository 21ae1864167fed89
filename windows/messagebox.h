#pragma once

#include <QString>
#include <QStringList>

#include <functional>

class QWidget;

// The program's title, used as the caption of the box for an uncaught failure
// (translated in context "MessageBox": applicationTitle()).
inline constexpr char kApplicationTitle[] = QT_TRANSLATE_NOOP("MessageBox", "Valutor Converter");

enum class MessageKind { Information, Warning, Error };

// One message box as the program asked for it.
struct MessageRecord
{
    MessageKind kind;
    QString caption;   // "Information", "Warning", "Error" or the application title
    QStringList lines; // the lines as the box shows them
};

// The lines of one translated box text: its line breaks end lines, two in
// a row make an empty line. A box's text is translated as one piece so that
// a translation can move words from line to line.
QStringList messageLines(const QString &text);

// Shows an application-modal box of the given kind with one "OK" button and
// returns when it is closed. The caption is the kind's word.
void showMessage(MessageKind kind, const QStringList &lines, QWidget *parent = nullptr);

// The box for a failure that no handler caught: an error box captioned with
// the application title; a full stop is added to text when its last character
// sorts after the full stop.
void showFailure(const QString &text, QWidget *parent = nullptr);

// What the drive error box says before its last line: a settings file that
// could not be read or written.
enum class AfterDriveError { ProgramCloses, ReturnToWindow };
QStringList driveErrorLines(AfterDriveError after);

// Runs one access to the settings file. When it fails, whatever it throws,
// the rest of it is skipped, the drive error box is shown (ending as after
// says) and false is returned; otherwise true. When the settings file may be
// damaged (SettingsDamagedError), the box says so before its last line.
bool guardSettingsAccess(AfterDriveError after, const std::function<void()> &access, QWidget *parent = nullptr);

// For a program that is ending on a signal (a logout, a service stop): every
// box that is up is answered as OK, and every later one is answered at once
// without being shown (its lines go to standard error), so nothing waits for
// a user who is gone. The hook of setMessageHook() still sees every box.
void answerMessageBoxes();

// The caption word of a kind.
QString messageCaption(MessageKind kind);

// The application title in the language installed.
QString applicationTitle();

// Test seam: while a hook is set, boxes are handed to it instead of being
// shown. Pass an empty function to show real boxes again.
using MessageHook = std::function<void(const MessageRecord &)>;
void setMessageHook(MessageHook hook);
