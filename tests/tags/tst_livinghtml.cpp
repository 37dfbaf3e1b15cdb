// The HTML of today's pages as the typing help and Check Page know it: the elements, checked
// against a list of its own here, their attributes and values, what is obsolete, the named
// character references, and which HTML a page's DOCTYPE asks for.
#include "tags/livinghtml.h"

#include <QTest>

using namespace livinghtml;

// Each slot ending in _data fills a table, and Qt Test runs the slot of the same name once per row
// of it. The expected values are written out here by hand instead of being read from the tables
// under test, so a slip in those tables cannot confirm itself.
class TestLivingHtml final : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void elementsAreTheStandardsOwn();
    void attributesOfAnElement_data();
    void attributesOfAnElement();
    void valuesOfEnumeratedAttributes_data();
    void valuesOfEnumeratedAttributes();
    void obsoleteMarkup_data();
    void obsoleteMarkup();
    void characterReferences();
    void doctypeChoosesTheHtml_data();
    void doctypeChoosesTheHtml();
};

// Every element of the standard, none it dropped, each with a description; the void ones and
// those whose end tag may be left out as the standard has them.
void TestLivingHtml::elementsAreTheStandardsOwn()
{
    const QStringList elements
        = QStringLiteral(
              "a abbr address area article aside audio b base bdi bdo blockquote body br button "
              "canvas "
              "caption cite code col colgroup data datalist dd del details dfn dialog div dl dt em "
              "embed fieldset figcaption figure footer form h1 h2 h3 h4 h5 h6 head header hgroup "
              "hr "
              "html i iframe img input ins kbd label legend li link main map mark math menu meta "
              "meter "
              "nav noscript object ol optgroup option output p picture pre progress q rp rt ruby s "
              "samp script search section select slot small source span strong style sub summary "
              "sup "
              "svg table tbody td template textarea tfoot th thead time title tr track u ul var "
              "video "
              "wbr")
              .split(QLatin1Char(' '));
    // An empty prefix matches every name. QCOMPARE checks order as well as content, so the list
    // above has to stay in alphabetical order, and an element added to the tables has to be added
    // there at its place too.
    QCOMPARE(ElementsStartingWith(QString()), elements);
    for (const QString &element : elements)
        QVERIFY2(!ElementDescription(element).isEmpty(), qPrintable(element));
    // The prefix is in capitals and the names come back in small letters, so matching ignores
    // case. The result is sorted: "search", "section", "select".
    QCOMPARE(ElementsStartingWith(u"SE"), (QStringList{"search", "section", "select"}));
    // A dropped element has to fail the first check and pass the second: it is no longer an
    // element, yet the library still has something to say about it. Testing only the first would
    // let a name that is simply unknown pass.
    for (const char *dropped : {"center", "font", "frame", "acronym", "tt", "param"}) {
        QVERIFY2(!IsElement(QString::fromLatin1(dropped)), dropped);
        QVERIFY2(!ObsoleteElement(QString::fromLatin1(dropped)).isEmpty(), dropped);
    }
    // Both lists are gathered by walking the elements in their alphabetical order, so each can be
    // compared as one joined string. That catches an element wrongly flagged as well as one
    // wrongly left out.
    QStringList voids;
    QStringList optionalEnds;
    for (const QString &element : elements) {
        if (IsVoid(element))
            voids << element;
        if (HasOptionalEndTag(element))
            optionalEnds << element;
    }
    QCOMPARE(voids.join(QLatin1Char(' ')),
             QStringLiteral("area base br col embed hr img input link meta source track wbr"));
    QCOMPARE(optionalEnds.join(QLatin1Char(' ')),
             QStringLiteral("body caption colgroup dd dt head html li optgroup option p rp rt "
                            "tbody td tfoot th thead tr"));
    // A custom element name needs a letter first and a hyphen later on. "x-" shows that nothing
    // has to follow the hyphen, "section" fails for having no hyphen, and "-x" fails because it
    // does not start with a letter.
    QVERIFY(IsCustomElement(u"trip-card"));
    QVERIFY(IsCustomElement(u"x-"));
    QVERIFY(!IsCustomElement(u"section"));
    QVERIFY(!IsCustomElement(u"-x"));
}

void TestLivingHtml::attributesOfAnElement_data()
{
    QTest::addColumn<QString>("element");
    QTest::addColumn<QString>("attribute");
    QTest::addColumn<bool>("has");
    QTest::newRow("its own") << "img"
                             << "loading" << true;
    QTest::newRow("another's") << "div"
                               << "loading" << false;
    QTest::newRow("a global one") << "span"
                                  << "hidden" << true;
    QTest::newRow("data-") << "li"
                           << "data-trip-id" << true;
    // The prefix alone is not an attribute; at least one character has to follow it, as in
    // "data-trip-id" above.
    QTest::newRow("data- alone") << "li"
                                 << "data-" << false;
    QTest::newRow("an ARIA one") << "a"
                                 << "aria-current" << true;
    // Unlike data- names, which may end in anything a page likes, aria- names come from a fixed
    // set, so the prefix is not enough.
    QTest::newRow("no such ARIA one") << "a"
                                      << "aria-colour" << false;
    QTest::newRow("role") << "nav"
                          << "role" << true;
    QTest::newRow("an event handler") << "button"
                                      << "onclick" << true;
    QTest::newRow("the body's own event") << "body"
                                          << "onbeforeunload" << true;
    // Both the element and the attribute are looked up without regard to case.
    QTest::newRow("in capitals") << "INPUT"
                                 << "PLACEHOLDER" << true;
    // "id" is a global attribute, but global attributes are granted only to elements the tables
    // know, so an unknown element has none.
    QTest::newRow("an element no HTML has") << "blink"
                                            << "id" << false;
}

void TestLivingHtml::attributesOfAnElement()
{
    QFETCH(QString, element);
    QFETCH(QString, attribute);
    QFETCH(bool, has);
    QCOMPARE(HasAttribute(element, attribute), has);
}

void TestLivingHtml::valuesOfEnumeratedAttributes_data()
{
    QTest::addColumn<QString>("element");
    QTest::addColumn<QString>("attribute");
    QTest::addColumn<QString>("first"); // the first values, "" for none
    QTest::newRow("input type") << "input"
                                << "type"
                                << "text search email";
    QTest::newRow("button type") << "button"
                                 << "type"
                                 << "submit reset button";
    QTest::newRow("a target") << "a"
                              << "target"
                              << "_blank _self _parent _top";
    QTest::newRow("form method") << "form"
                                 << "method"
                                 << "get post dialog";
    QTest::newRow("img loading") << "img"
                                 << "loading"
                                 << "lazy eager";
    QTest::newRow("any dir") << "p"
                             << "dir"
                             << "ltr rtl auto";
    QTest::newRow("aria-live") << "div"
                               << "aria-live"
                               << "off polite assertive";
    QTest::newRow("role") << "div"
                          << "role"
                          << "alert alertdialog application";
    QTest::newRow("a free value") << "a"
                                  << "href"
                                  << "";
    QTest::newRow("not this element's") << "div"
                                        << "loading"
                                        << "";
}

void TestLivingHtml::valuesOfEnumeratedAttributes()
{
    QFETCH(QString, element);
    QFETCH(QString, attribute);
    QFETCH(QString, first);
    // Only as many values as the row names are compared. "text search email" therefore pins the
    // first three types of input and their order, and leaves the rest of that list free to grow.
    const QStringList wanted = first.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    QCOMPARE(ValuesOf(element, attribute).mid(0, wanted.size()), wanted);
    // These four checks do not use the row's data; they are simply repeated with each row.
    QVERIFY(IsRole(u"navigation"));
    QVERIFY(!IsRole(u"navbar"));
    QVERIFY(IsBooleanAttribute(u"required"));
    QVERIFY(!IsBooleanAttribute(u"type"));
}

void TestLivingHtml::obsoleteMarkup_data()
{
    QTest::addColumn<QString>("element");
    QTest::addColumn<QString>("attribute");
    QTest::addColumn<bool>("obsolete");
    QTest::newRow("bgcolor of body") << "body"
                                     << "bgcolor" << true;
    QTest::newRow("align of p") << "p"
                                << "align" << true;
    QTest::newRow("width of td") << "td"
                                 << "width" << true;
    // Obsolescence belongs to the pair of element and attribute, not to the attribute's name:
    // width is obsolete on td and valid on img, just as name is obsolete on a and valid on input
    // below.
    QTest::newRow("width of img, still its own") << "img"
                                                 << "width" << false;
    QTest::newRow("border of table") << "table"
                                     << "border" << true;
    QTest::newRow("name of a") << "a"
                               << "name" << true;
    QTest::newRow("name of input, its own") << "input"
                                            << "name" << false;
    QTest::newRow("language of script") << "script"
                                        << "language" << true;
    QTest::newRow("a valid one") << "a"
                                 << "href" << false;
}

void TestLivingHtml::obsoleteMarkup()
{
    QFETCH(QString, element);
    QFETCH(QString, attribute);
    QFETCH(bool, obsolete);
    // ObsoleteAttribute() answers with a text rather than a flag, and an empty text means the
    // attribute is not obsolete. The text's wording is not checked here.
    QCOMPARE(!ObsoleteAttribute(element, attribute).isEmpty(), obsolete);
}

void TestLivingHtml::characterReferences()
{
    // The exact number of names guards the whole table: one entry lost or added makes this fail,
    // though it does not say which.
    QCOMPARE(CharacterReferencesStartingWith(QString()).size(), 2125);
    QCOMPARE(CharacterReferencesStartingWith(u"cop"),
             (QStringList{"copf", "coprod", "copy", "copysr"}));
    QCOMPARE(CharacterReference(u"copy"), QStringLiteral("\u00a9"));
    QCOMPARE(CharacterReference(u"amp"), QStringLiteral("&"));
    // Some references stand for two code points, here U+2AA2 followed by the combining U+0338, so
    // the result has to be a string and not a single character.
    QCOMPARE(CharacterReference(u"NotNestedGreaterGreater"), QStringLiteral("\u2aa2\u0338"));
    QCOMPARE(CharacterReference(u"Copy"), QString()); // names are as the standard writes them
    QCOMPARE(CharacterReference(u"nonesuch"), QString());
}

void TestLivingHtml::doctypeChoosesTheHtml_data()
{
    QTest::addColumn<QString>("start");
    QTest::addColumn<int>("html");
    // The enum values travel through the table as int, and the test casts the result of
    // PageHtmlOf() in the same way before comparing.
    const int old = int(PageHtml::Html30);
    const int living = int(PageHtml::Living);
    const int html401 = int(PageHtml::Html401);
    QTest::newRow("nothing") << "" << old;
    QTest::newRow("no DOCTYPE") << "<HTML><BODY>" << old;
    // The text opens with "<!--", so what looks like a DOCTYPE is only a comment, and the page
    // counts as having none.
    QTest::newRow("the skeleton's, in a comment")
        << "<!--DOCTYPE HTML Public \"-//W30//DTD W3 HTML 3.0//EN\" -->\n<HTML>" << old;
    QTest::newRow("HTML 2.0") << "<!DOCTYPE HTML PUBLIC \"-//IETF//DTD HTML 2.0//EN\">" << old;
    QTest::newRow("HTML 3.2") << "<!DOCTYPE HTML PUBLIC \"-//W3C//DTD HTML 3.2 Final//EN\">" << old;
    QTest::newRow("living") << "<!DOCTYPE html>\n<html lang=en>" << living;
    QTest::newRow("in small letters") << "<!doctype html>" << living;
    // A byte order mark, white space and complete comments may come before the DOCTYPE without
    // hiding it.
    QTest::newRow("after a mark, blanks and a comment")
        << "\ufeff \n<!-- made by hand -->\n<!DOCTYPE html>" << living;
    QTest::newRow("legacy-compat") << "<!DOCTYPE html SYSTEM \"about:legacy-compat\">" << living;
    QTest::newRow("HTML 4.01") << "<!DOCTYPE HTML PUBLIC \"-//W3C//DTD HTML 4.01//EN\" "
                                  "\"http://www.w3.org/TR/html4/strict.dtd\">"
                               << html401;
    // XHTML 1.0 shares the value of HTML 4.01. The name after "<!DOCTYPE" is "html" here as on a
    // living page, so the public identifier has to decide.
    QTest::newRow("XHTML 1.0") << "<!DOCTYPE html PUBLIC \"-//W3C//DTD XHTML 1.0 Strict//EN\" "
                                  "\"http://www.w3.org/TR/xhtml1/DTD/xhtml1-strict.dtd\">"
                               << html401;
    // The search ends at the first start tag; a DOCTYPE behind it no longer counts.
    QTest::newRow("a DOCTYPE after the start tag is none") << "<html><!DOCTYPE html>" << old;
    // A comment that is never closed swallows the rest of the text, the DOCTYPE included.
    QTest::newRow("an unclosed comment") << "<!-- <!DOCTYPE html>" << old;
}

void TestLivingHtml::doctypeChoosesTheHtml()
{
    QFETCH(QString, start);
    QFETCH(int, html);
    QCOMPARE(int(PageHtmlOf(start)), html);
}

// Nothing here needs a window, so the test runs with a QCoreApplication and no display.
QTEST_GUILESS_MAIN(TestLivingHtml)
#include "tst_livinghtml.moc"
