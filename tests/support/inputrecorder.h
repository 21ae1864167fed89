/*
 * An event filter on the application sees each mouse or key press before its target does, so child
 * widgets need no filters of their own.
 */
#pragma once

#include <QApplication>
#include <QEvent>
#include <QObject>
#include <QSet>
#include <QWidget>

// Records which kinds of input reach any widget of one window.
class InputRecorder : public QObject
{
public:
    explicit InputRecorder(QWidget *window) : m_window(window) { qApp->installEventFilter(this); }
    ~InputRecorder() override { qApp->removeEventFilter(this); }
    QSet<QEvent::Type> received;

protected:
    bool eventFilter(QObject *object, QEvent *event) override
    {
        const bool input = event->type() == QEvent::MouseButtonPress || event->type() == QEvent::KeyPress;
        // The application filter also sees non-widget objects, so the type check must precede the
        // cast.
        if (input && object->isWidgetType() && static_cast<QWidget *>(object)->window() == m_window)
            received.insert(event->type());
        // False lets the event go on to its target.
        return false;
    }

private:
    QWidget *m_window;
};
