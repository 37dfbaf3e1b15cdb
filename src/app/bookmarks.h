#pragma once

#include <QList>
#include <QString>

class Document;
class DocumentFrame;

// The Window menu's bookmarks: a file bookmark is a file and a line of it, opened as a document
// with the caret on that line; an address bookmark is an address, opened in the viewer. Both
// lists are kept in the settings, each entry with a name the user may change.
namespace bookmarks {

enum class Kind { File, Address };

struct Bookmark {
    QString name;
    QString target; // a file's path, or an address
    int line = 1;   // for a file
    friend bool operator==(const Bookmark &, const Bookmark &) = default;
};

QList<Bookmark> Read(Kind kind);
void Write(Kind kind, const QList<Bookmark> &list);

// Window > Set File Bookmark: the document's file and the caret's line (a document not yet
// saved in a file is told so).
void SetFileBookmark(DocumentFrame &frame, Document &document);
// Window > Set Url Bookmark: asks for the address, the document's own to start with.
void SetAddressBookmark(DocumentFrame &frame, Document &document);
// Window > View File Bookmarks, View Url Bookmarks: the list, to open, rename or remove entries.
void ShowBookmarks(DocumentFrame &frame, Kind kind);
// Opens a bookmark: its file at its line, or its address in the viewer.
void Open(DocumentFrame &frame, Kind kind, const Bookmark &bookmark);

} // namespace bookmarks
