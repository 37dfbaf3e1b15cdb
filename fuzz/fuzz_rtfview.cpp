// Fuzz target: rich-text source shown in the editor. Whatever the reader makes of any bytes,
// the editor shows exactly that text, every byte of it styled, and in a time that grows with
// the text alone.
#include "document/documentfile.h"
#include "editor/editor.h"
#include "editor/editor.h"
#include "editor/scintillaview.h"

#include <QApplication>
#include <QWidget>

#include <cstdint>
#include <cstdlib>
#include <memory>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    static char name[] = "fuzz_rtfview";
    static char *argv[] = {name, nullptr};
    static int argc = 1;
    static QApplication *const app = [] {
        qputenv("QT_QPA_PLATFORM", "offscreen");
        return new QApplication(argc, argv);
    }();
    static const std::unique_ptr<Editor> editor = [] {
        std::unique_ptr<Editor> made = std::make_unique<Editor>();
        made->widget()->resize(400, 300);
        made->widget()->show();
        return made;
    }();
    Q_UNUSED(app);

    QByteArray bytes("{\\rtf1 ");
    bytes.append(reinterpret_cast<const char *>(data), qsizetype(size));
    const ReadResult read = DecodeDocument(bytes);
    if (!read.ok || !read.richText)
        std::abort(); // "{\rtf" is always rich text
    LoadRead(*editor, read);
    QCoreApplication::processEvents();
    if (editor->text() != read.text)
        std::abort();
    auto *view = qobject_cast<ScintillaView *>(editor->widget());
    if (!view || view->call(ScintillaView::SCI_GETENDSTYLED) != view->byteLength())
        std::abort();
    return 0;
}
