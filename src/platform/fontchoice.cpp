/*
 * Carries a font into a font dialog and back: WithFaceStyle names the face to start on, and
 * FontChosen compares the answer with what was shown at the start, copying just the differences
 * onto the stored font.
 */
#include "platform/fontchoice.h"

#include <QFontDatabase>
#include <QStringList>

#include <cstdlib>
#include <limits>

QFont WithFaceStyle(QFont font)
{
    const QString family = font.family();
    const int wanted = font.bold() ? QFont::Bold : QFont::Normal;
    QString best;
    int bestDistance = std::numeric_limits<int>::max();
    const QStringList styles = QFontDatabase::styles(family);
    for (const QString &style : styles) {
        if (QFontDatabase::italic(family, style) != font.italic()
            || QFontDatabase::bold(family, style) != font.bold())
            continue;
        // For a bold font, a face of weight 600 is 100 away and one of 700 is 0 away, so the
        // latter wins.
        const int distance = std::abs(QFontDatabase::weight(family, style) - wanted);
        // Among faces of one weight, the plainest name ("Book" before "Condensed Book").
        if (distance < bestDistance || (distance == bestDistance && style.size() < best.size())) {
            best = style;
            bestDistance = distance;
        }
    }
    if (!best.isEmpty())
        font.setStyleName(best);
    return font;
}

QFont FontChosen(const QFont &stored, const QFont &shownAtStart, const QFont &chosen)
{
    QFont font = stored;
    // A style name takes precedence over weight and slant in font matching, so one left here could
    // override the bold and italic set below.
    font.setStyleName(QString());
    if (chosen.family() != shownAtStart.family())
        font.setFamily(chosen.family());
    if (chosen.pointSizeF() != shownAtStart.pointSizeF())
        font.setPointSizeF(chosen.pointSizeF());
    // A stored weight of 600 already counts as bold, and setBold(true) would make it 700, so the
    // weight is touched only on a change.
    if (chosen.bold() != shownAtStart.bold() || chosen.italic() != shownAtStart.italic()) {
        font.setBold(chosen.bold());
        font.setItalic(chosen.italic());
    }
    return font;
}
