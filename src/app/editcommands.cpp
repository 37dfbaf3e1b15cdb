/*
 * Carries out editing commands on the editor it is handed and keeps no state of its own. Those
 * that write over the selection share ReplaceSelection; the date and authorship commands first put
 * their text together from the settings. ToggleComment instead works out a range of its own in
 * characters and changes both its ends in one call, in UTF-8 bytes.
 */
#include "app/editcommands.h"

#include <limits>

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
    // A clipboard that yields no text must not count as an empty paste, which would delete the
    // selection.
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
    // The seconds go right behind the minutes, so what follows stays in place: "h:mm AP" becomes
    // "h:mm:ss AP". A format that has seconds already, or has no "mm", comes back unchanged.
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
    // The day is padded to two digits and the month's short name comes from the locale: 5 February
    // 1996 gives 05-Feb-96 in English.
    if (formatName == QLatin1String("Medium Date")) {
        return QString::number(date.day()).rightJustified(2, QLatin1Char('0')) + QLatin1Char('-')
               + locale.monthName(date.month(), QLocale::ShortFormat) + QLatin1Char('-')
               + locale.toString(date, QStringLiteral("yy"));
    }
    if (formatName == QLatin1String("Short Date"))
        return locale.toString(date, QLocale::ShortFormat);
    if (formatName == QLatin1String("Long Time"))
        return locale.toString(time, timeWithSeconds(locale));
    if (formatName == QLatin1String("Medium Time"))
        return locale.toString(time, QStringLiteral("hh:mm AP"));
    if (formatName == QLatin1String("Short Time"))
        return locale.toString(time, QStringLiteral("HH:mm"));
    return locale.toString(date, QLocale::ShortFormat) + QLatin1Char(' ')
           + locale.toString(time, timeWithSeconds(locale));
}

void InsertTimeDate(Editor &editor, const QDateTime &moment, const QLocale &locale)
{
    // Each half is rendered by itself, so an empty or unknown format name puts a date and a time
    // into that half alone.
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

void ToggleComment(Editor &editor)
{
    const int selectionStart = editor.selectionStart();
    const int selectionEnd = selectionStart + editor.selectionLength();
    auto [firstLine, firstColumn] = editor.lineAndColumn(selectionStart);
    auto [lastLine, lastColumn] = editor.lineAndColumn(selectionEnd);
    // A selection that ends at a line's start leaves that line out.
    if (lastLine > firstLine && lastColumn == 1)
        lastLine -= 1;
    int start = editor.positionOf(firstLine, 1);
    int end = editor.positionOf(lastLine, std::numeric_limits<int>::max());
    const QString lines = editor.textAt(start, end - start);
    // Selecting all of a line's text counts as selecting the line, whether or not its outer blanks
    // are included. Only a smaller part of one line keeps its exact bounds.
    const bool withinALine = editor.selectionLength() > 0 && firstLine == lastLine
                             && editor.textAt(selectionStart, editor.selectionLength()).trimmed()
                                    != lines.trimmed();
    if (withinALine) {
        start = selectionStart;
        end = selectionEnd;
    } else {
        // From the first non-blank to the end, blanks at the end left out.
        qsizetype from = 0;
        while (from < lines.size() && (lines.at(from) == u' ' || lines.at(from) == u'\t'))
            ++from;
        qsizetype to = lines.size();
        while (to > from && lines.at(to - 1).isSpace())
            --to;
        // Both offsets count from the line's start, so end has to be worked out before start
        // moves.
        end = start + int(to);
        start += int(from);
    }
    const QString covered = editor.textAt(start, end - start);
    // Setting the caret drops a selection of blanks, so these are kept and the comment goes in
    // behind them. Five characters on is the place between its two inner blanks.
    if (covered.isEmpty()) {
        editor.setCaret(start);
        editor.replaceSelection(QStringLiteral("<!--  -->"));
        editor.setCaret(start + 5);
        return;
    }
    // replaceRanges counts in bytes, and a letter such as é takes two in UTF-8, so character
    // positions cannot be passed on.
    const qint64 startByte = editor.utf8Position(start);
    const qint64 endByte = editor.utf8Position(end);
    std::vector<Editor::Replacement> replacements;
    // The marks take 4 and 3 characters; below 7 they could share hyphens and both tests would
    // still pass.
    if (covered.startsWith(QLatin1String("<!--")) && covered.endsWith(QLatin1String("-->"))
        && covered.size() >= 7) {
        // Taken away, with a blank on either side inside it.
        const qint64 open = covered.startsWith(QLatin1String("<!-- ")) ? 5 : 4;
        const qint64 close = covered.endsWith(QLatin1String(" -->")) && covered.size() >= 8 ? 4 : 3;
        replacements.push_back({startByte, open, {}});
        replacements.push_back({endByte - close, close, {}});
    } else {
        replacements.push_back({startByte, 0, QByteArrayLiteral("<!-- ")});
        replacements.push_back({endByte, 0, QByteArrayLiteral(" -->")});
    }
    // Both places count in the text as it was before the change. In two separate calls, the first
    // would shift the place of the second.
    editor.replaceRanges(replacements);
}
