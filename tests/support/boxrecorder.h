#pragma once

#include <QList>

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

private:
    QList<MessageRecord> m_boxes;
};
