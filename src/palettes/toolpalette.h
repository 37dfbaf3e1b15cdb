#pragma once

#include <QDeadlineTimer>
#include <QPointer>
#include <QTimer>
#include <QWidget>

#include <span>

class DocumentWindows;
class QComboBox;
class QListWidget;

// What a palette entry does with the focus after it has written.
enum class PaletteFocus {
    Editor, // back to the document's editor
    Keep,   // stays in the palette
};

// An entry of a palette's list or drop-down box: what it shows and what it writes at the
// selection of the active document. Without text it writes nothing (titles, the blank entry);
// with a closing text it wraps the selection and leaves the caret before the closing text.
struct PaletteEntry {
    const char *caption;
    const char *text = nullptr;
    const char *close = nullptr;
    PaletteFocus focus = PaletteFocus::Editor;
};

// A drop-down box; its first entry is its title.
struct PaletteBox {
    const char *name;
    std::span<const PaletteEntry> entries;
    int widthTwips;
};

// A palette: its window and its entries.
struct PaletteSpec {
    const char *name; // the window's name
    const char *caption;
    int widthTwips;
    std::span<const PaletteBox> boxes;
    std::span<const PaletteEntry> list;
    int listWidthTwips;
    int listHeightTwips;
    bool topmost; // above every window; else owned by the main window
    bool boldFont;
    bool editableBoxes;   // the boxes take typing (which does nothing)
    bool boxesGoBack;     // after a choice a box shows its title again
    bool sortedList;      // sorted without regard to case
    const char *listName; // what the list stands for, for screen readers
    int place;            // where it comes up: 0 nearest the main window's right edge
};

extern const PaletteSpec kTablePalette;
extern const PaletteSpec kListPalette;
extern const PaletteSpec kFormPalette;

// A tool palette: a list and drop-down boxes whose choices write at the selection of whichever
// document is active; with none open a choice does nothing. It floats beside the documents
// without a close box: the toolbars dialog and the main window's closing close it.
class ToolPalette : public QWidget
{
    Q_OBJECT
public:
    ToolPalette(const PaletteSpec &spec, DocumentWindows &windows, QWidget *mainWindow);

    const PaletteSpec &spec() const { return m_spec; }

protected:
    bool event(QEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    void useColours();
    void choose(const PaletteEntry &entry);
    void listChosen();
    // Activates the editor's window and gives the editor the focus; with guard, keeps doing so
    // for a while should this palette be made active again.
    void giveKeyboardBack(QWidget *editor, bool guard);

    const PaletteSpec &m_spec;
    DocumentWindows &m_windows;
    QPointer<QWidget> m_mainWindow;
    QListWidget *m_list;
    bool m_placed = false;
    // The editor that a choice just gave the keyboard back to, for a moment: the click that
    // made the choice also asked for this palette to be activated, and the window system may
    // grant that, or move the keyboard to the document, only after the choice is done.
    QPointer<QWidget> m_keyboardBackTo;
    QTimer m_lateActivation;
    QDeadlineTimer m_guardEnds;
    bool m_pointerChoice = false; // the last press in the palette was the mouse's
    // Where the program cannot activate windows (Wayland), keys that reach the palette after a
    // choice that gave the keyboard back go to the active document until the palette is
    // clicked again. (After a click in the frame, KeyboardFollowsClicks sends them there.)
    bool m_keysToDocument = false;
};
