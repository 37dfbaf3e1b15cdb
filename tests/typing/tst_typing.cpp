// The help given while markup is typed by hand, on each of the two text views: "</" closes
// the element left open, a list completes names, and a tag's partner is boxed; each off does
// nothing.
#include "editor/editor.h"
#include "editor/textviewaccessible.h"
#include "typing/completionlist.h"
#include "typing/typinghelp.h"

#include "bothviews.h"
#include "markedtext.h"

#include <QAccessible>
#include <QTest>

#include <memory>

// Drives TypingHelp with key events sent to a shown editor and compares the result as one string,
// in which "|" stands for the caret; SetMarked puts such a string into the editor and Marked reads
// it back. Each test row gets its own editor and help from init, so a setting changed in one row
// does not reach the next. Most tests are tables of the text before, the keys and the text after.
// The open list is read through shownList, which is null while none is shown, and the marks of a
// tag pair come from the editor.
class TestTyping final : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase_data();
    void init();
    void cleanup();

    void closeTag_data();
    void closeTag();
    void addEndTags_data();
    void addEndTags();
    void closedNameIsOneUndoStep();
    void completion_data();
    void completion();
    void elementsAreDescribed();
    void completionListIsReadable();
    void classesOfLinkedSheets();
    void matchingTag_data();
    void matchingTag();
    void switchedOffDoesNothing();

private:
    // Types keys into the editor: characters as they stand, and {Down}, {Up}, {Tab},
    // {Return}, {Escape}, {Backspace}, {Shift}, {CtrlSpace}.
    void type(const QString &keys);

    std::unique_ptr<Editor> m_editor;
    // Set anew by init for each row and bound to the editor of that row, so it must not be used
    // once cleanup has dropped m_editor.
    TypingHelp *m_help = nullptr;
};

void TestTyping::initTestCase_data()
{
    // Rows added here are global data: Qt Test runs every test function again for each of them, on
    // top of the function's own rows.
    AddViewRows();
}

void TestTyping::init()
{
    InstallTextViewAccessible();
    m_editor = EditorOfRow();
    m_editor->widget()->resize(600, 300);
    m_editor->widget()->show();
    m_help = new TypingHelp(*m_editor);
}

void TestTyping::cleanup()
{
    m_editor.reset();
}

// Walks through keys once: a group in braces is sent as one key, any other character by itself, so
// "<ta{Down}" sends "<", "t", "a" and then the Down key. Each "{" needs its "}", and the name
// between them must be CtrlSpace or stand in the table. A brace itself cannot be typed this way.
void TestTyping::type(const QString &keys)
{
    static const QHash<QString, Qt::Key> named = {
        {QStringLiteral("Down"), Qt::Key_Down},
        {QStringLiteral("Up"), Qt::Key_Up},
        {QStringLiteral("Tab"), Qt::Key_Tab},
        {QStringLiteral("Return"), Qt::Key_Return},
        {QStringLiteral("Escape"), Qt::Key_Escape},
        {QStringLiteral("Backspace"), Qt::Key_Backspace},
        {QStringLiteral("Shift"), Qt::Key_Shift},
    };
    // Keys go to the text view even while the list is open. The list does not take the focus, so
    // Down, Tab and Return have to work on it from here.
    QWidget *view = m_editor->widget();
    for (qsizetype i = 0; i < keys.size(); ++i) {
        if (keys.at(i) == QLatin1Char('{')) {
            const qsizetype end = keys.indexOf(QLatin1Char('}'), i);
            const QString name = keys.mid(i + 1, end - i - 1);
            if (name == QLatin1String("CtrlSpace"))
                m_help->complete(); // the command Ctrl+Space runs
            else
                QTest::keyClick(view, named.value(name));
            // Moves to the closing brace; the loop's own step then passes it.
            i = end;
        } else {
            QTest::keyClicks(view, keys.mid(i, 1));
        }
    }
}

void TestTyping::closeTag_data()
{
    QTest::addColumn<QString>("before");
    QTest::addColumn<QString>("after"); // once "/" is typed
    QTest::newRow("nested") << "<B><I>x<|"
                            << "<B><I>x</I>|";
    // The ">" in the quoted TITLE is part of the value and does not end the tag.
    QTest::newRow("with attributes") << "<A HREF=\"a.htm\" TITLE=\"b>c\">link<|"
                                     << "<A HREF=\"a.htm\" TITLE=\"b>c\">link</A>|";
    QTest::newRow("lower case as opened") << "<p><em>x<|"
                                          << "<p><em>x</em>|";
    QTest::newRow("closed ones are passed over") << "<UL>\n<LI><B>one</B> two<|"
                                                 << "<UL>\n<LI><B>one</B> two</LI>|";
    // An element whose end tag may be left out is closed when it is open, not when a later
    // start tag in its parent or the end of its parent has ended it.
    QTest::newRow("an open paragraph") << "<section><p>Para<|"
                                       << "<section><p>Para</p>|";
    QTest::newRow("an open item") << "<ul><li>item<|"
                                  << "<ul><li>item</li>|";
    // Two li start tags against one end tag would suggest that an li is open. But the second li
    // ended the first and was closed itself, so the ul is next.
    QTest::newRow("an item the next one ended") << "<ul><li>a<li>b</li><|"
                                                << "<ul><li>a<li>b</li></ul>|";
    // The end of the inner list also ends its item b, which leaves the outer item a as the
    // innermost open element.
    QTest::newRow("an item inside a list that ended") << "<ul><li>a<ul><li>b</ul><|"
                                                      << "<ul><li>a<ul><li>b</ul></li>|";
    QTest::newRow("a cell of HTML 3.2") << "<TABLE><TR><TD>cell<|"
                                        << "<TABLE><TR><TD>cell</TD>|";
    // The second TR ends the cell and the row before it, so the row to close is the new one, not
    // the TD.
    QTest::newRow("a row the next one began") << "<TABLE><TR><TD>a<TR><|"
                                              << "<TABLE><TR><TD>a<TR></TR>|";
    // The table's start tag ends the paragraph, and the table is closed itself, so the div is what
    // remains open.
    QTest::newRow("a paragraph a table ended") << "<div><p>a<table></table><|"
                                               << "<div><p>a<table></table></div>|";
    QTest::newRow("a paragraph in a cell") << "<TABLE><TR><TD><P>x<|"
                                           << "<TABLE><TR><TD><P>x</P>|";
    QTest::newRow("an option the next one ended")
        << "<select><option>a</option><option>b<|"
        << "<select><option>a</option><option>b</option>|";
    QTest::newRow("past a line break") << "<p>a<br><|"
                                       << "<p>a<br></p>|";
    // With nothing to close, the "/" goes in as typed and no name follows. The same holds in the
    // rows where the caret is in a comment or a quoted value.
    QTest::newRow("an element that needs no end") << "<BR><|"
                                                  << "<BR></|";
    QTest::newRow("after a closed element") << "<B>x</B> <|"
                                            << "<B>x</B> </|";
    QTest::newRow("none open") << "plain <|"
                               << "plain </|";
    QTest::newRow("inside a comment") << "<B><!-- x <|"
                                      << "<B><!-- x </|";
    QTest::newRow("past a comment") << "<B><!-- <I> -->x<|"
                                    << "<B><!-- <I> -->x</B>|";
    QTest::newRow("inside a quoted value") << "<B><A TITLE=\"a<|"
                                           << "<B><A TITLE=\"a</|";
    QTest::newRow("crossed") << "<B><I>x</B><|"
                             << "<B><I>x</B></I>|";
    // DD ends the DT before it, across the line break, and is the innermost open element.
    QTest::newRow("across lines") << "<DL>\n<DT>a\n<DD>b\n<|"
                                  << "<DL>\n<DT>a\n<DD>b\n</DD>|";
}

void TestTyping::closeTag()
{
    QFETCH(QString, before);
    QFETCH(QString, after);
    QVERIFY(SetMarked(*m_editor, before));
    // The "<" is already in the text of the row; the typed "/" is what sets off the closing.
    type(QStringLiteral("/"));
    QCOMPARE(Marked(*m_editor), after);
}

void TestTyping::addEndTags_data()
{
    QTest::addColumn<QString>("before");
    QTest::addColumn<QString>("after"); // once ">" is typed
    QTest::newRow("a start tag") << "<p|"
                                 << "<p>|</p>";
    // The end tag takes the name in the case it was written in, without the attributes.
    QTest::newRow("as it is written") << "<DIV CLASS=\"x\"|"
                                      << "<DIV CLASS=\"x\">|</DIV>";
    QTest::newRow("a void element") << "<br|"
                                    << "<br>|";
    QTest::newRow("HTML 3.0's void element") << "<ISINDEX|"
                                             << "<ISINDEX>|";
    QTest::newRow("an end tag") << "<b>x</b|"
                                << "<b>x</b>|";
    QTest::newRow("self-closed") << "<x-icon /|"
                                 << "<x-icon />|";
    // Here the ">" belongs to the value and does not end the tag, so no end tag is due.
    QTest::newRow("inside a quoted value") << "<a title=\"a|"
                                           << "<a title=\"a>|";
    QTest::newRow("text") << "a |"
                          << "a >|";
}

// With Add End Tags on, the ">" of a start tag writes its end tag after the caret, as one
// step of its own.
void TestTyping::addEndTags()
{
    QFETCH(QString, before);
    QFETCH(QString, after);
    m_help->setAddEndTags(true);
    QVERIFY(SetMarked(*m_editor, before));
    type(QStringLiteral(">"));
    QCOMPARE(Marked(*m_editor), after);
    // Only the rows that expect an end tag end in ">"; the others end in the caret sign. One undo
    // has to take away the end tag and leave the typed ">": "<p>|</p>" goes back to "<p>|", which
    // is the expected text cut just after its caret sign.
    if (after.endsWith(QLatin1Char('>')) && !after.endsWith(QLatin1String("|"))) {
        m_editor->undo();
        QCOMPARE(Marked(*m_editor), QString(after).left(after.indexOf(QLatin1Char('|')) + 1));
    }
    m_help->setAddEndTags(false);
    QVERIFY(SetMarked(*m_editor, QStringLiteral("<p|")));
    type(QStringLiteral(">"));
    QCOMPARE(Marked(*m_editor), QStringLiteral("<p>|"));
}

void TestTyping::closedNameIsOneUndoStep()
{
    QVERIFY(SetMarked(*m_editor, QStringLiteral("<B>x|")));
    type(QStringLiteral("</"));
    QCOMPARE(Marked(*m_editor), QStringLiteral("<B>x</B>|"));
    m_editor->undo();
    // One undo removes "B>", the part the help wrote, and leaves the "</" typed by hand. Only the
    // plain text is compared, so the place of the caret after undo is left open.
    QCOMPARE(m_editor->text(), QStringLiteral("<B>x</"));
}

void TestTyping::completion_data()
{
    QTest::addColumn<QString>("before");
    QTest::addColumn<QString>("keys");
    QTest::addColumn<QString>("after");
    QTest::addColumn<QString>("listed"); // the list's entries as it ends, "" when hidden
    const auto row = [](const char *name, const char *before, const char *keys, const char *after,
                        const char *listed) {
        QTest::newRow(name) << QString::fromUtf8(before) << QString::fromUtf8(keys)
                            << QString::fromUtf8(after) << QString::fromUtf8(listed);
    };
    // clang-format off
    row("a letter after < lists names", "|", "<ta", "<ta|", "tab table");
    // The first entry is chosen as soon as the list opens: Down moves on from tab to table, while
    // the next row needs no Down to take its only match.
    row("Tab takes the chosen one", "|", "<ta{Down}{Tab}", "<table|", "");
    row("Return takes it, in capitals as begun", "|", "<BLO{Return}", "<BLOCKQUOTE|", "");
    row("Escape keeps what was typed; typing on does not reopen it", "|", "<ta{Escape}b", "<tab|", "");
    row("a sign that is no name's closes it", "|", "<b>", "<b>|", "");
    // The "</" has already written "</em>", so the "em" and ">" typed after it must pass over what
    // is there instead of doubling it. The Shift press, which comes before ">" on many keyboards,
    // must not break this off.
    row("typed on without looking", "|", "<em>x</em{Shift}>", "<em>x</em>|", "");
    row("no name begins so", "|", "<qz", "<qz|", "");
    row("a blank in a tag lists its attributes", "<IMG|", " AL", "<IMG AL|", "ALIGN ALT");
    row("an attribute with its value's quotes", "<IMG|", " AL{Down}{Return}", "<IMG ALT=\"|\"", "");
    // Taking ALT put both quotes in. The quote typed after x moves past the closing one, so the
    // value does not end in two.
    row("a quote typed at the closing one steps over it", "<IMG|", " AL{Down}{Return}x\"",
        "<IMG ALT=\"x\"|", "");
    // An attribute that takes no value goes in without an equals sign and quotes.
    row("an attribute without a value", "<img|", " ism{Tab}", "<img ismap|", "");
    // Taking letters away widens the list again: at "<t" it holds every name that begins with t.
    row("Backspace follows the name", "|", "<tab{Backspace}{Backspace}", "<t|",
        "t tab table td text textarea th tilde title tr tt");
    row("no list in a quoted value", "<A TITLE=\"x|", " h", "<A TITLE=\"x h|", "");
    row("no list in text", "|", "a < b", "a < b|", "");
    // On a page of today's HTML, today's names.
    row("a living page's elements", "<!DOCTYPE html>\n|", "<sec", "<!DOCTYPE html>\n<sec|", "section");
    row("a living page's attributes", "<!DOCTYPE html>\n<img|", " lo", "<!DOCTYPE html>\n<img lo|", "loading");
    // The tag already has alt, and no other attribute begins with "al", so there is no list at
    // all.
    row("attributes the tag has are left out", "<!DOCTYPE html>\n<img src=\"a.png\" alt=\"x\"|", " al",
        "<!DOCTYPE html>\n<img src=\"a.png\" alt=\"x\" al|", "");
    // ALIGN is in the tag and left out, which leaves ALT as the only match.
    row("and on an old page", "<IMG SRC=\"a.png\" ALIGN=TOP|", " AL", "<IMG SRC=\"a.png\" ALIGN=TOP AL|",
        "ALT");
    row("a boolean attribute goes in alone", "<!DOCTYPE html>\n<input|", " requ{Tab}",
        "<!DOCTYPE html>\n<input required|", "");
    row("an HTML 4.01 page has both", "<!DOCTYPE HTML PUBLIC \"-//W3C//DTD HTML 4.01//EN\">\n|", "<cen",
        "<!DOCTYPE HTML PUBLIC \"-//W3C//DTD HTML 4.01//EN\">\n<cen|", "center");
    // Without a doctype the page counts as an old one and section is not offered, though the same
    // keys list it on the living page above.
    row("an old page keeps HTML 3.0's", "|", "<sec", "<sec|", "");
    // With no letter typed there is no case to follow, so the kind of page decides: the first
    // entry goes in as "a" here and as "A" on the old page in the next row.
    row("nothing typed: a living page's case", "<!DOCTYPE html>\n<|", "{CtrlSpace}{Return}",
        "<!DOCTYPE html>\n<a|", "");
    row("nothing typed: an old page's case", "<|", "{CtrlSpace}{Return}", "<A|", "");
    // Values inside the quotes, character references after "&".
    row("values at the quote", "<!DOCTYPE html>\n<a|", " target=\"", "<!DOCTYPE html>\n<a target=\"|",
        "_blank _self _parent _top");
    row("values as typed", "<!DOCTYPE html>\n<input|", " type=\"em", "<!DOCTYPE html>\n<input type=\"em|",
        "email");
    row("a value taken", "<!DOCTYPE html>\n<input|", " type=\"em{Tab}", "<!DOCTYPE html>\n<input type=\"email|",
        "");
    // Taking the attribute leaves the caret between its new quotes, and the list opens again there
    // with the values. They keep an order of their own, lazy before eager, and are not sorted as
    // names are.
    row("an attribute taken lists its values", "<!DOCTYPE html>\n<img|", " loa{Tab}",
        "<!DOCTYPE html>\n<img loading=\"|\"", "lazy eager");
    // The value is split at blanks: only "nore", the word at the caret, is matched, and noopener
    // before it stays as it is.
    row("a word of a value of several", "<!DOCTYPE html>\n<a rel=\"noopener|", " nore",
        "<!DOCTYPE html>\n<a rel=\"noopener nore|", "noreferrer");
    // The ids are sorted, not in page order: menu comes first on the page, but #intro leads the
    // list. In an href the entries carry the "#"; the next row shows them without it for a label.
    // Quoted, single-quoted and unquoted ids are all found.
    row("the page's ids after href=\"#", "<!DOCTYPE html>\n<h2 id=\"menu\">M</h2><h2 id='intro'>I</h2>\n<a|",
        " href=\"#", "<!DOCTYPE html>\n<h2 id=\"menu\">M</h2><h2 id='intro'>I</h2>\n<a href=\"#|", "#intro #menu");
    row("the page's ids after for=\"", "<!DOCTYPE html>\n<input id=mail>\n<label|", " for=\"",
        "<!DOCTYPE html>\n<input id=mail>\n<label for=\"|", "mail");
    row("the page's classes", "<!DOCTYPE html>\n<p class=\"warm note\">a</p>\n<div|", " class=\"",
        "<!DOCTYPE html>\n<p class=\"warm note\">a</p>\n<div class=\"|", "note warm");
    // Names from the style element and from class attributes make one sorted list; here wide and
    // warm come from the selectors alone.
    row("and those of its style", "<!DOCTYPE html>\n<style>.wide, p.warm { }</style>\n<div|",
        " class=\"w", "<!DOCTYPE html>\n<style>.wide, p.warm { }</style>\n<div class=\"w|", "warm wide");
    row("no values on an old page", "<INPUT|", " TYPE=\"", "<INPUT TYPE=\"|", "");
    row("a reference", "|", "&cop", "&cop|", "copf coprod copy copysr");
    // The first match, copy, is chosen, and taking it adds the closing semicolon.
    row("a reference taken", "|", "&copy{Tab}", "&copy;|", "");
    // Opened before any letter is typed, the list stays and narrows as the u arrives.
    row("Ctrl+Space opens it by hand", "<IMG ALT=\"x\" |", "{CtrlSpace}u", "<IMG ALT=\"x\" u|",
        "units usemap");
    // clang-format on
}

// On a page of today's HTML each element in the list says what it is for, beside its name and
// to a screen reader; the tag menus' HTML 3.0 lists names alone.
void TestTyping::elementsAreDescribed()
{
    QVERIFY(SetMarked(*m_editor, QStringLiteral("<!DOCTYPE html>\n|")));
    type(QStringLiteral("<sec"));
    CompletionList *list = m_help->shownList();
    QVERIFY(list);
    // The item's text is the bare name; the description is kept apart from it, so tests that join
    // the entries see names only.
    QCOMPARE(list->item(0)->text(), QStringLiteral("section"));
    QCOMPARE(CompletionList::descriptionOf(list->item(0)),
             QStringLiteral("a section of the page, usually with a heading"));
    QCOMPARE(list->item(0)->data(Qt::AccessibleDescriptionRole).toString(),
             CompletionList::descriptionOf(list->item(0)));
    // Wide enough for the description too.
    QVERIFY(list->width() > list->fontMetrics().horizontalAdvance(
                QStringLiteral("section a section of the page")));
    // Closes the list of the living page first, so that the one looked at below was opened for the
    // old page.
    QTest::keyClick(m_editor->widget(), Qt::Key_Escape);
    QVERIFY(SetMarked(*m_editor, QStringLiteral("|")));
    type(QStringLiteral("<TAB"));
    // Asked for again, since the pointer from before Escape cannot be relied on.
    list = m_help->shownList();
    QVERIFY(list);
    QCOMPARE(CompletionList::descriptionOf(list->item(0)), QString());
}

void TestTyping::completion()
{
    QFETCH(QString, before);
    QFETCH(QString, keys);
    QFETCH(QString, after);
    QFETCH(QString, listed);
    QVERIFY(SetMarked(*m_editor, before));
    type(keys);
    QCOMPARE(Marked(*m_editor), after);
    CompletionList *list = m_help->shownList();
    QStringList entries;
    // A null list means that none is shown. The loop is then skipped and the joined entries are
    // empty, which is what a row with "" expects.
    for (int i = 0; list && i < list->count(); ++i)
        entries << list->item(i)->text();
    QCOMPARE(entries.join(QLatin1Char(' ')), listed);
    if (list) {
        // It never took the keyboard.
        QVERIFY(!list->hasFocus());
    }
}

void TestTyping::completionListIsReadable()
{
    QVERIFY(SetMarked(*m_editor, QStringLiteral("|")));
    // Down moves the choice off the first entry, so the selected states read below must follow the
    // list as it is now and not how it opened.
    type(QStringLiteral("<ta{Down}"));
    CompletionList *list = m_help->shownList();
    QVERIFY(list);
    QAccessibleInterface *readable = QAccessible::queryAccessibleInterface(list);
    QVERIFY(readable);
    QCOMPARE(readable->text(QAccessible::Name), QStringLiteral("Completions"));
    QCOMPARE(readable->role(), QAccessible::List);
    // One child for each entry, tab and table, in the order of the list.
    QCOMPARE(readable->childCount(), 2);
    QCOMPARE(readable->child(1)->text(QAccessible::Name), QStringLiteral("table"));
    QVERIFY(readable->child(1)->state().selected);
    QVERIFY(!readable->child(0)->state().selected);
}

// The class names of a style sheet linked beside the page, as the sheet is now.
void TestTyping::classesOfLinkedSheets()
{
    QTemporaryDir folder;
    QString page;
    // The callback refers to the variable itself, so assigning page below changes the folder the
    // help looks in without setting the path again.
    m_help->setPagePath([&page] { return page; });
    const auto sheet = [&folder](const char *text) {
        QFile file(folder.filePath(QStringLiteral("site.css")));
        QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(text);
    };
    sheet(".menu {} .main-title {}");
    const QString text = QStringLiteral(
        "<!DOCTYPE html>\n<link rel=\"stylesheet\" href=\"site.css\">\n<p class=\"mark\">|");
    // Sets the text anew and types the attribute again on each call, so each answer comes from a
    // list opened after the last change to the sheet or the path.
    const auto listed = [this, &text] {
        // QVERIFY returns without a value and cannot stand in a lambda that gives a string. A
        // failure comes back as a text that none of the comparisons expects.
        if (!SetMarked(*m_editor, text))
            return QStringLiteral("not marked");
        type(QStringLiteral("<div class=\"m"));
        QStringList names;
        if (CompletionList *list = m_help->shownList()) {
            for (int i = 0; i < list->count(); ++i)
                names << list->item(i)->text();
        }
        return names.join(QLatin1Char(' '));
    };
    // An untitled page has no folder to find the sheet in.
    QCOMPARE(listed(), QStringLiteral("mark"));
    page = folder.filePath(QStringLiteral("page.html"));
    // Now site.css is found beside the page, and its two names are sorted in with mark, which
    // comes from the page's own paragraph.
    QCOMPARE(listed(), QStringLiteral("main-title mark menu"));
    sheet(".more {}");
    // The sheet was rewritten without telling the help: menu and main-title must be gone and more
    // must be there.
    QCOMPARE(listed(), QStringLiteral("mark more"));
}

void TestTyping::matchingTag_data()
{
    // The text with the caret (|) and "^" just before its partner's "<"; no "^": no marks.
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("tag"); // the tag the caret is in
    QTest::newRow("start tag") << "<B>x</B><|B>y^</B>"
                               << "<B>";
    QTest::newRow("end tag, back to its start") << "^<B>x</B|>"
                                                << "</B>";
    // The inner DIV has to be counted on the way, or its end tag would be taken for the outer
    // one's.
    QTest::newRow("nested of one name") << "<DIV|><DIV>x</DIV>y^</DIV>"
                                        << "<DIV>";
    QTest::newRow("the inner one") << "<DIV>^<DIV>x</D|IV>y</DIV>"
                                   << "</DIV>";
    QTest::newRow("across lines") << "<UL|>\n<LI>a\n<LI>b\n^</UL>"
                                  << "<UL>";
    QTest::newRow("with attributes") << "<A| HREF=\"x\">a^</A>"
                                     << "<A HREF=\"x\">";
    QTest::newRow("unclosed") << "<B|>x"
                              << "";
    QTest::newRow("caret in text") << "<B>x|</B>"
                                   << "";
    QTest::newRow("a comment between") << "<B|><!-- </B> -->x^</B>"
                                       << "<B>";
    // BR has no content and so no partner, even with an end tag written after it.
    QTest::newRow("void") << "<BR|>x</BR>"
                          << "";
    // Elements whose end tag may be left out: the partner is the end tag that closes them,
    // none when a later start tag or the parent's end ended them first.
    QTest::newRow("p with its end") << "<p|>x^</p>"
                                    << "<p>";
    // The second P ends the first, so the only end tag belongs to the second and the first has no
    // partner.
    QTest::newRow("p ended by the next p") << "<P|>x<P>y</P>"
                                           << "";
    QTest::newRow("p ended by a table") << "<p|>x<table><tr><td>y</table></p>"
                                        << "";
    QTest::newRow("the p an end tag closes") << "<p>x<p|>y^</p>"
                                             << "<p>";
    // Searching back from the end tag stops at the second p; the first was ended by it and is not
    // a candidate.
    QTest::newRow("p end back past an ended p") << "<p>x^<p>y</|p>"
                                                << "</p>";
    QTest::newRow("li around a list") << "<ul><li|>a<ul><li>b</ul>^</li></ul>"
                                      << "<li>";
    // The inner li has no end tag, but the end of its list ended it, so this end tag goes back to
    // the outer li.
    QTest::newRow("li end past an inner li") << "<ul>^<li>a<ul><li>b</ul></l|i></ul>"
                                             << "</li>";
    // The b left open inside does not keep the li from finding its end tag.
    QTest::newRow("li with an open b") << "<ul><li|>a<b>b^</li></ul>"
                                       << "<li>";
    QTest::newRow("td ended by the next td") << "<TR><TD|>a<TD>b</TD></TR>"
                                             << "";
    QTest::newRow("td ended by its row's end") << "<TR><TD|>a</TR>"
                                               << "";
    QTest::newRow("td end back past the cells before") << "<TR><TD>a^<TD>b</T|D></TR>"
                                                       << "</TD>";
    QTest::newRow("option with its end") << "<select><option|>a^</option></select>"
                                         << "<option>";
}

void TestTyping::matchingTag()
{
    QFETCH(QString, text);
    QFETCH(QString, tag);
    // The caret sign is taken out first, so the partner's place is counted in a text without it.
    const int caret = int(text.indexOf(QLatin1Char('|')));
    text.remove(caret, 1);
    const int partner = int(text.indexOf(QLatin1Char('^')));
    if (partner >= 0)
        text.remove(partner, 1);
    // Taking out a "^" that stands before the caret moves the caret one to the left. In
    // "<DIV>^<DIV>x</D|IV>y</DIV>" the caret is found at 15 and the partner at 5, so the caret
    // belongs at 14.
    const int at = partner >= 0 && partner < caret ? caret - 1 : caret;
    m_editor->setText(text);
    m_editor->setCaret(at);
    const std::vector<Editor::Mark> marks = m_editor->tagPairMarks();
    if (partner < 0) {
        // Without a partner there are no marks, and the command reports failure and leaves the
        // caret where it was.
        QVERIFY(marks.empty());
        QVERIFY(!m_help->goToPartner());
        QCOMPARE(m_editor->selectionStart(), at);
        return;
    }
    QCOMPARE(marks.size(), std::size_t(2));
    // Measures from the "<" to the first ">" after it, both included: 4 for "</B>". This needs a
    // partner without a ">" in a quoted value, which holds for every row.
    const int partnerLength = int(text.indexOf(QLatin1Char('>'), partner)) + 1 - partner;
    QStringList marked;
    for (const Editor::Mark &mark : marks)
        marked << m_editor->textAt(mark.start, mark.length);
    // The marks may come in either order, so both this check and the next look through the pair
    // instead of at a fixed place.
    QVERIFY2(marked.contains(tag), qPrintable(marked.join(QLatin1Char(','))));
    QVERIFY(std::any_of(marks.begin(), marks.end(), [&](const Editor::Mark &mark) {
        return mark.start == partner && mark.length == partnerLength;
    }));
    // Ctrl+M goes to the partner's name, and back.
    QVERIFY(m_help->goToPartner());
    // The name begins one character after the "<" of a start tag and two after that of an end tag.
    const int nameAt = partner + (text.at(partner + 1) == QLatin1Char('/') ? 2 : 1);
    QCOMPARE(m_editor->selectionStart(), nameAt);
    QVERIFY(m_help->goToPartner());
    // The way back leads to the tag's name, not to the exact place left, so the caret may differ
    // by up to the tag's length. From 14 in "</DIV>" starting at 11, it may come back to 13, where
    // the name begins.
    QVERIFY(std::abs(m_editor->selectionStart() - at) <= int(tag.size()));
}

void TestTyping::switchedOffDoesNothing()
{
    m_help->setCloseTags(false);
    m_help->setCompleteNames(false);
    m_help->setMatchTags(false);
    QVERIFY(SetMarked(*m_editor, QStringLiteral("<B>x|")));
    type(QStringLiteral("</<ta{Tab}"));
    // The "/" closes nothing although B is open, and without a list to take a name from, Tab
    // reaches the text as a tab character.
    QCOMPARE(Marked(*m_editor), QStringLiteral("<B>x</<ta\t|"));
    QVERIFY(!m_help->shownList());
    m_editor->setText(QStringLiteral("<B>x</B>"));
    // Puts the caret inside the start tag of a closed pair, where the marks would show if matching
    // were on.
    m_editor->setCaret(1);
    QVERIFY(m_editor->tagPairMarks().empty());
    // Names stay off even when the list is asked for by hand, and the command says so by returning
    // false.
    QVERIFY(!m_help->complete());
}

QTEST_MAIN(TestTyping)
#include "tst_typing.moc"
