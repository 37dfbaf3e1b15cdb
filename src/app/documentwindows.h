#pragma once

#include <QList>

#include <functional>

class Document;
class RecentFiles;
class QObject;
class QString;
class QWidget;

// The set of document windows as the commands see it: they make, find and bring forward
// documents through it and never touch a window themselves. The main frame is the one.
class DocumentWindows
{
public:
    virtual ~DocumentWindows() = default;

    // A new empty document in a window of its own in the first free slot, made active; its
    // caption is empty.
    virtual Document &NewDocument() = 0;
    // The same, its document filled by fill (a file read, a text recovered) before the window
    // shows, so that it shows the text from the first, never empty.
    virtual Document &NewDocument(const std::function<void(Document &)> &fill) = 0;
    // The active document; null while none is open.
    virtual Document *activeDocument() const = 0;
    // Every open document, in slot order.
    virtual QList<Document *> all() const = 0;
    virtual void activateDocument(Document &document) = 0;
    // Closes the document's window, with the closing question when its text changed.
    virtual void closeDocument(Document &document) = 0;
    // Where questions about a document are asked: its window, or the frame for none.
    virtual QWidget *windowOf(const Document *document) const = 0;
    // The recent-file list every File menu shows.
    virtual RecentFiles &recentFiles() = 0;
    // Calls changed, for as long as context lives, each time another document becomes the
    // active one (or none is).
    virtual void followActiveDocument(QObject *context, const std::function<void()> &changed) = 0;
    // Shows how a long task is going in the frame's status bar; empty clears it.
    virtual void showStatus(const QString &text) { (void)text; }
};
