// The program in German: its own texts (new messages, the new windows and choices) from the
// German catalogue, the captions its windows are built with as they are, and no two keyboard
// mnemonics alike in a window.
#include "app/mainframe.h"
#include "platform/singlewindow.h"

#include "apptest.h"

#include <QAbstractButton>
#include <QFile>
#include <QLabel>
#include <QTranslator>

class TestTranslations final : public AppTest
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();

    void catalogueIsComplete();
    void ownTextsTranslatedFixedCaptionsKept();
    void mnemonicsStayDistinct_data();
    void mnemonicsStayDistinct();

private:
    QTranslator m_german;
};

void TestTranslations::initTestCase()
{
    QVERIFY(m_german.load(QStringLiteral(":/i18n/quelm_de.qm")));
    QVERIFY(QCoreApplication::installTranslator(&m_german));
}

// Every text in the German catalogue has its translation (a fixed caption, its own words).
void TestTranslations::catalogueIsComplete()
{
    QFile catalogue(QStringLiteral(QUELM_TRANSLATIONS_DIR "/quelm_de.ts"));
    QVERIFY(catalogue.open(QIODevice::ReadOnly));
    const QByteArray text = catalogue.readAll();
    QVERIFY(text.contains("<message"));
    QVERIFY(!text.contains("type=\"unfinished\""));
}

void TestTranslations::ownTextsTranslatedFixedCaptionsKept()
{
    trigger("mnuSearch");
    QWidget *find = singlewindow::find(QStringLiteral("frmFind"));
    QVERIFY(find);
    QCOMPARE(find->findChild<QAbstractButton *>(QStringLiteral("chkMatchCase"))->text(),
             QStringLiteral("&Groß/klein beachten"));
    QCOMPARE(find->findChild<QAbstractButton *>(QStringLiteral("cmdReplaceAll"))->text(),
             QStringLiteral("&Alle ersetzen"));
    QCOMPARE(find->findChild<QAbstractButton *>(QStringLiteral("Command1"))->text(),
             QStringLiteral("Find &Next"));
    QCOMPARE(find->windowTitle(), QStringLiteral("Find"));
    find->close();
    const auto *inFiles = m_frame->findChild<QAction *>(QStringLiteral("mnuFindInFiles"));
    QVERIFY(inFiles);
    QCOMPARE(inFiles->text(), QStringLiteral("In Dateien suchen"));
    const auto *search = m_frame->findChild<QAction *>(QStringLiteral("mnuSearch"));
    QVERIFY(search);
    QCOMPARE(search->text(), QStringLiteral("&Search"));
}

void TestTranslations::mnemonicsStayDistinct_data()
{
    QTest::addColumn<QString>("item");
    QTest::addColumn<QString>("window");
    QTest::addColumn<QStringList>("own"); // the window's own controls; none: all of them
    QTest::newRow("find") << "mnuSearch"
                          << "frmFind"
                          << QStringList{"chkMatchCase",   "chkWholeWords", "chkPattern",
                                         "optUp",          "optDown",       "chkWrap",
                                         "chkInSelection", "cmdReplaceAll"};
    QTest::newRow("find in files") << "mnuFindInFiles"
                                   << "frmFindInFiles" << QStringList();
}

// The mnemonic of each control of the program's own takes a letter no other caption of its
// window has (the fixed captions keep theirs, alike or not).
void TestTranslations::mnemonicsStayDistinct()
{
    QFETCH(QString, item);
    QFETCH(QString, window);
    QFETCH(QStringList, own);
    trigger(item.toLatin1().constData());
    QWidget *shown = singlewindow::find(window);
    QVERIFY(shown);
    QList<std::pair<QString, QString>> captions; // object name, caption
    for (const QAbstractButton *button : shown->findChildren<QAbstractButton *>())
        captions.append({button->objectName(), button->text()});
    for (const QLabel *label : shown->findChildren<QLabel *>())
        captions.append({label->objectName(), label->text()});
    const auto keyOf = [](const QString &caption) {
        const qsizetype at = caption.indexOf(QLatin1Char('&'));
        if (at < 0 || at + 1 >= caption.size() || caption.at(at + 1) == QLatin1Char('&'))
            return QChar();
        return caption.at(at + 1).toLower();
    };
    int checked = 0;
    for (const auto &[name, caption] : std::as_const(captions)) {
        if (!own.isEmpty() && !own.contains(name))
            continue;
        const QChar key = keyOf(caption);
        QVERIFY2(!key.isNull() || own.isEmpty(), qPrintable(caption));
        if (key.isNull())
            continue;
        ++checked;
        for (const auto &[otherName, otherCaption] : std::as_const(captions)) {
            QVERIFY2(otherName == name || keyOf(otherCaption) != key,
                     qPrintable(QStringLiteral("%1 and %2").arg(caption, otherCaption)));
        }
    }
    QVERIFY(checked >= 6);
    shown->close();
}

QTEST_MAIN(TestTranslations)
#include "tst_translations.moc"
