#pragma once

#include <QByteArray>
#include <QList>
#include <QRect>
#include <QString>

class DocumentFrame;

// What quelm had open when it ended, to open again at the next start: each document kept in a
// file (not an untitled one, whose recovery copy is kept already) with its caret, the first line
// shown, its zoom and its window's place and state, which one was active, and the frame's own
// size, place and state.
namespace session {

struct OpenDocument {
    QString path;
    int caret = 0;
    int topLine = 0;
    int zoom = 0;
    bool wrapping = false;
    QRect place; // in the frame's window area
    enum class State { Normal, Maximized, Minimized } state = State::Normal;
    bool active = false;
};

struct Session {
    QByteArray frame; // QWidget::saveGeometry's
    QList<OpenDocument> documents;
};

// What the frame has open now.
Session Of(const DocumentFrame &frame);
// Kept in the settings, and read back (documents only while the "Reopen Documents at Start"
// switch is on).
void Remember(const Session &session);
Session Remembered();

// The frame's size, place and state as remembered, before it shows; false when none is.
bool PlaceFrame(DocumentFrame &frame, const Session &session);
// Opens the remembered documents again as they were, the active one last; files that are gone
// are told of in one message and left out.
void Reopen(DocumentFrame &frame, const Session &session);

} // namespace session
