#include "settings/catalogue.h"
#include "settings/settings.h"
#include "settings/store.h"

#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

class TestSettings : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();

    void appNameIsTrimmedWithDefault();
    void missingKeyIsCreatedWithDefault();
    void defaultDifferingInCaseAndBlanksIsRewritten();
    void otherValuesAreLeftAlone();
    void namesMatchWithoutCase();
    void emptyValueIsStored();
    void valuesKeepBlanksAndLineBreaks();
    void unchangedValueIsNotWritten();
    void twoInstancesKeepEachOthersChanges();
    void brokenFileGivesDefaultsAndIsKept_data();
    void brokenFileGivesDefaultsAndIsKept();

private:
    QByteArray fileBytes() const;
    void writeFile(const QByteArray &bytes) const;

    std::unique_ptr<QTemporaryDir> m_dir;
    QString m_path;
};

void TestSettings::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    m_path = m_dir->filePath(QStringLiteral("quelm.ini"));
    UseSettingsFile(m_path);
    InitSettings();
}

void TestSettings::cleanup()
{
    UseSettingsFile(QString());
    m_dir.reset();
}

QByteArray TestSettings::fileBytes() const
{
    QFile file(m_path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void TestSettings::writeFile(const QByteArray &bytes) const
{
    QFile file(m_path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

void TestSettings::appNameIsTrimmedWithDefault()
{
    QVERIFY(InitSettings(QStringLiteral("  other ")));
    QCOMPARE(SettingsAppName(), QStringLiteral("other"));
    QVERIFY(InitSettings());
    QCOMPARE(SettingsAppName(), QStringLiteral("quelm"));
}

void TestSettings::missingKeyIsCreatedWithDefault()
{
    QCOMPARE(ReadSetting(settings::FormsWidth), QStringLiteral("6800"));
    QVERIFY(fileBytes().contains("[Forms]\nTextEditfrm.Width=6800\n"));
    InitSettings();
    QCOMPARE(ReadSetting(QStringLiteral("Forms"), QStringLiteral("TextEditfrm.Width"),
                         QStringLiteral("1")),
             QStringLiteral("6800"));
}

void TestSettings::defaultDifferingInCaseAndBlanksIsRewritten()
{
    writeFile("[File Menu]\nHead= on \n");
    InitSettings();
    QCOMPARE(ReadSetting(settings::MenuHead), QStringLiteral(" on "));
    QCOMPARE(ReadSetting(settings::MenuHead), QStringLiteral("ON"));
    QCOMPARE(fileBytes(), QByteArray("[File Menu]\nHead=ON\n"));
}

void TestSettings::otherValuesAreLeftAlone()
{
    writeFile("[File Menu]\nHead=OFF\n");
    InitSettings();
    QCOMPARE(ReadSetting(settings::MenuHead), QStringLiteral("OFF"));
    QCOMPARE(fileBytes(), QByteArray("[File Menu]\nHead=OFF\n"));
}

void TestSettings::namesMatchWithoutCase()
{
    WriteSetting(settings::MenuHeading, QStringLiteral("OFF"));
    WriteSetting(settings::MenuList, QStringLiteral("OFF"));
    QCOMPARE(
        ReadSetting(QStringLiteral("file menu"), QStringLiteral("Heading"), QStringLiteral("ON")),
        QStringLiteral("OFF"));
    InitSettings();
    QCOMPARE(ReadSetting(QStringLiteral("FILE MENU"), QStringLiteral("List"), QStringLiteral("ON")),
             QStringLiteral("OFF"));
    WriteSetting(QStringLiteral("file menu"), QStringLiteral("HEADING"), QStringLiteral("ON"));
    // The spelling written first stays.
    QCOMPARE(fileBytes(), QByteArray("[File Menu]\nheading=ON\nlist=OFF\n"));
}

void TestSettings::emptyValueIsStored()
{
    WriteSetting(settings::AuthorName, QString());
    QVERIFY(fileBytes().contains("[Authorship]\nName=\n"));
    QCOMPARE(ReadSetting(settings::AuthorName), QString());
}

void TestSettings::valuesKeepBlanksAndLineBreaks()
{
    const QString odd = QStringLiteral(" 300 ; a=b [x] \\ \n next");
    WriteSetting(QStringLiteral("Odd"), QStringLiteral("key"), odd);
    WriteSetting(settings::FormsTop, QStringLiteral(" 300"));
    InitSettings();
    QCOMPARE(ReadSetting(QStringLiteral("Odd"), QStringLiteral("key"), QString()), odd);
    QCOMPARE(ReadSetting(settings::FormsTop), QStringLiteral(" 300"));
}

void TestSettings::unchangedValueIsNotWritten()
{
    WriteSetting(settings::Viewer, QStringLiteral("/usr/bin/firefox"));
    QVERIFY(QFile::remove(m_path));
    WriteSetting(settings::Viewer, QStringLiteral("/usr/bin/firefox"));
    ReadSetting(settings::Viewer);
    QVERIFY(!QFile::exists(m_path));
    WriteSetting(settings::Viewer, QStringLiteral("/usr/bin/chromium"));
    QVERIFY(QFile::exists(m_path));
}

void TestSettings::twoInstancesKeepEachOthersChanges()
{
    SettingsStore first(m_path);
    SettingsStore second(m_path);
    first.setValue(QStringLiteral("A"), QStringLiteral("one"), QStringLiteral("1"),
                   SettingsStore::Persist::Always);
    second.setValue(QStringLiteral("B"), QStringLiteral("two"), QStringLiteral("2"),
                    SettingsStore::Persist::Always);
    first.setValue(QStringLiteral("A"), QStringLiteral("three"), QStringLiteral("3"),
                   SettingsStore::Persist::Always);
    SettingsStore third(m_path);
    QCOMPARE(third.value(QStringLiteral("a"), QStringLiteral("ONE")), QStringLiteral("1"));
    QCOMPARE(third.value(QStringLiteral("b"), QStringLiteral("two")), QStringLiteral("2"));
    QCOMPARE(third.value(QStringLiteral("a"), QStringLiteral("three")), QStringLiteral("3"));
}

void TestSettings::brokenFileGivesDefaultsAndIsKept_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::newRow("binary") << QByteArray("\x7f"
                                          "ELF\0\0\x01\x02",
                                          8);
    QTest::newRow("not UTF-8") << QByteArray("[Fonts]\nFont Name=\xff\xfe\n");
    QTest::newRow("line without =") << QByteArray("[Fonts]\nFont Name Arial\n");
    QTest::newRow("key before any section") << QByteArray("Font Name=Arial\n");
}

void TestSettings::brokenFileGivesDefaultsAndIsKept()
{
    QFETCH(QByteArray, bytes);
    writeFile(bytes);
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("using the defaults")));
    InitSettings();
    QCOMPARE(ReadSetting(settings::FontName), QStringLiteral("Arial"));
    QCOMPARE(ReadSetting(settings::FontSize), QStringLiteral("8.5"));
    QCOMPARE(fileBytes(), bytes); // reading alone leaves the file as it was

    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("kept as")));
    WriteSetting(settings::FontBold, QStringLiteral("True"));
    QFile kept(m_path + QStringLiteral(".broken"));
    QVERIFY(kept.open(QIODevice::ReadOnly));
    QCOMPARE(kept.readAll(), bytes);
    InitSettings();
    QCOMPARE(ReadSetting(settings::FontBold), QStringLiteral("True"));
    QCOMPARE(ReadSetting(settings::FontName), QStringLiteral("Arial"));
}

QTEST_GUILESS_MAIN(TestSettings)
#include "tst_settings.moc"
