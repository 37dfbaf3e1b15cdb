/*
 * Converts between the text that settings hold and flags, numbers, window placement and fonts.
 * Reads and writes go through ReadSetting() and WriteSetting(), so a plain read can store a
 * default, while Reading::Peek, where offered, does not.
 */
#include "settings/typed.h"

#include "settings/catalogue.h"
#include "settings/settings.h"

namespace settings {

namespace {

bool isTrue(const QString &flag)
{
    return flag.trimmed().compare(QLatin1String("True"), Qt::CaseInsensitive) == 0;
}

} // namespace

bool ReadFlag(const SettingKey &setting, Reading how)
{
    return ReadSetting(setting, how) == QLatin1String(kOn);
}

void WriteFlag(const SettingKey &setting, bool on)
{
    WriteSetting(setting, on ? QLatin1String(kOn) : QLatin1String(kOff));
}

int ReadNumber(const SettingKey &setting)
{
    bool ok = false;
    const int value = ReadSetting(setting).trimmed().toInt(&ok);
    // Text such as "12.5" or "abc" fails as a whole and gives the default; " 300" is trimmed to
    // 300.
    return ok ? value : QString::fromLatin1(setting.def).toInt();
}

QString WithSignPlace(int value)
{
    const qint64 v = value;
    // Widened to 64 bits because the lowest int, -2147483648, has no positive counterpart in 32.
    return (v < 0 ? QStringLiteral("-") : QStringLiteral(" ")) + QString::number(v < 0 ? -v : v);
}

QRect ReadPlacement()
{
    // Read in the order the window applies them: width, height, left, top.
    const int width = ReadNumber(FormsWidth);
    const int height = ReadNumber(FormsHeight);
    const int left = ReadNumber(FormsLeft);
    const int top = ReadNumber(FormsTop);
    return QRect(left, top, width, height);
}

// Outside a SettingsBatch each of these writes is saved and announced on its own.
void WritePlacement(const QRect &twips)
{
    WriteSetting(FormsTop, WithSignPlace(twips.y()));
    WriteSetting(FormsLeft, WithSignPlace(twips.x()));
    WriteSetting(FormsWidth, WithSignPlace(twips.width()));
    WriteSetting(FormsHeight, WithSignPlace(twips.height()));
}

QFont ReadEditorFont(QFont base, Reading how)
{
    base.setFamily(ReadSetting(FontName, how));
    bool ok = false;
    const double size = ReadSetting(FontSize, how).trimmed().toDouble(&ok);
    base.setPointSizeF(ok && size > 0 ? size : QString::fromLatin1(FontSize.def).toDouble());
    base.setItalic(isTrue(ReadSetting(FontItalic, how)));
    base.setBold(isTrue(ReadSetting(FontBold, how)));
    return base;
}

} // namespace settings
