/*
 * Carries out the Edit menu's text commands by reading the editor's selection, the system
 * clipboard and the stored settings. Each command that changes text builds its string first and
 * hands it to ReplaceSelection, an empty string meaning removal. The time and date path goes from
 * a stored format name through RenderMoment to a localised string. Nothing is kept between calls.
 */
#include "app/editcommands.h"

#include "editor/editor.h"
#include "editor/mimetext.h"
#include "settings/catalogue.h"
#include "settings/settings.h"
#include "tags/insertion.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>

void CutSelection(Editor &editor)
{
    if (editor.selectionLength() == 0)
        return;
    // The text must reach the clipboard before it is removed, since the selection is gone
    // afterwards.
    QGuiApplication::clipboard()->setText(editor.selectedText());
    ReplaceSelection(editor, QString());
}

void CopySelection(Editor &editor)
{
    if (editor.selectionLength() > 0)
        QGuiApplication::clipboard()->setText(editor.selectedText());
}

void PasteClipboard(Editor &editor)
{
    const QString text = PastableText(QGuiApplication::clipboard()->mimeData());
    // A clipboard without usable text leaves the selection standing instead of replacing it with
    // nothing.
    if (!text.isEmpty())
        ReplaceSelection(editor, text);
}

void DeleteSelection(Editor &editor)
{
    if (editor.selectionLength() > 0)
        ReplaceSelection(editor, QString());
}

void SelectAllText(Editor &editor)
{
    editor.select(0, editor.length());
}

namespace {

// The locale's time format with seconds, whether or not its own format shows them.
QString timeWithSeconds(const QLocale &locale)
{
    // "h:mm AP" has "mm" at 2, so ":ss" goes in at 4 and gives "h:mm:ss AP". A format with an "s"
    // already, or without "mm", comes back unchanged.
    QString format = locale.timeFormat(QLocale::ShortFormat);
    if (!format.contains(QLatin1Char('s'))) {
        const qsizetype minutes = format.indexOf(QLatin1String("mm"));
        if (minutes >= 0)
            format.insert(minutes + 2, QLatin1String(":ss"));
    }
    return format;
}

} // namespace

QString RenderMoment(const QString &formatName, const QDateTime &moment, const QLocale &locale)
{
    const QDate date = moment.date();
    const QTime time = moment.time();
    if (formatName == QLatin1String("Long Date"))
        return locale.toString(date, QLocale::LongFormat);
    // The day is padded to two digits, so the 5th gives "05"; the month's short name is in the
    // locale's language.
    if (formatName == QLatin1String("Medium Date")) {
        return QString::number(date.day()).rightJustified(2, QLatin1Char('0')) + QLatin1Char('-')
               + locale.monthName(date.month(), QLocale::ShortFormat) + QLatin1Char('-')
               + locale.toString(date, QStringLiteral("yy"));
    }
    if (formatName == QLatin1String("Short Date"))
        return locale.toString(date, QLocale::ShortFormat);
    if (formatName == QLatin1String("Long Time"))
        return locale.toString(time, timeWithSeconds(locale));
    // With AP in the format "hh" counts to 12, while "HH" below counts to 23 in any locale.
    if (formatName == QLatin1String("Medium Time"))
        return locale.toString(time, QStringLiteral("hh:mm AP"));
    if (formatName == QLatin1String("Short Time"))
        return locale.toString(time, QStringLiteral("HH:mm"));
    return locale.toString(date, QLocale::ShortFormat) + QLatin1Char(' ')
           + locale.toString(time, timeWithSeconds(locale));
}

void InsertTimeDate(Editor &editor, const QDateTime &moment, const QLocale &locale)
{
    // Both halves come from the same moment, so they cannot fall on two sides of midnight. "Medium
    // Date" with "Short Time" gives "11-Feb-96  17:30".
    const QString date = RenderMoment(ReadSetting(settings::DateFormat), moment, locale);
    const QString time = RenderMoment(ReadSetting(settings::TimeFormat), moment, locale);
    ReplaceSelection(editor, date + QLatin1String("  ") + time);
}

void InsertAuthorship(Editor &editor)
{
    const QString name = ReadSetting(settings::AuthorName);
    const QString company = ReadSetting(settings::AuthorCompany);
    ReplaceSelection(editor, QLatin1String("<!--") + name + QLatin1String("  ") + company
                                 + QLatin1String(" -->"));
}
