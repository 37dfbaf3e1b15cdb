/*
 * Feeds RTF source to rtf::Read and checks the text, runs and paragraphs it gives, then takes the
 * same fixture through the application: opened, shown, typed into, saved, closed and inserted. The
 * reader tests need only bytes. The application tests build an AppFixture each, queue the answers
 * in app.talk before the call that asks for them, and end with verifyConversationFinished.
 * kFormatsText is the expected content on both sides; the editor shows it without its last line
 * break.
 */
#include "app/documentwindow.h"
#include "app/fileops.h"
#include "app/insertfile.h"
#include "app/mainframe.h"
#include "appfixture.h"
#include "document/document.h"
#include "document/rtfreader.h"
#include "editor/editor.h"
#include "editor/htmlstyler.h"
#include "editor/scintillaview.h"

#include <QFile>
#include <QTest>

namespace {

// QUELM_FIXTURES has to be a string literal, as the compiler joins it with the "/".
QString Fixture(const char *name)
{
    return QStringLiteral(QUELM_FIXTURES "/") + QLatin1String(name);
}

QByteArray Bytes(const QString &path)
{
    QFile file(path);
    // A file that cannot be opened gives the same empty array as an empty file.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The run that holds the first occurrence of word in the text, or none.
const FormattedRun *RunOf(const rtf::Document &document, const QString &word)
{
    const int at = int(document.text.indexOf(word));
    // A run counts only if it holds the whole word: one split between two runs gives nullptr. An
    // absent word does too, since its position, -1, lies before a run that starts at 0 or later.
    // The pointer goes into document.runs, so the document must outlive it.
    for (const FormattedRun &run : document.runs)
        if (at >= run.start && at + word.size() <= run.start + run.length)
            return &run;
    return nullptr;
}

// A copy of the formatted fixture as the user's file, opened: the document, and in source
// and original the file and its bytes.
Document *OpenCopy(AppFixture &app, QString *source, QByteArray *original)
{
    *source = app.path(QStringLiteral("letter.rtf"));
    // QFile::copy does not replace an existing file, it fails.
    if (!QFile::copy(Fixture("formats.rtf"), *source))
        return nullptr;
    *original = Bytes(*source);
    // The bytes were read before the opening, so a comparison with them later also shows a change
    // made by opening.
    return OpenDocumentFile(*app.frame, *source);
}

const QString kFormatsText = QStringLiteral(
    "A bold word, an italic one and a red one.\nCaf\u00e9 at 5 \u20ac, done.\n");

} // namespace

// Qt Test calls the private slots one by one; a slot ending in _data fills the table of rows for
// the slot named before the suffix.
class TestRtf : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void readsTextAndFormats();
    void controlsAndSymbols_data();
    void controlsAndSymbols();
    void damagedSourceGivesWhatItCan_data();
    void damagedSourceGivesWhatItCan();
    void opensFormatted();
    void longParagraphIsStyledInShortRuns();
    void neverWrittenOver();
    void closingQuestionSavesUnderANewName();
    void richTextOnlyAtTheStart();
    void insertFileInsertsThePlainText();
};

void TestRtf::readsTextAndFormats()
{
    const QByteArray source = Bytes(Fixture("formats.rtf"));
    QVERIFY(rtf::IsRichText(source));
    const rtf::Document document = rtf::Read(source);
    // The font and colour tables, the generator, the document's title and the picture are
    // read or skipped, never shown.
    QCOMPARE(document.text, kFormatsText);

    const FormattedRun *bold = RunOf(document, QStringLiteral("bold"));
    // The pointer is tested first: with nullptr the && stops before the format is read.
    QVERIFY(bold && bold->format.bold && !bold->format.italic);
    QCOMPARE(bold->format.font, QStringLiteral("Arial"));
    QCOMPARE(bold->format.points, 12.0);
    const FormattedRun *italic = RunOf(document, QStringLiteral("italic"));
    QVERIFY(italic && italic->format.italic && !italic->format.bold);
    const FormattedRun *red = RunOf(document, QStringLiteral("red"));
    QVERIFY(red && red->format.coloured);
    QCOMPARE(red->format.colour, qRgb(200, 0, 0));
    // The first "word" comes right after "bold", so this shows that the bold ends with its own
    // word.
    const FormattedRun *plainWord = RunOf(document, QStringLiteral("word"));
    QVERIFY(plainWord && !plainWord->format.bold && !plainWord->format.coloured);
    // Looked up as one phrase, so the accented letter and the euro sign must share a run with the
    // plain letters around them.
    const FormattedRun *cafe = RunOf(document, QStringLiteral("Caf\u00e9 at 5 \u20ac"));
    QVERIFY(cafe);
    QCOMPARE(cafe->format.font, QStringLiteral("Courier New"));
    QCOMPARE(cafe->format.points, 10.0);

    // Two line breaks make three paragraphs; no text is left for the third.
    QCOMPARE(document.paragraphs.size(), std::size_t(3));
    QCOMPARE(document.paragraphs[0].alignment, rtf::Alignment::Centre);
    // The first break is at 41, so the second paragraph starts at 42.
    QCOMPARE(document.paragraphs[1].start, int(kFormatsText.indexOf(QLatin1Char('\n'))) + 1);
    QCOMPARE(document.paragraphs[1].alignment, rtf::Alignment::Left);
}

void TestRtf::controlsAndSymbols_data()
{
    QTest::addColumn<QByteArray>("source");
    QTest::addColumn<QString>("text");
    QTest::newRow("escaped braces and backslash") << QByteArray("{\\rtf1 \\{a\\}\\\\}") << "{a}\\";
    QTest::newRow("line and tab") << QByteArray("{\\rtf1 a\\line b\\tab c}") << "a\nb\tc";
    QTest::newRow("\\u with two stand-ins")
        << QByteArray("{\\rtf1\\uc2 \\u9731 xxy}") << QStringLiteral("\u2603y");
    // The number is a signed 16-bit one: -3913 + 65536 = 61623, which is U+F0B7.
    QTest::newRow("\\u with none")
        << QByteArray("{\\rtf1\\uc0 \\u-3913 y}") << QStringLiteral("\uf0b7y");
    QTest::newRow("a surrogate pair")
        << QByteArray("{\\rtf1 \\u-10179?\\u-8704?}") << QStringLiteral("\U0001F600");
    QTest::newRow("another code page")
        << QByteArray("{\\rtf1\\ansi\\ansicpg1251 \\'c0\\'e1}") << QStringLiteral("\u0410\u0431");
    QTest::newRow("Windows-1252 bytes")
        << QByteArray("{\\rtf1 \\'80\\'93x\\'94}") << QStringLiteral("\u20ac\u201cx\u201d");
    QTest::newRow("non-breaking space and hyphen, optional hyphen")
        << QByteArray("{\\rtf1 a\\~b\\_c\\-d}") << QStringLiteral("a\u00a0b\u2011cd");
    QTest::newRow("a field shows its result")
        << QByteArray("{\\rtf1 {\\field{\\*\\fldinst HYPERLINK x}{\\fldrslt shown}}}") << "shown";
    // The space ends \bin4, the next four bytes, "}{}{", are data, and the brace after them closes
    // the group.
    QTest::newRow("binary data with braces in it")
        << QByteArray("{\\rtf1 a{\\*\\blob\\bin4 }{}{}b}") << "ab";
    // A raw CR LF gives nothing, but a backslash right before a line break is a paragraph break.
    QTest::newRow("raw line breaks are no text") << QByteArray("{\\rtf1 a\r\nb\\\nc}") << "ab\nc";
    QTest::newRow("a control byte escaped") << QByteArray("{\\rtf1 a\\'00\\'07b}") << "ab";
}

void TestRtf::controlsAndSymbols()
{
    QFETCH(QByteArray, source);
    QFETCH(QString, text);
    QCOMPARE(rtf::Read(source).text, text);
}

void TestRtf::damagedSourceGivesWhatItCan_data()
{
    QTest::addColumn<QByteArray>("source");
    QTest::addColumn<QString>("contains");
    QTest::newRow("unbalanced braces") << Bytes(Fixture("unbalanced.rtf")) << "brace too many";
    QTest::newRow("cut short") << Bytes(Fixture("truncated.rtf")) << "cut in the mid";
    // A reader that called itself for each brace would run out of stack here.
    QTest::newRow("nesting a million deep")
        << QByteArray("{\\rtf1 ") + QByteArray(1000000, '{') + "deep" + QByteArray(1000000, '}')
        << "deep";
    QTest::newRow("absurd numbers")
        << QByteArray("{\\rtf1\\fs99999999999999999999\\cf-5\\f123456789012\\uc99999\\u99999999 "
                      "ok\\bin-7 {fine}}")
        << "fine";
    QTest::newRow("a long control word")
        << QByteArray("{\\rtf1 \\") + QByteArray(100000, 'a') + " after}"
        << "after";
    // The count asks for far more bytes than follow; the text before it must survive.
    QTest::newRow("binary past the end")
        << QByteArray("{\\rtf1 before\\bin999999999 x") << "before";
    QTest::newRow("only the start") << QByteArray("{\\rtf") << "";
}

// Damaged source opens without a crash or a hang, with the text it holds.
void TestRtf::damagedSourceGivesWhatItCan()
{
    QFETCH(QByteArray, source);
    QFETCH(QString, contains);
    const rtf::Document document = rtf::Read(source);
    QVERIFY2(document.text.contains(contains), qPrintable(document.text.left(200)));
    // The text, in UTF-16 units, must not outgrow the source, in bytes, whatever the damage.
    QVERIFY(document.text.size() <= source.size());
}

// Opened in a document window: the plain text is the document's text, shown in its formats.
void TestRtf::opensFormatted()
{
    AppFixture app;
    Document *document = OpenDocumentFile(*app.frame, Fixture("formats.rtf"));
    QVERIFY(document);
    QVERIFY(document->isRichText());
    QVERIFY(!document->isModified());
    QCOMPARE(document->editor().text(), kFormatsText.chopped(1)); // the last break ends it
    auto *view = qobject_cast<ScintillaView *>(document->editor().widget());
    QVERIFY(view);
    // Lets work queued by the opening run before the styles are read.
    QCoreApplication::processEvents();
    // Scintilla counts UTF-8 bytes, so the word's index is converted first. The word is looked up
    // at each call, so this still finds it after typing has moved it. The result is a style
    // number, whose look is then asked for: the test does not depend on the numbering.
    auto styleOf = [view, document](const QString &word) {
        const long at = view->byteAt(document->editor().text().indexOf(word));
        return view->call(ScintillaView::SCI_GETSTYLEAT, at);
    };
    QCOMPARE(view->call(ScintillaView::SCI_STYLEGETBOLD, styleOf(QStringLiteral("bold"))), 1L);
    QCOMPARE(view->call(ScintillaView::SCI_STYLEGETITALIC, styleOf(QStringLiteral("italic"))), 1L);
    QCOMPARE(view->call(ScintillaView::SCI_STYLEGETBOLD, styleOf(QStringLiteral("word"))), 0L);
    QCOMPARE(view->call(ScintillaView::SCI_STYLEGETFORE, styleOf(QStringLiteral("red"))),
             long(200)); // Scintilla's colours are BGR
    // Typing stays plain and keeps the formats around it.
    document->editor().setCaret(0);
    QTest::keyClicks(view, QStringLiteral("New "));
    QCoreApplication::processEvents();
    QCOMPARE(view->call(ScintillaView::SCI_STYLEGETBOLD, styleOf(QStringLiteral("bold"))), 1L);
    app.verifyConversationFinished();
}

// A paragraph of 60 KB on one line, a bold word among plain ones: shown in runs short enough for
// the view to measure once, each byte in its format.
void TestRtf::longParagraphIsStyledInShortRuns()
{
    QByteArray source = "{\\rtf1\\ansi\\deff0{\\fonttbl{\\f0 Arial;}}\\pard ";
    QString expected;
    // 60 KB stays below the 65536 at which the editor changes to its view for long lines, so the
    // cast to ScintillaView below holds.
    for (int i = 0; source.size() < 60 * 1024; ++i) {
        // 100003 is prime, so the numbers do not repeat within the loop: i = 1 gives w7919, i = 13
        // gives 102947 - 100003, w2944.
        const QByteArray word = "w" + QByteArray::number(i * 7919 % 100003);
        // The space after \b only ends the control word; the one after the brace is text, and
        // plain.
        source += (i % 20 == 0 ? "{\\b " + word + "} " : word + ' ');
        expected += QString::fromLatin1(word) + QLatin1Char(' ');
    }
    source += "\\par}";
    const QString file = QDir::temp().filePath(QStringLiteral("quelm-long-paragraph.rtf"));
    QFile out(file);
    QVERIFY(out.open(QIODevice::WriteOnly));
    out.write(source);
    out.close();
    AppFixture app;
    Document *document = OpenDocumentFile(*app.frame, file);
    // Removed before the check, which would leave the function on failure and the file behind.
    QFile::remove(file);
    QVERIFY(document);
    QCOMPARE(document->editor().text(), expected);
    auto *view = qobject_cast<ScintillaView *>(document->editor().widget());
    const long length = view->byteLength();
    long run = 0;
    long longest = 0;
    long previous = -1;
    int word = 0;
    // The text is ASCII, so a byte position is also an index into expected. word counts the spaces
    // passed: words 0, 20, 40 are those the loop above made bold.
    for (long at = 0; at < length; ++at) {
        const long style = view->call(ScintillaView::SCI_GETSTYLEAT, at);
        // Counts equal style numbers, not equal looks: two look-alikes side by side are two runs.
        run = style == previous ? run + 1 : 1;
        previous = style;
        longest = std::max(longest, run);
        // Every twentieth word is bold, the rest not, whichever look-alike shows it.
        if (expected.at(at) == u' ')
            ++word;
        else
            QCOMPARE(view->call(ScintillaView::SCI_STYLEGETBOLD, style), long(word % 20 == 0));
    }
    QVERIFY2(longest <= htmlstyle::kLongestRun + 4, qPrintable(QString::number(longest)));
    app.verifyConversationFinished();
}

// Save never writes over the rich-text file: it asks for a name, proposing the same one as an
// HTML page, and writes the plain text there; from then on the document is that page.
void TestRtf::neverWrittenOver()
{
    AppFixture app;
    QString source;
    QByteArray original;
    Document *document = OpenCopy(app, &source, &original);
    QVERIFY(document);
    document->editor().setCaret(0);
    document->editor().replaceSelection(QStringLiteral("<P>"));

    // Cancelled: nothing written.
    app.talk.chooseFile(QString());
    // The null name queued above stands for a dialog that was cancelled, and the save reports
    // failure.
    QVERIFY(!SaveDocument(*app.frame, *document));
    QCOMPARE(app.talk.fileRequests.size(), 1);
    QCOMPARE(app.talk.fileRequests[0].start, app.path(QStringLiteral("letter.htm")));
    QCOMPARE(Bytes(source), original);

    const QString page = app.path(QStringLiteral("letter.htm"));
    app.talk.chooseFile(page);
    QVERIFY(SaveDocument(*app.frame, *document));
    QCOMPARE(Bytes(source), original);
    // Line breaks are written as CR LF, and the page ends with one that the editor's text does not
    // have.
    QCOMPARE(
        QString::fromUtf8(Bytes(page)),
        QStringLiteral("<P>")
            + QString(kFormatsText).chopped(1).replace(QLatin1String("\n"), QLatin1String("\r\n"))
            + QStringLiteral("\r\n"));
    QVERIFY(!document->isRichText());
    QCOMPARE(document->path(), page);

    // Saved again: straight to the page, no question.
    document->editor().replaceSelection(QStringLiteral("x"));
    QVERIFY(SaveDocument(*app.frame, *document));
    // Still the two requests from before, the cancelled one and the answered one.
    QCOMPARE(app.talk.fileRequests.size(), 2);
    QCOMPARE(Bytes(source), original);
    app.verifyConversationFinished();
}

// Yes to the closing question of a changed rich-text document saves under a new name too.
void TestRtf::closingQuestionSavesUnderANewName()
{
    AppFixture app;
    QString source;
    QByteArray original;
    Document *document = OpenCopy(app, &source, &original);
    QVERIFY(document);
    document->editor().replaceSelection(QStringLiteral("changed "));
    app.talk.answer(QMessageBox::Yes);
    app.talk.chooseFile(app.path(QStringLiteral("saved.htm")));
    // Both answers are queued by now, as the closing asks at once. Afterwards only the files are
    // looked at, not the document.
    app.frame->closeDocument(*document);
    QCoreApplication::processEvents();
    QCOMPARE(Bytes(source), original);
    // The caret of a document just opened is at the start, so the typed word comes first.
    QVERIFY(Bytes(app.path(QStringLiteral("saved.htm"))).startsWith("changed A bold word"));
    app.verifyConversationFinished();
}

// Only source that begins the file is read as rich text.
void TestRtf::richTextOnlyAtTheStart()
{
    AppFixture app;
    Document *document = OpenDocumentFile(*app.frame, Fixture("notrtf.htm"));
    QVERIFY(document);
    QVERIFY(!document->isRichText());
    QCOMPARE(document->editor().text(),
             QStringLiteral("<P>This page shows {\\rtf1 source} in its text.</P>"));
    app.verifyConversationFinished();
}

void TestRtf::insertFileInsertsThePlainText()
{
    AppFixture app;
    Document *document = app.frame->activeDocument();
    QVERIFY(document);
    document->editor().setText(QStringLiteral("[]"));
    // Between the brackets, so that both ends of what is inserted can be seen.
    document->editor().setCaret(1);
    app.talk.chooseFile(Fixture("formats.rtf"));
    InsertFile(*app.frame, *document);
    // The whole content, its last paragraph's break too, as for a plain file.
    QCOMPARE(document->editor().text(), QStringLiteral("[") + kFormatsText + "]");
    app.verifyConversationFinished();
}

// The moc file is included below because the Q_OBJECT class is declared in this source file, not
// in a header.
QTEST_MAIN(TestRtf)
#include "tst_rtf.moc"
