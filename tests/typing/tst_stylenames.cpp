// The class names the list offers after class=": those of the page's style sheets, written in
// it and linked beside it.
#include "typing/stylenames.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

// Follows the way from a page to the class names it can use: StylesOf splits a page into the text
// of its style elements and the hrefs of its linked sheets, LocalSheet turns an href into a file
// path, and ClassesOf picks the names out of sheet text. These three are tested as tables or fixed
// strings, without touching the disk. SheetNames, which is asked by path, gets a real file in a
// temporary folder, and one object is asked again after each change so that a stale answer would
// show.
class TestStyleNames : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void classesOfASheet_data();
    void classesOfASheet();
    void stylesOfAPage();
    void localSheets_data();
    void localSheets();
    void aSheetIsReadAgainWhenWritten();
};

void TestStyleNames::classesOfASheet_data()
{
    QTest::addColumn<QString>("sheet");
    QTest::addColumn<QStringList>("classes");
    QTest::newRow("selectors") << ".note, p.warm > a.out:hover {color:red}"
                               << QStringList{"note", "warm", "out"};
    // Names come in the order they first appear; the later .a and .a.b add nothing new.
    QTest::newRow("each once") << ".a{} .b .a{} .a.b{}" << QStringList{"a", "b"};
    QTest::newRow("hyphen and underscore")
        << ".site-nav__item--on {} ._x {} .-y {}" << QStringList{"site-nav__item--on", "_x", "-y"};
    // The dots in b.png and x.y have a letter after them, so telling numbers from names is not
    // enough: whatever stands in a declaration has to be skipped.
    QTest::newRow("not in declarations")
        << ".a { margin: .5em 1.5em; background: url(img/b.png); font: 1.2em x.y }"
        << QStringList{"a"};
    QTest::newRow("not in comments or strings")
        << "/* .gone {} */ .kept[title=\".no\"]::before { content: \".none\" }"
        << QStringList{"kept"};
    // The block of @media is searched for rules, while 40.5em in its condition gives no name. The
    // rule .after shows that reading finds its way out of the nested braces of @keyframes.
    QTest::newRow("inside at-rules")
        << "@import url(\"x.css\"); @media (min-width: 40.5em) { .wide { } } "
           "@keyframes spin { 0% {} 50.5% {} } .after {}"
        << QStringList{"wide", "after"};
    QTest::newRow("nested rules") << ".card { color: red; .title { } &.on { } }"
                                  << QStringList{"card", "title", "on"};
    // An unclosed comment runs to the end of the sheet: .b is lost, the names before it stay.
    QTest::newRow("a comment left open") << ".a {} /* .b {}" << QStringList{"a"};
}

void TestStyleNames::classesOfASheet()
{
    QFETCH(QString, sheet);
    QFETCH(QStringList, classes);
    QCOMPARE(stylenames::ClassesOf(sheet), classes);
}

void TestStyleNames::stylesOfAPage()
{
    // The links cover unquoted values, href before rel, other letter case and a rel of two words.
    // The icon is a link but no style sheet, and the last style element, which has no end tag,
    // adds nothing.
    const stylenames::PageStyles styles = stylenames::StylesOf(
        QByteArrayLiteral("<!DOCTYPE html><head><STYLE type=\"text/css\">.one{}</STYLE>\n"
                          "<link rel=\"stylesheet\" href=\"css/site.css\">\n"
                          "<link href='print.css' media=print REL='Alternate Stylesheet'>\n"
                          "<link rel=icon href=favicon.ico>\n"
                          "</head><body><style>\n.two{}\n</style><p class=three><style>.open{}"));
    QCOMPARE(stylenames::ClassesOf(styles.written), (QStringList{"one", "two"}));
    QCOMPARE(styles.linked, (QStringList{"css/site.css", "print.css"}));
}

void TestStyleNames::localSheets_data()
{
    QTest::addColumn<QString>("page");
    QTest::addColumn<QString>("href");
    QTest::addColumn<QString>("sheet");
    QTest::newRow("beside") << "/site/a/page.html"
                            << "site.css"
                            << "/site/a/site.css";
    QTest::newRow("up a folder") << "/site/a/page.html"
                                 << "../css/x.css"
                                 << "/site/css/x.css";
    QTest::newRow("query and fragment") << "/site/page.html"
                                        << "x.css?v=3#top"
                                        << "/site/x.css";
    QTest::newRow("escaped") << "/site/page.html"
                             << "my%20styles.css"
                             << "/site/my styles.css";
    QTest::newRow("file url") << "/site/page.html"
                              << "file:///home/x.css"
                              << "/home/x.css";
    // An empty path means that there is no local file to read for this href.
    QTest::newRow("on the web") << "/site/page.html"
                                << "https://example.org/x.css"
                                << "";
    QTest::newRow("another host") << "/site/page.html"
                                  << "//cdn.example.org/x.css"
                                  << "";
    // The page's path does not tell where its site begins, so /css/x.css must not be taken for a
    // path from the root of the disk.
    QTest::newRow("from the site's root") << "/site/page.html"
                                          << "/css/x.css"
                                          << "";
    QTest::newRow("untitled page") << ""
                                   << "x.css"
                                   << "";
}

void TestStyleNames::localSheets()
{
    QFETCH(QString, page);
    QFETCH(QString, href);
    QFETCH(QString, sheet);
    QCOMPARE(stylenames::LocalSheet(page, href), sheet);
}

void TestStyleNames::aSheetIsReadAgainWhenWritten()
{
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("site.css"));
    // The file is closed when the lambda ends, so the text is on disk before the sheet is asked
    // for.
    const auto write = [&path](const QByteArray &text) {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(text);
    };
    stylenames::SheetNames names;
    // The sheet does not exist yet. That gives an empty list, which must not stick once the file
    // is there.
    QCOMPARE(names.classesOf(path), QStringList());
    write(".first {}");
    QCOMPARE(names.classesOf(path), QStringList{"first"});
    // The sheet grows from 9 to 20 bytes, so the change shows in its size even if both writes get
    // the same time.
    write(".first {} .second {}");
    QCOMPARE(names.classesOf(path), (QStringList{"first", "second"}));
    // Too large to be a sheet written by hand; gone.
    write(QByteArray(stylenames::SheetNames::kLargest + 1, ' ') + ".big {}");
    // The blanks alone are one byte over kLargest. The answer is empty, not the names read before.
    QCOMPARE(names.classesOf(path), QStringList());
    QVERIFY(QFile::remove(path));
    QCOMPARE(names.classesOf(path), QStringList());
}

QTEST_GUILESS_MAIN(TestStyleNames)
#include "tst_stylenames.moc"
