/*
 * Checks settings kept in an INI file, both by what the reading functions return and by the exact
 * bytes on disk. Before each test the settings are pointed at a file in a new temporary folder.
 * Tests then write through WriteSetting, or put bytes there by hand and call InitSettings so that
 * the file is read again. Programs that share a file are played by SettingsStore objects on one
 * path or by real processes, and IniData is tried alone for the syntax. An expected warning must
 * be announced before the call that gives it.
 */
#include "settings/catalogue.h"
#include "settings/inifile.h"
#include "settings/settings.h"
#include "settings/store.h"
#include "settings/typed.h"

#include <QFile>
#include <QLockFile>
#include <QProcess>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <sys/stat.h>
#include <unistd.h>

#include <memory>

class TestSettings : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // init and cleanup run around each test and, where a test has rows, around each row, so no
    // settings file or .broken copy carries over.
    void init();
    void cleanup();

    void appNameIsTrimmedWithDefault();
    void writtenSectionsAreToldOncePerBatch();
    void missingKeyIsCreatedWithDefault();
    void defaultDifferingInCaseAndBlanksIsRewritten();
    void otherValuesAreLeftAlone();
    void namesMatchWithoutCase();
    void emptyValueIsStored();
    void valuesKeepBlanksAndLineBreaks();
    void keysKeepEscapedBlanks();
    void writeReachesFileHoldingAnotherValue();
    void twoInstancesKeepEachOthersChanges();
    void editsApplyToWhatTheFileHolds();
    void concurrentWritersLoseNothing();
    void nothingIsWrittenWithoutTheLock();
    void batchReadsAndWritesOnce();
    void brokenFileGivesDefaultsAndIsKept_data();
    void brokenFileGivesDefaultsAndIsKept();
    void strayLinesAreSkipped();
    void notAFileIsMovedAsideUnopened_data();
    void notAFileIsMovedAsideUnopened();
    void typedValues_data();
    void typedValues();
    void editorFontAndPlacement();
    void fileIsPrivateUnderAnyUmask();

private:
    QByteArray fileBytes() const;
    void writeFile(const QByteArray &bytes) const;

    // Held by pointer so that init can replace it; deleting it removes the settings file and what
    // lies beside it, such as the .broken copies.
    std::unique_ptr<QTemporaryDir> m_dir;
    QString m_path;
};

void TestSettings::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    m_path = m_dir->filePath(QStringLiteral("quelm.ini"));
    // InitSettings comes second, so that it starts from the new path and not from the one of the
    // test before.
    UseSettingsFile(m_path);
    InitSettings();
}

void TestSettings::cleanup()
{
    // The settings let go of the path before the folder under it is deleted.
    UseSettingsFile(QString());
    m_dir.reset();
}

// A missing file and an empty one look alike here: both give no bytes.
QByteArray TestSettings::fileBytes() const
{
    QFile file(m_path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Writes straight to the path, past the store and its lock, as another program or an edit by hand
// would. WriteOnly empties the file first, and the file is closed on return, so the next
// InitSettings meets exactly these bytes.
void TestSettings::writeFile(const QByteArray &bytes) const
{
    QFile file(m_path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

void TestSettings::writtenSectionsAreToldOncePerBatch()
{
    QSignalSpy told(&SettingsChanges::instance(), &SettingsChanges::written);
    {
        // Batches nest: the end of the inner one tells nothing, and the end of the outer one gives
        // a single signal. Three writes touch two sections, so Fonts is named once although two of
        // its keys changed.
        SettingsBatch outer;
        WriteSetting(settings::FontName, QStringLiteral("Courier"));
        {
            SettingsBatch inner;
            WriteSetting(settings::FontSize, QStringLiteral("12"));
            WriteSetting(settings::Viewer, QStringLiteral("/usr/bin/browser"));
        }
        QCOMPARE(told.count(), 0);
    }
    QCOMPARE(told.count(), 1);
    // takeFirst also empties the spy, so the counts below start from 0 again.
    QCOMPARE(told.takeFirst().at(0).toStringList(),
             (QStringList{QStringLiteral("Fonts"), QStringLiteral("File Menu Caption")}));
    // Reading tells nothing, even where it stores a default; a write outside a batch at once.
    ReadSetting(settings::MenuHead);
    QCOMPARE(told.count(), 0);
    // A false flag is stored as the text OFF, as the last read shows.
    settings::WriteFlag(settings::MenuHead, false);
    QCOMPARE(told.count(), 1);
    QCOMPARE(told.takeFirst().at(0).toStringList(), QStringList{QStringLiteral("File Menu")});
    QCOMPARE(ReadSetting(settings::MenuHead), QStringLiteral("OFF"));
}

void TestSettings::appNameIsTrimmedWithDefault()
{
    // The blanks around the name go, and a later call without a name brings back quelm instead of
    // keeping "other".
    QVERIFY(InitSettings(QStringLiteral("  other ")));
    QCOMPARE(SettingsAppName(), QStringLiteral("other"));
    QVERIFY(InitSettings());
    QCOMPARE(SettingsAppName(), QStringLiteral("quelm"));
}

void TestSettings::missingKeyIsCreatedWithDefault()
{
    // Reading a missing key also stores it: the default is in the file straight after the read.
    QCOMPARE(ReadSetting(settings::FormsWidth), QStringLiteral("6800"));
    QVERIFY(fileBytes().contains("[Forms]\nTextEditfrm.Width=6800\n"));
    InitSettings();
    // The default passed here is 1, so 6800 can only be the stored value.
    QCOMPARE(ReadSetting(QStringLiteral("Forms"), QStringLiteral("TextEditfrm.Width"),
                         QStringLiteral("1")),
             QStringLiteral("6800"));
}

void TestSettings::defaultDifferingInCaseAndBlanksIsRewritten()
{
    writeFile("[File Menu]\nHead= on \n");
    InitSettings();
    // The first read still returns the value as the file held it, and rewrites it as a side
    // effect, because " on " and the default ON differ only in case and blanks. The second read
    // sees the result, so these two lines cannot change places.
    QCOMPARE(ReadSetting(settings::MenuHead), QStringLiteral(" on "));
    QCOMPARE(ReadSetting(settings::MenuHead), QStringLiteral("ON"));
    QCOMPARE(fileBytes(), QByteArray("[File Menu]\nHead=ON\n"));
}

void TestSettings::otherValuesAreLeftAlone()
{
    // OFF is another value, not another spelling of ON, so neither the answer nor the file
    // changes.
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
    // The names now come from the file, so matching without case is checked for parsed names as
    // well as for names just written.
    InitSettings();
    QCOMPARE(ReadSetting(QStringLiteral("FILE MENU"), QStringLiteral("List"), QStringLiteral("ON")),
             QStringLiteral("OFF"));
    WriteSetting(QStringLiteral("file menu"), QStringLiteral("HEADING"), QStringLiteral("ON"));
    // The spelling written first stays.
    QCOMPARE(fileBytes(), QByteArray("[File Menu]\nheading=ON\nlist=OFF\n"));
}

void TestSettings::emptyValueIsStored()
{
    // An empty value keeps its key in the file, as "Name=" with nothing behind it.
    WriteSetting(settings::AuthorName, QString());
    QVERIFY(fileBytes().contains("[Authorship]\nName=\n"));
    QCOMPARE(ReadSetting(settings::AuthorName), QString());
}

void TestSettings::valuesKeepBlanksAndLineBreaks()
{
    // Put into the file as it is, this text would not survive: its line break would make " next" a
    // line of its own. Writing has to encode such characters and reading has to undo it, which
    // InitSettings puts to the test below.
    const QString odd = QStringLiteral(" 300 ; a=b [x] \\ \n next");
    WriteSetting(QStringLiteral("Odd"), QStringLiteral("key"), odd);
    WriteSetting(settings::FormsTop, QStringLiteral(" 300"));
    InitSettings();
    QCOMPARE(ReadSetting(QStringLiteral("Odd"), QStringLiteral("key"), QString()), odd);
    QCOMPARE(ReadSetting(settings::FormsTop), QStringLiteral(" 300"));
}

// What the file holds, written back, reads the same: a key the file gave blanks at its ends
// or a leading "#" by escaping them keeps them (found by the fuzzer).
void TestSettings::keysKeepEscapedBlanks()
{
    // The second key shows the rule: the bare blank in front is dropped, each backslash followed
    // by a blank gives a blank that stays, and the key is " x ". The blanks around its value stay
    // without an escape. The escaped tab likewise keeps "[" from opening a section.
    const std::optional<IniData> read = IniData::parse(
        "[A]\n\\\t[=tab\n \\ x\\ = blanks \n\\#k=hash\n");
    QVERIFY(read);
    QCOMPARE(read->value(QStringLiteral("A"), QStringLiteral("\t[")), QStringLiteral("tab"));
    QCOMPARE(read->value(QStringLiteral("A"), QStringLiteral(" x ")), QStringLiteral(" blanks "));
    // This parse reads what serialize wrote, so an escape lost in writing shows up here.
    const std::optional<IniData> again = IniData::parse(read->serialize());
    QVERIFY(again);
    QCOMPARE(again->value(QStringLiteral("A"), QStringLiteral("\t[")), QStringLiteral("tab"));
    QCOMPARE(again->value(QStringLiteral("A"), QStringLiteral(" x ")), QStringLiteral(" blanks "));
    QCOMPARE(again->value(QStringLiteral("A"), QStringLiteral("#k")), QStringLiteral("hash"));
}

void TestSettings::writeReachesFileHoldingAnotherValue()
{
    WriteSetting(settings::Viewer, QStringLiteral("/usr/bin/firefox"));
    // Later counts are compared with this one, so writes made before it do not matter.
    const int writes = SettingsFileWrites();
    // What the file holds already is not written again.
    WriteSetting(settings::Viewer, QStringLiteral("/usr/bin/firefox"));
    QCOMPARE(SettingsFileWrites(), writes);
    // Memory holds the value, but the file no longer does: it is written all the same.
    QVERIFY(QFile::remove(m_path));
    WriteSetting(settings::Viewer, QStringLiteral("/usr/bin/firefox"));
    QCOMPARE(fileBytes(), QByteArray("[File Menu Caption]\nViewer=/usr/bin/firefox\n"));
}

void TestSettings::twoInstancesKeepEachOthersChanges()
{
    SettingsStore first(m_path);
    SettingsStore second(m_path);
    auto set = [](SettingsStore &store, const char *section, const char *key, const char *value) {
        store.setValue(QString::fromLatin1(section), QString::fromLatin1(key),
                       QString::fromLatin1(value), SettingsStore::Persist::Always);
    };
    set(first, "A", "one", "1");
    set(second, "B", "two", "2");
    set(first, "A", "three", "3");
    // The second's memory never saw "one" become 1; its write of 2 is the newer one. Then the
    // first writes 1 again, which its memory holds already: it must still reach the file.
    set(second, "A", "one", "2");
    set(first, "A", "one", "1");
    // A store made now has no memory of the writes above, so it tells what the file holds.
    SettingsStore third(m_path);
    QCOMPARE(third.value(QStringLiteral("a"), QStringLiteral("ONE")), QStringLiteral("1"));
    QCOMPARE(third.value(QStringLiteral("b"), QStringLiteral("two")), QStringLiteral("2"));
    QCOMPARE(third.value(QStringLiteral("a"), QStringLiteral("three")), QStringLiteral("3"));
}

void TestSettings::editsApplyToWhatTheFileHolds()
{
    // Each adds an entry to a list; neither has seen the other's.
    SettingsStore first(m_path);
    SettingsStore second(m_path);
    // Builds an edit that takes the list as it finds it and puts its entry in front. entry is
    // captured by value because the edit outlives the call to prepend; value_or covers the first
    // edit, when the key does not exist yet.
    auto prepend = [](const QString &entry) {
        return [entry](IniData &data) {
            const QString list
                = data.value(QStringLiteral("L"), QStringLiteral("list")).value_or(QString());
            data.setValue(QStringLiteral("L"), QStringLiteral("list"), entry + list);
        };
    };
    first.change(prepend(QStringLiteral("a")));
    second.change(prepend(QStringLiteral("b")));
    // The list goes from "a" to "ba" to "cba". An edit applied to the first store's own memory,
    // which holds just "a", would give "ca" and lose the second's entry.
    first.change(prepend(QStringLiteral("c")));
    QCOMPARE(SettingsStore(m_path).value(QStringLiteral("L"), QStringLiteral("list")),
             QStringLiteral("cba"));
    // After its edit the first store also knows the entry that the second one added.
    QCOMPARE(first.value(QStringLiteral("L"), QStringLiteral("list")), QStringLiteral("cba"));
}

void TestSettings::concurrentWritersLoseNothing()
{
    // Two programs, each writing its own keys into one file as fast as it can.
    constexpr int kKeys = 300;
    QProcess first;
    QProcess second;
    // The helper program must lie in the same folder as this test. It gets the file, a prefix and
    // the number of keys; the checks below expect a0 to a299 and b0 to b299, each with its number
    // as the value.
    const QString writer = QCoreApplication::applicationDirPath()
                           + QStringLiteral("/settingswriter");
    first.start(writer, {m_path, QStringLiteral("a"), QString::number(kKeys)});
    second.start(writer, {m_path, QStringLiteral("b"), QString::number(kKeys)});
    QVERIFY(first.waitForFinished(60000) && second.waitForFinished(60000));
    QCOMPARE(first.exitCode(), 0);
    QCOMPARE(second.exitCode(), 0);
    // 600 keys must be there. A writer that put the file back from its own memory would wipe out
    // keys the other had added meanwhile.
    SettingsStore result(m_path);
    for (int n = 0; n < kKeys; ++n) {
        for (const char *prefix : {"a", "b"}) {
            const QString key = QString::fromLatin1(prefix) + QString::number(n);
            QCOMPARE(result.value(QStringLiteral("Race"), key), QString::number(n));
        }
    }
}

void TestSettings::nothingIsWrittenWithoutTheLock()
{
    SettingsStore store(m_path, 50);
    store.setValue(QStringLiteral("A"), QStringLiteral("one"), QStringLiteral("1"),
                   SettingsStore::Persist::Always);
    {
        // Another quelm is writing.
        QLockFile other(m_path + QStringLiteral(".lock"));
        // The lock keeps the store out although both are in one process. It is given up when
        // "other" is destroyed at the end of the block.
        QVERIFY(other.lock());
        // Qt Test fails a test whose announced message never comes, so this also checks that the
        // warning is given.
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("locked")));
        store.setValue(QStringLiteral("A"), QStringLiteral("two"), QStringLiteral("2"),
                       SettingsStore::Persist::Always);
        QCOMPARE(fileBytes(), QByteArray("[A]\none=1\n"));
        // The value is not lost: it waits in memory, where value() finds it, and hasUnwritten()
        // says that the file lacks it.
        QVERIFY(store.hasUnwritten());
        QCOMPARE(store.value(QStringLiteral("A"), QStringLiteral("two")), QStringLiteral("2"));
    }
    // The next write that gets the lock takes the waiting "two" along, ahead of "three".
    store.setValue(QStringLiteral("A"), QStringLiteral("three"), QStringLiteral("3"),
                   SettingsStore::Persist::Always);
    QCOMPARE(fileBytes(), QByteArray("[A]\none=1\ntwo=2\nthree=3\n"));
    QVERIFY(!store.hasUnwritten());
}

void TestSettings::batchReadsAndWritesOnce()
{
    WriteSetting(settings::FontName, QStringLiteral("Courier"));
    const int writes = SettingsFileWrites();
    {
        SettingsBatch command;
        // Another program's change after the command began is not read in its middle.
        writeFile("[Fonts]\nFont Name=Times\n");
        // Inside a batch InitSettings does not bring in the file's new content: the read below
        // still gives the value from before.
        InitSettings();
        QCOMPARE(ReadSetting(settings::FontName), QStringLiteral("Courier"));
        {
            SettingsBatch inner;
            WriteSetting(settings::FontBold, QStringLiteral("True"));
        }
        WriteSetting(settings::FontItalic, QStringLiteral("True"));
        // Reading this missing key stores its default, 8.5, and that too waits for the end of the
        // batch.
        ReadSetting(settings::FontSize);
        QCOMPARE(SettingsFileWrites(), writes);
    }
    QCOMPARE(SettingsFileWrites(), writes + 1);
    InitSettings();
    // The batch put its own changes on top of what the file held by then, so the other program's
    // Times survives although the batch itself had read Courier.
    QCOMPARE(ReadSetting(settings::FontName), QStringLiteral("Times"));
    QCOMPARE(ReadSetting(settings::FontBold), QStringLiteral("True"));
    QCOMPARE(ReadSetting(settings::FontItalic), QStringLiteral("True"));
    QCOMPARE(ReadSetting(settings::FontSize), QStringLiteral("8.5"));
}

void TestSettings::brokenFileGivesDefaultsAndIsKept_data()
{
    QTest::addColumn<QByteArray>("bytes");
    // The length is passed because of the zero bytes: 4 + 2 + 2 = 8. The literal is split because
    // "E" is a hex digit and would be read as part of \x7f.
    QTest::newRow("binary") << QByteArray("\x7f"
                                          "ELF\0\0\x01\x02",
                                          8);
    // The section and the key are sound and only the value is not UTF-8, yet the whole file counts
    // as broken.
    QTest::newRow("not UTF-8") << QByteArray("[Fonts]\nFont Name=\xff\xfe\n");
}

void TestSettings::brokenFileGivesDefaultsAndIsKept()
{
    QFETCH(QByteArray, bytes);
    writeFile(bytes);
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("using the defaults")));
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("kept as")));
    InitSettings();
    // Unlike the default of a missing key in a readable file, these defaults are not stored by
    // being read.
    QCOMPARE(ReadSetting(settings::FontName), QStringLiteral("Arial"));
    QCOMPARE(ReadSetting(settings::FontSize), QStringLiteral("8.5"));
    QCOMPARE(fileBytes(), bytes); // reading alone leaves the file as it was
    // The user is told once that the settings were reset, and where the old file is.
    const QString told = TakeSettingsProblem();
    QVERIFY2(told.contains(QStringLiteral("default settings"))
                 && told.contains(m_path + QStringLiteral(".broken")),
             qPrintable(told));
    // The first call hands the message over, so a second one finds nothing.
    QCOMPARE(TakeSettingsProblem(), QString());

    // The write puts a valid file at the path, while the copy beside it must still hold the old
    // bytes unchanged.
    WriteSetting(settings::FontBold, QStringLiteral("True"));
    QVERIFY(!QFileInfo::exists(m_path + QStringLiteral(".broken.2"))); // kept once
    QFile kept(m_path + QStringLiteral(".broken"));
    QVERIFY(kept.open(QIODevice::ReadOnly));
    QCOMPARE(kept.readAll(), bytes);
    // Readable by its user alone, whatever the umask.
    struct stat st;
    QCOMPARE(::stat(QFile::encodeName(kept.fileName()).constData(), &st), 0);
    // The mask drops the file type from st_mode and leaves the permission bits.
    QCOMPARE(st.st_mode & 07777, mode_t(0600));
    InitSettings();
    QCOMPARE(ReadSetting(settings::FontBold), QStringLiteral("True"));
    QCOMPARE(ReadSetting(settings::FontName), QStringLiteral("Arial"));
}

void TestSettings::notAFileIsMovedAsideUnopened_data()
{
    QTest::addColumn<QString>("kind");
    QTest::newRow("a named pipe") << "fifo";
    // Reading /dev/zero never comes to an end, so a link to it must not be followed to look at the
    // content.
    QTest::newRow("a link to /dev/zero") << "zero";
}

void TestSettings::notAFileIsMovedAsideUnopened()
{
    QFETCH(QString, kind);
    const QByteArray name = QFile::encodeName(m_path);
    if (kind == QLatin1String("fifo"))
        QCOMPARE(::mkfifo(name.constData(), 0600), 0);
    else
        QCOMPARE(::symlink("/dev/zero", name.constData()), 0);
    // Moved aside without opening it (a pipe would wait for ever).
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("using the defaults")));
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("kept as")));
    InitSettings();
    QCOMPARE(ReadSetting(settings::FontName), QStringLiteral("Arial"));
    QVERIFY(TakeSettingsProblem().contains(m_path + QStringLiteral(".broken")));
    WriteSetting(settings::FontBold, QStringLiteral("True"));
    const QFileInfo kept(m_path + QStringLiteral(".broken"));
    // The pipe and the link must themselves have been moved: isFile is false for a pipe, and
    // isSymLink shows that no copy was made of what the link points to.
    QVERIFY(kind == QLatin1String("fifo") ? !kept.isFile() && kept.exists() : kept.isSymLink());
    // isFile follows links, so isSymLink has to be asked as well: a real file must now stand at
    // the path.
    QVERIFY(QFileInfo(m_path).isFile() && !QFileInfo(m_path).isSymLink());
    InitSettings();
    QCOMPARE(ReadSetting(settings::FontBold), QStringLiteral("True"));
}

void TestSettings::strayLinesAreSkipped()
{
    // Two lines cannot be used: the one before any section, and "Font Size 12", which has no "=".
    // They are the "2 lines" of the warning, and the other lines still count.
    const QByteArray bytes = "stray before any section\n[Fonts]\nFont Name=Courier\nFont Size 12\n"
                             "[RecentFile]\nRecentFile1=/pages/a.htm\n";
    writeFile(bytes);
    // An older copy of another broken file stays where it is.
    QFile older(m_path + QStringLiteral(".broken"));
    QVERIFY(older.open(QIODevice::WriteOnly));
    older.write("older");
    older.close();

    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("2 lines")));
    InitSettings();
    QCOMPARE(ReadSetting(settings::FontName), QStringLiteral("Courier"));
    QCOMPARE(ReadSetting(settings::FontSize), QStringLiteral("8.5"));
    QCOMPARE(ReadSetting(QStringLiteral("RecentFile"), QStringLiteral("RecentFile1"),
                         QStringLiteral("Not Used")),
             QStringLiteral("/pages/a.htm"));
    QCOMPARE(fileBytes(), bytes); // reading alone leaves the file as it was

    // The copy is announced for the write and not for the reading above, since it is the write
    // that drops the stray lines. The name .broken is taken, so the copy becomes .broken.2.
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("kept as .*broken.2")));
    WriteSetting(settings::FontBold, QStringLiteral("True"));
    QFile kept(m_path + QStringLiteral(".broken.2"));
    QVERIFY(kept.open(QIODevice::ReadOnly));
    QCOMPARE(kept.readAll(), bytes);
    QVERIFY(older.open(QIODevice::ReadOnly));
    QCOMPARE(older.readAll(), QByteArray("older"));
    // The new key joins the end of its section and the order stays. Font Size is absent, so the
    // default read above was not stored.
    QCOMPARE(fileBytes(), QByteArray("[Fonts]\nFont Name=Courier\nFont Bold=True\n\n"
                                     "[RecentFile]\nRecentFile1=/pages/a.htm\n"));
}

void TestSettings::typedValues_data()
{
    QTest::addColumn<QString>("stored");
    QTest::addColumn<bool>("flag");
    QTest::addColumn<int>("number"); // as a placement width, default 6800
    QTest::newRow("ON") << "ON" << true << 6800;
    // A flag is on for exactly "ON"; small letters or blanks make it off.
    QTest::newRow("on is off") << "on" << false << 6800;
    QTest::newRow("blanks make it off") << " ON " << false << 6800;
    QTest::newRow("number with sign place") << " 7000" << false << 7000;
    QTest::newRow("negative number") << "-120" << false << -120;
    QTest::newRow("not a number gives the default") << "wide" << false << 6800;
    // The number is above 2147483647, the largest 32-bit int.
    QTest::newRow("too large gives the default") << "99999999999" << false << 6800;
}

void TestSettings::typedValues()
{
    QFETCH(QString, stored);
    QFETCH(bool, flag);
    QFETCH(int, number);
    // The same text goes into a flag and a number, so a row also shows what a reader makes of text
    // not meant for it: "ON" as a width gives the default 6800.
    WriteSetting(settings::MenuHead, stored);
    WriteSetting(settings::FormsWidth, stored);
    QCOMPARE(settings::ReadFlag(settings::MenuHead), flag);
    QCOMPARE(settings::ReadNumber(settings::FormsWidth), number);
}

void TestSettings::editorFontAndPlacement()
{
    WriteSetting(settings::FontName, QStringLiteral("DejaVu Sans Mono"));
    WriteSetting(settings::FontSize, QStringLiteral("11.5"));
    // Here a blank and small letters do no harm, unlike for the flags in typedValues: " true"
    // gives bold, while "Yes" does not give italic.
    WriteSetting(settings::FontBold, QStringLiteral(" true"));
    WriteSetting(settings::FontItalic, QStringLiteral("Yes"));
    QFont font = settings::ReadEditorFont(QFont());
    QCOMPARE(font.family(), QStringLiteral("DejaVu Sans Mono"));
    QCOMPARE(font.pointSizeF(), 11.5);
    QVERIFY(font.bold());
    QVERIFY(!font.italic());
    WriteSetting(settings::FontSize, QStringLiteral("-3"));
    // A size below zero is not used; the default 8.5 comes in its place.
    QCOMPARE(settings::ReadEditorFont(QFont()).pointSizeF(), 8.5);

    // QRect takes left, top, width and height. A number that is not negative is written with a
    // blank in the place of the sign, so 300 becomes " 300" while -120 stays as it is.
    settings::WritePlacement(QRect(-120, 300, 7000, 5000));
    QCOMPARE(ReadSetting(settings::FormsTop), QStringLiteral(" 300"));
    QCOMPARE(ReadSetting(settings::FormsLeft), QStringLiteral("-120"));
    QCOMPARE(settings::ReadPlacement(), QRect(-120, 300, 7000, 5000));
}

// The settings name a program that quelm runs and hold what the user searched for: under a
// umask that lets everyone write, a new folder is 0700, and the file 0600, new or not.
void TestSettings::fileIsPrivateUnderAnyUmask()
{
    const QString fresh = m_dir->filePath(QStringLiteral("config/quelm/quelm.ini"));
    // The first pass creates the folder and the file; the second opens the file up to 0666 and
    // expects the write to bring it back to 0600.
    for (const bool existing : {false, true}) {
        if (existing)
            QCOMPARE(::chmod(QFile::encodeName(fresh).constData(), 0666), 0);
        // The umask belongs to the whole process. It is put back as soon as the store is gone and
        // before the checks, since a failing check leaves the function at once.
        const mode_t old = ::umask(0);
        {
            SettingsStore store(fresh);
            // The text differs in the second pass, because writing a value that the file already
            // holds could leave the file untouched.
            store.setValue(QStringLiteral("Find"), QStringLiteral("Text"),
                           existing ? QStringLiteral("again") : QStringLiteral("secret"),
                           SettingsStore::Persist::Always);
        }
        ::umask(old);
        struct stat st;
        QCOMPARE(::stat(QFile::encodeName(fresh).constData(), &st), 0);
        QCOMPARE(st.st_mode & 07777, mode_t(0600));
        QCOMPARE(::stat(QFile::encodeName(QFileInfo(fresh).absolutePath()).constData(), &st), 0);
        QCOMPARE(st.st_mode & 07777, mode_t(0700));
    }
}

// Makes a QCoreApplication and no GUI one, so the run needs no display;
// concurrentWritersLoseNothing asks it for the program's folder.
QTEST_GUILESS_MAIN(TestSettings)
#include "tst_settings.moc"
