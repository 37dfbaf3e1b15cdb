// Check Page on small pages: what it reports, where and of what kind; and that nothing the tag
// menus insert is ever reported as unknown.
#include "checks/pagecheck.h"
#include "checks/tidywords.h"
#include "tags/livinghtml.h"
#include "tags/tables.h"

#include <QFile>
#include <QRegularExpression>
#include <QTest>
#include <QTranslator>

#include <tidy/tidy.h>

// Feeds pages, built from short fragments or read from a fixture, to CheckPage and compares the
// PageProblem entries that come back: line, column, kind, message and position in the text. Page()
// wraps a body in a fixed frame, so expected places can be counted by hand, and Describe() turns
// an unexpected result into a readable failure. Other tests build their markup from the lists in
// livinghtml or from the tag menus, and so follow those tables as they grow. The last two cover
// the limit on problems, progress and cancelling. No test depends on another having run first.
Q_DECLARE_METATYPE(PageProblem::Kind)

class TestPageCheck final : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Qt Test pairs slots by name: it calls problems_data() to fill a table, then problems() once
    // for each row. Renaming one of a pair without the other breaks the link.
    void problems_data();
    void problems();
    void anUnclosedElementIsToldOnce();
    void aValidPageOfTodaysHtml();
    void everyElementOfTodaysHtml();
    void everyAttributeOfTodaysHtml();
    void everyMessageOfTidyIsInOurWords();
    void eachMistakeOfAModernPage_data();
    void eachMistakeOfAModernPage();
    void whatTheMenusInsertIsKnown();
    void manyProblemsStopAtTheMost();
    void progressAndGivingUp();
};

namespace {

// A page's start and end around a body.
QByteArray Page(const QByteArray &body, const QByteArray &doctype = {})
{
    return doctype + "<HTML><HEAD><TITLE>t</TITLE></HEAD><BODY>\n" + body + "\n</BODY></HTML>";
}

// One line for each problem, such as "2:4 1 message". The kind is written as its number, since it
// is an enum with no text of its own here.
QString Describe(const PageCheck &check)
{
    QStringList lines;
    for (const PageProblem &p : check.problems)
        lines << QStringLiteral("%1:%2 %3 %4")
                     .arg(p.line)
                     .arg(p.column)
                     .arg(int(p.kind))
                     .arg(p.message);
    return lines.join(QLatin1Char('\n'));
}

// Walks the menu depth first: a row's own markup is added, then the rows of its submenu, if it has
// one. The "x" between the opening and closing text gives an element that wraps something to hold.
void CollectRows(const TagMenu &menu, QByteArray &markup)
{
    for (const TagItems &items : menu.items) {
        for (const TagRow &row : items.rows) {
            markup += QByteArray(row.text) + "x" + row.close + "\n";
            if (row.submenu)
                CollectRows(*row.submenu, markup);
        }
    }
}

} // namespace

void TestPageCheck::problems_data()
{
    using Kind = PageProblem::Kind;
    QTest::addColumn<QByteArray>("page");
    QTest::addColumn<int>("line"); // of the first problem; 0: none expected
    QTest::addColumn<int>("column");
    // A column of this enum works only because of the Q_DECLARE_METATYPE at the top; QFETCH reads
    // it back by the same type.
    QTest::addColumn<Kind>("kind");
    QTest::addColumn<QString>("says"); // part of its message
    const QByteArray html401 = R"(<!DOCTYPE HTML PUBLIC "-//W3C//DTD HTML 4.01//EN" )"
                               R"("http://www.w3.org/TR/html4/strict.dtd">)";
    // The DOCTYPE decides which elements are known: FIG passes in the page that starts with this
    // one and is an error in the page that starts with the 4.01 one.
    const QByteArray html30 = R"(<!DOCTYPE HTML PUBLIC "-//W3O//DTD W3 HTML 3.0//EN">)";
    QTest::newRow("an unclosed B")
        << Page("<P><B>bold text") << 2 << 4 << Kind::Warning << "</B> is missing";
    // The place is that of the <I>, the element opened last: 3 columns of <P>, 3 of <B>, 5 of
    // "bold " and then column 12.
    QTest::newRow("B and I crossed") << Page("<P><B>bold <I>x</B></I>") << 2 << 12 << Kind::Warning
                                     << "</B> does not close the element opened last";
    QTest::newRow("an unknown tag")
        << Page("<P><BLNK>x</BLNK>") << 2 << 4 << Kind::Error
        << "<BLNK> is not an element of the HTML this page is written in";
    QTest::newRow("a misspelled attribute")
        << Page("<P ALIGNN=\"left\">x") << 2 << 1 << Kind::Warning << "\"ALIGNN\"";
    // No other quote follows in this page, so the open value runs on over the line break. The
    // problem still has to point at the start of the tag that opened it.
    QTest::newRow("a value missing its quote")
        << Page("<P><A HREF=\"x.htm>x</A>\n<P>after") << 2 << 4 << Kind::Warning << "an address";
    QTest::newRow("IMG without ALT")
        << Page("<P><IMG SRC=\"a.png\">") << 2 << 4 << Kind::Accessibility << "has no \"ALT\" text";
    QTest::newRow("TABLE without TH") << Page("<TABLE><TR><TD>1</TD><TD>2</TD></TR></TABLE>") << 2
                                      << 1 << Kind::Accessibility << "has no header cells (<TH>)";
    QTest::newRow("an empty A") << Page("<P>See <A HREF=\"x.htm\"></A>") << 2 << 8
                                << Kind::Accessibility << "no text";
    QTest::newRow("a clean HTML 3.0 page")
        << Page("<H1 ALIGN=\"CENTER\">Head</H1>\n<P>By <AU>me</AU>.<TAB>x\n"
                "<FIG SRC=\"a.gif\" IMAGEMAP=\"m\"><CAPTION>C</CAPTION><CREDIT>Me</CREDIT></FIG>\n"
                "<NOTE CLASS=\"warning\">Careful</NOTE>\n<UL><LH>Head</LH><LI>one</UL>\n"
                "<IMG SRC=\"b.gif\" ALT=\"b\">",
                html30 + "\n")
        << 0 << 0 << Kind::Error << "";
    QTest::newRow("an HTML 4.01 page knows no FIG")
        << Page("<FIG SRC=\"a.gif\">x</FIG>", html401 + "\n") << 3 << 1 << Kind::Error
        << "<FIG> is not an element";
    QTest::newRow("no DOCTYPE, a problem on the first line")
        << QByteArray("<P>text <B>x") << 1 << 9 << Kind::Warning << "</B> is missing";
    // A page of today's HTML, in its own lower case and in plain words.
    const auto modern = [](const QByteArray &body) {
        return "<!DOCTYPE html>\n<html lang=\"en\"><head><meta charset=\"utf-8\"><title>t</title>"
               "</head><body>\n"
               + body + "\n</body></html>";
    };
    QTest::newRow("an obsolete element") << modern("<center>x</center>") << 3 << 1 << Kind::Warning
                                         << "<center> is obsolete in today's HTML: use CSS";
    QTest::newRow("an obsolete attribute")
        << modern("<table border=\"1\"><tr><th>h</th></tr></table>") << 3 << 1 << Kind::Warning
        << "<table> has the obsolete attribute \"border\": use CSS border";
    QTest::newRow("an id given twice")
        << modern("<p id=\"a\">x</p>\n<p id=\"a\">y</p>") << 4 << 1 << Kind::Warning
        << "the id \"a\" is given to another element too";
    // This row and the next one draw the line between names: an iframe may share its name with an
    // id, while the name of an <a> counts as an id and clashes.
    QTest::newRow("a frame's name is not an id")
        << modern("<div id=\"map\">x</div>\n<iframe name=\"map\" title=\"Map\" "
                  "src=\"m.html\"></iframe>")
        << 0 << 0 << Kind::Error << "";
    QTest::newRow("an a's name is")
        << modern("<p id=\"top\">x</p>\n<p><a name=\"top\">y</a></p>") << 4 << 4 << Kind::Warning
        << "<a>: the id \"top\" is given to another element too";
    QTest::newRow("a value with a blank, unquoted")
        << modern("<p><a href=two file.htm>x</a></p>") << 3 << 4 << Kind::Warning
        << "<a>: the value of \"href\" has a blank in it and needs quotes";
    QTest::newRow("an attribute no HTML knows, in the page's case")
        << modern("<p colour=\"red\">x</p>") << 3 << 1 << Kind::Warning
        << "<p> has an attribute no HTML knows: \"colour\"";
    // The messages follow the case in which the page writes its tags: <A> here, <a> in the rows
    // above.
    QTest::newRow("a modern page in capitals is told in capitals")
        << QByteArray("<!DOCTYPE html>\n<HTML LANG=\"en\"><HEAD><META CHARSET=\"utf-8\">"
                      "<TITLE>t</TITLE></HEAD><BODY>\n<P><A HREF=\"#nowhere\">x</A></P>\n"
                      "</BODY></HTML>")
        << 3 << 4 << Kind::Warning << "<A> links to \"#nowhere\"";
    // Together with the next row: alt="" is a complete answer and gives no problem, while a
    // missing alt is reported under Accessibility.
    QTest::newRow("an empty alt is for a picture to pass over")
        << modern("<p><img src=\"rule.png\" alt=\"\"></p>") << 0 << 0 << Kind::Error << "";
    QTest::newRow("no alt at all") << modern("<p><img src=\"lake.png\"></p>") << 3 << 4
                                   << Kind::Accessibility << "<img> has no \"alt\" text";
    QTest::newRow("what follows the body, where it is")
        << QByteArray("<!DOCTYPE html>\n<html lang=\"en\"><head><title>t</title></head>\n"
                      "<body>\n<p>x</p>\n</body>\n</html>\n  <p>after</p>\n")
        << 7 << 3 << Kind::Warning << "there is text or markup after the end of the body";
    // The same on a single line: 6 + 6 + 3 + 1 + 7 + 7 = 30 characters up to the end of </HTML>,
    // so the second <P> is at column 31.
    QTest::newRow("and on one line of an old page")
        << QByteArray("<HTML><BODY><P>x</BODY></HTML><P>y") << 1 << 31 << Kind::Warning
        << "after the end of the body";
    QTest::newRow("obsolete is known on an HTML 4.01 page")
        << Page("<P><CENTER>x</CENTER>", html401 + "\n") << 0 << 0 << Kind::Error << "";
    // The tab counts as 1, not as a jump to the next tab stop: tab 1, <P> 2 to 4, <B> at 5.
    QTest::newRow("a tab is one column")
        << Page("\t<P><B>x") << 2 << 5 << Kind::Warning << "</B> is missing";
    // Columns count code points, not bytes or UTF-16 units: <P> 1 to 3, three letters 4 to 6, a
    // blank 7, the emoji 8, a blank 9 and <B> at 10, although the emoji takes four bytes in UTF-8
    // and two units in UTF-16.
    QTest::newRow("characters past ASCII count one each, a pair's too")
        << Page("<P>\u00e9t\u00e9 \U0001F600 <B>x") << 2 << 10 << Kind::Warning
        << "</B> is missing";
}

void TestPageCheck::problems()
{
    QFETCH(QByteArray, page);
    QFETCH(int, line);
    QFETCH(int, column);
    QFETCH(PageProblem::Kind, kind);
    QFETCH(QString, says);
    // Kept to show that CheckPage leaves the caller's bytes as they were.
    const QByteArray before = page;
    const PageCheck check = CheckPage(page);
    QCOMPARE(page, before);
    if (line == 0) {
        QVERIFY2(check.problems.empty(), qPrintable(Describe(check)));
        return;
    }
    QVERIFY(!check.problems.empty());
    // Looks for the first problem whose message has the expected words, not just the first in the
    // list, as one mistake can bring other messages with it. On failure the whole list is printed.
    const auto found = std::find_if(check.problems.begin(), check.problems.end(),
                                    [&](const PageProblem &p) { return p.message.contains(says); });
    QVERIFY2(found != check.problems.end(), qPrintable(Describe(check)));
    QCOMPARE(found->line, line);
    QCOMPARE(found->column, column);
    QCOMPARE(found->kind, kind);
    // Its place in the text, in UTF-16 units: column - 1 characters into its line.
    const QString text = QString::fromUtf8(page);
    qsizetype lineStart = 0;
    for (int l = 1; l < line; ++l)
        lineStart = text.indexOf(QLatin1Char('\n'), lineStart) + 1;
    // The column counts code points while position counts UTF-16 units, so the line is taken apart
    // into code points and its first column - 1 are turned back into a QString, whose size is in
    // units. In the emoji row column 10 gives 9 code points but 10 units: position 42 + 10 = 52.
    const QList<uint> characters = text.mid(lineStart).toUcs4();
    const QString lead = QString::fromUcs4(
        reinterpret_cast<const char32_t *>(characters.constData()), column - 1);
    QCOMPARE(found->position, lineStart + lead.size());
}

// A page of today's HTML with its new elements, custom elements, data-, aria- and role, and
// every global attribute: nothing of them is a problem.
void TestPageCheck::aValidPageOfTodaysHtml()
{
    // Collects attributes ready to stand in a tag, each with a leading blank, so the text can be
    // put straight after role="note" and before the ">" of the div.
    QByteArray globals;
    // An empty prefix matches everything, so this lists what a div takes. The role is skipped
    // because the div below already has one, and giving an attribute twice would be a mistake of
    // its own.
    for (const QString &attribute : livinghtml::AttributesStartingWith(u"div", u"")) {
        if (attribute.startsWith(QLatin1String("on")) || attribute == QLatin1String("id")
            || attribute == QLatin1String("role"))
            continue;
        // A boolean attribute is written as its bare name. Others get the first value listed for
        // them, or "x" when none is listed; "is" needs a custom element's name, which must have a
        // hyphen, and tabindex needs a number.
        const QStringList values = livinghtml::ValuesOf(u"div", attribute);
        globals += ' ' + attribute.toLatin1();
        if (!livinghtml::IsBooleanAttribute(attribute))
            globals += "=\""
                       + (attribute == QLatin1String("is")         ? QByteArray("fancy-div")
                          : attribute == QLatin1String("tabindex") ? QByteArray("0")
                          : values.isEmpty()                       ? QByteArray("x")
                                                                   : values.first().toLatin1())
                       + '"';
    }
    const QByteArray page
        = "<!DOCTYPE html>\n<html lang=\"en\">\n<head>\n<meta charset=\"utf-8\">\n"
          "<meta name=\"viewport\" content=\"width=device-width, initial-scale=1\">\n"
          "<title>Trips</title>\n</head>\n<body>\n"
          "<header><nav aria-label=\"Main\"><a href=\"#main\" aria-current=\"page\">Home</a></nav>"
          "</header>\n<main id=\"main\">\n"
          "<search><form action=\"/find\"><label for=\"q\">Find</label>"
          "<input id=\"q\" type=\"search\" name=\"q\" placeholder=\"Lakes\" "
          "required></form></search>\n"
          "<section data-season=\"summer\"><h1>Trips</h1>\n"
          "<article><h2>Lakes</h2><p>See <time datetime=\"2027-06-01\">June</time>, "
          "<data value=\"7\">seven</data> days, <mark>new</mark>.</p>\n"
          "<trip-card data-trip-id=\"7\">Lakes</trip-card>\n"
          "<picture><source srcset=\"a.webp\" type=\"image/webp\">"
          "<img src=\"a.png\" alt=\"A lake\" loading=\"lazy\" decoding=\"async\" width=\"10\" "
          "height=\"10\"></picture>\n"
          "<details><summary>More</summary><p>Text</p></details>\n"
          "<p>Done: <meter value=\"0.5\">half</meter> <progress value=\"1\" "
          "max=\"2\">1</progress></p>"
          "\n</article>\n<div role=\"note\""
          + globals
          + ">Note</div>\n</section>\n</main>\n"
            "<footer><p><small>Fine print</small></p></footer>\n</body>\n</html>\n";
    const PageCheck check = CheckPage(page);
    QVERIFY2(check.problems.empty(), qPrintable(Describe(check)));
}

// A valid page with every element of today's HTML, each where it belongs: nothing of it is a
// problem, whatever this Tidy knows.
void TestPageCheck::everyElementOfTodaysHtml()
{
    QFile file(QStringLiteral(QUELM_FIXTURES "/todays-html.html"));
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray page = file.readAll();
    // Guards the fixture itself: an element added to the table but not to the page fails here by
    // name, instead of going unchecked.
    for (const QString &element : livinghtml::ElementsStartingWith(u"")) {
        // The blank or ">" after the name keeps a short name from matching a longer one: "<b" must
        // not be found in "<body>".
        const QRegularExpression tag(QStringLiteral("<%1[\\s>]").arg(element));
        QVERIFY2(tag.match(QString::fromUtf8(page)).hasMatch(), qPrintable(element));
    }
    const PageCheck check = CheckPage(page);
    QVERIFY2(check.problems.empty(), qPrintable(Describe(check)));
}

// Whatever Tidy can say of a page is told in words of our own: every key of its messages about
// a page (not those about its options, files or summary) has them.
// The same page with every element given every attribute of its own, each with a value it
// takes: nothing of them is a problem either.
void TestPageCheck::everyAttributeOfTodaysHtml()
{
    QFile file(QStringLiteral(QUELM_FIXTURES "/todays-html.html"));
    QVERIFY(file.open(QIODevice::ReadOnly));
    QString page = QString::fromUtf8(file.readAll());
    // A span has no attributes beyond the global ones, so its list is used as the list of globals,
    // which are left out below.
    const QStringList globals = livinghtml::AttributesStartingWith(u"span", u"");
    // Attributes that get "1" when the table lists no values for them, as "x" would not be a
    // number. The anchors make the whole name match, so size is in but sizes is not.
    static const QRegularExpression numeric(
        QStringLiteral("^(width|height|span|colspan|rowspan|rows|cols|size|min|max|maxlength|"
                       "minlength|step|tabindex|start|value|low|high|optimum|coords)$"));
    for (const QString &element : livinghtml::ElementsStartingWith(u"")) {
        // Finds the first tag of that name. The lookahead checks the character after the name
        // without taking it, so group 1 starts right behind the name and holds everything up to
        // the ">". The page must have no ">" inside an attribute value of these tags.
        const QRegularExpression tag(QStringLiteral("<%1(?=[\\s>/])([^>]*)>").arg(element));
        const QRegularExpressionMatch found = tag.match(page);
        QVERIFY2(found.hasMatch(), qPrintable(element));
        QString added;
        // Adds only what the tag lacks, so no attribute appears twice. The search needs "=", a
        // blank, "/" or the end after the name, so srcset in the tag does not count as src.
        for (const QString &attribute : livinghtml::AttributesStartingWith(element, u"")) {
            // ismap is valid, and Tidy rightly asks for the links of a map on the server in text.
            if (globals.contains(attribute) || attribute == QLatin1String("ismap")
                || found.captured(1).contains(QRegularExpression(
                    QStringLiteral("\\s%1(=|\\s|/|$)").arg(QRegularExpression::escape(attribute)))))
                continue;
            added += QLatin1Char(' ') + attribute;
            if (livinghtml::IsBooleanAttribute(attribute))
                continue;
            const QStringList values = livinghtml::ValuesOf(element, attribute);
            added += QStringLiteral("=\"%1\"").arg(!values.isEmpty() ? values.first()
                                                   : numeric.match(attribute).hasMatch()
                                                       ? QStringLiteral("1")
                                                       : QStringLiteral("x"));
        }
        // Inserted right behind the tag's name, before the attributes already there. The next
        // round searches the changed page afresh, so no offset goes stale.
        page.insert(found.capturedStart(1), added);
    }
    const PageCheck check = CheckPage(page.toUtf8());
    QVERIFY2(check.problems.empty(), qPrintable(Describe(check)));
}

// Goes through Tidy's own list of message codes, so a Tidy with more messages about pages makes
// this fail until tidywords has words for them.
void TestPageCheck::everyMessageOfTidyIsInOurWords()
{
    // These two keys are taken as the ends of the range of messages about a page, both included.
    // The check below catches a range that is empty or turned round.
    const uint first = tidyErrorCodeFromKey("ADDED_MISSING_CHARSET");
    const uint last = tidyErrorCodeFromKey("XML_ID_SYNTAX");
    QVERIFY(first > 0 && last > first);
    QStringList without;
    // getNextErrorCode moves the iterator on and clears it after the last code, so the loop has no
    // step of its own.
    for (TidyIterator at = getErrorCodeList(); at;) {
        const uint code = getNextErrorCode(&at);
        const QByteArray key = tidyErrorCodeAsKey(code);
        const bool aboutThePage = code >= first && code <= last && !key.startsWith("FILE_")
                                  && !key.startsWith("OPTION_") && !key.startsWith("STRING_");
        if (aboutThePage && !tidywords::HasWordsFor(key.constData()))
            without << QString::fromLatin1(key);
    }
    // The missing keys are gathered first and shown together, so one run names them all.
    QVERIFY2(without.isEmpty(), qPrintable(without.join(QLatin1Char(' '))));
}

void TestPageCheck::eachMistakeOfAModernPage_data()
{
    QTest::addColumn<QString>("language");
    // The whole list is compared, so an extra message, a lost one or a changed order fails as well
    // as a wrong word.
    QTest::addColumn<QStringList>("told"); // line:column message, in order
    QTest::newRow("English")
        << "en"
        << QStringList{
               "5:1 <center> is obsolete in today's HTML: use CSS text-align or margin",
               "7:1 <p>: the id \"a\" is given to another element too",
               "8:4 <a>: the value of \"href\" has a blank in it and needs quotes around it",
               "9:4 <a> links to \"#nowhere\", an id no element of the page has",
               "10:1 <label>: for=\"mail\" names an id no element of the page has",
               "11:1 <div>: \"navigaton\" is not a role of ARIA",
               "12:4 <a>: \"yes\" is not a value the attribute \"aria-current\" takes",
               "13:4 <font> is obsolete in today's HTML: use CSS font and color",
               "14:4 <blnk> is not an element of the HTML this page is written in",
           };
    QTest::newRow("German")
        << "de"
        << QStringList{
               "5:1 <center> ist im heutigen HTML veraltet: verwenden Sie CSS text-align oder "
               "margin",
               "7:1 <p>: die ID „a“ hat auch ein anderes Element",
               "8:4 <a>: der Wert von „href“ enthält ein Leerzeichen und braucht Anführungszeichen",
               "9:4 <a> verweist auf „#nowhere“, eine ID, die kein Element der Seite hat",
               "10:1 <label>: for=\"mail\" nennt eine ID, die kein Element der Seite hat",
               "11:1 <div>: „navigaton“ ist keine Rolle von ARIA",
               "12:4 <a>: „yes“ ist kein Wert, den das Attribut „aria-current“ annimmt",
               "13:4 <font> ist im heutigen HTML veraltet: verwenden Sie CSS font und color",
               "14:4 <blnk> ist kein Element des HTML, in dem diese Seite geschrieben ist",
           };
}

// A page of today's HTML with one of each mistake: exactly those, where they are, in plain
// words of the page's case, in the user's language.
void TestPageCheck::eachMistakeOfAModernPage()
{
    QFETCH(QString, language);
    QFETCH(QStringList, told);
    // Lives in the function, as an installed translator must outlast its use; it is loaded from
    // the program's resources only for the German row.
    QTranslator german;
    if (language == QLatin1String("de")) {
        QVERIFY(german.load(QStringLiteral(":/i18n/quelm_de.qm")));
        QVERIFY(QCoreApplication::installTranslator(&german));
    }
    const QByteArray page = "<!DOCTYPE html>\n<html lang=\"en\">\n"
                            "<head><meta charset=\"utf-8\"><title>t</title></head>\n<body>\n"
                            "<center>Trips</center>\n"
                            "<p id=\"a\">One</p>\n"
                            "<p id=\"a\">Two</p>\n"
                            "<p><a href=two file.htm>x</a></p>\n"
                            "<p><a href=\"#nowhere\">x</a> <a href=\"#a\">y</a></p>\n"
                            "<label for=\"mail\">Mail</label>\n"
                            "<div role=\"navigaton\">x</div>\n"
                            "<p><a href=\"#a\" aria-current=\"yes\">x</a></p>\n"
                            "<p><font color=\"red\">f</font></p>\n"
                            "<p><blnk>x</blnk></p>\n"
                            "</body>\n</html>\n";
    const PageCheck check = CheckPage(page);
    // Taken out before the comparison, which returns from the function when it fails. The messages
    // are already strings in check and stay German. In the English row nothing was installed and
    // the call has no effect.
    QCoreApplication::removeTranslator(&german);
    QStringList lines;
    for (const PageProblem &problem : check.problems)
        lines << QStringLiteral("%1:%2 %3")
                     .arg(problem.line)
                     .arg(problem.column)
                     .arg(problem.message);
    QCOMPARE(lines, told);
}

// Tidy opens an element left open again in each block after it and tells of each time; the
// page has one mistake, told once where the element was opened. Two are two.
void TestPageCheck::anUnclosedElementIsToldOnce()
{
    auto told = [](const QByteArray &body) {
        int count = 0;
        // The temporary result lives as long as the loop because problems is a data member of it;
        // with a function returning a reference in its place, the loop could read a destroyed
        // object.
        for (const PageProblem &problem : CheckPage(Page(body)).problems)
            count += problem.message.contains(QStringLiteral("</B>")) ? 1 : 0;
        return count;
    };
    // One <B> stays open over two more paragraphs and a list and counts once. In the second page
    // another <B> is opened by the author of the markup, so there are two to tell of.
    QCOMPARE(told("<P>We left <B>early\n<P>two\n<P>three\n<UL><LI>four</UL>"), 1);
    QCOMPARE(told("<P>We left <B>early\n<P>two <B>again\n<P>three"), 2);
}

// Every row of every tag menu, written into a page as it inserts it: none of its elements or
// attributes is unknown.
void TestPageCheck::whatTheMenusInsertIsKnown()
{
    // The rows of the document menus go into one page, one after the other, so a single check
    // covers them.
    QByteArray markup;
    for (const TagMenu *menu : DocumentTagMenus())
        CollectRows(*menu, markup);
    const PageCheck check = CheckPage(Page(markup));
    for (const PageProblem &problem : check.problems) {
        QVERIFY2(!problem.message.contains(QStringLiteral("not recognized"))
                     && !problem.message.contains(QStringLiteral("no HTML knows")),
                 qPrintable(QStringLiteral("%1:%2 %3")
                                .arg(problem.line)
                                .arg(problem.column)
                                .arg(problem.message)));
    }
}

void TestPageCheck::manyProblemsStopAtTheMost()
{
    const PageCheck check = CheckPage(Page(QByteArray("<P><BLNK>x\n").repeated(2000)));
    QCOMPARE(check.problems.size(), std::size_t(kMostProblems));
    QVERIFY(check.more);
    QCOMPARE(check.problems.front().line, 2);
}

// How far a check has come grows to 100; given up halfway, it stops reading the page there and
// says it was given up.
void TestPageCheck::progressAndGivingUp()
{
    // 50000 lines of 21 bytes, a little over a megabyte, so that a check reports its progress many
    // times.
    const QByteArray page = Page(QByteArray("<P><B>x</B> <I>y</I>\n").repeated(50000));
    std::vector<int> told;
    const PageCheck whole = CheckPage(page, nullptr,
                                      [&told](int percent) { told.push_back(percent); });
    QVERIFY(!whole.cancelled);
    QVERIFY(told.size() > 5);
    // is_sorted allows the same percentage twice in a row but no step back.
    QVERIFY(std::is_sorted(told.begin(), told.end()));
    QCOMPARE(told.back(), 100);

    std::atomic_bool cancel = false;
    told.clear();
    // The flag is set from inside the progress call at 30 percent or later. The last number told
    // must be below 40, so the check has to look at the flag soon afterwards, and what it had
    // found by then is not handed out.
    const PageCheck halfway = CheckPage(page, &cancel, [&](int percent) {
        told.push_back(percent);
        if (percent >= 30)
            cancel = true;
    });
    QVERIFY(halfway.cancelled);
    QVERIFY(halfway.problems.empty());
    QVERIFY(told.back() < 40);
}

// Runs with a QCoreApplication and no GUI, so no display is needed; translators work with that
// too. The moc file is included below because the Q_OBJECT class is declared in this source file.
QTEST_GUILESS_MAIN(TestPageCheck)
#include "tst_pagecheck.moc"
