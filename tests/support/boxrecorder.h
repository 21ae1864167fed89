#pragma once

#include <QList>
#include <QString>

#include <utility>

#include "windows/messagebox.h"

// Takes the place of the real message boxes while it lives and records
// every box the program asks for.
class BoxRecorder
{
public:
    BoxRecorder() { setMessageHook([this](const MessageRecord &box) { m_boxes.append(box); }); }
    ~BoxRecorder() { setMessageHook({}); }
    BoxRecorder(const BoxRecorder &) = delete;
    BoxRecorder &operator=(const BoxRecorder &) = delete;

    // The boxes recorded since the last call.
    QList<MessageRecord> take() { return std::exchange(m_boxes, {}); }
    // The boxes recorded so far, and forgetting them.
    const QList<MessageRecord> &boxes() const { return m_boxes; }
    void clear() { m_boxes.clear(); }
    // Every box recorded so far, one a line, its lines joined by '|': what a
    // test that expects no box shows when one came up.
    QString texts() const
    {
        QStringList texts;
        for (const MessageRecord &box : m_boxes)
            texts << box.lines.join(u'|');
        return texts.join(u'\n');
    }

private:
    QList<MessageRecord> m_boxes;
};
