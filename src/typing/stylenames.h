#pragma once

#include <QByteArrayView>
#include <QDateTime>
#include <QHash>
#include <QString>
#include <QStringList>

// The class names a page's style sheets give, for the list that completes class="...": those
// its <style> elements write and those of the style sheet files on this computer it links.
// Read only to help: a sheet that cannot be read simply gives none.
namespace stylenames {

// The class names the selectors of a style sheet name (".note" in "p.note > a"), each once, in
// the order they come; nothing of declarations, comments or strings.
QStringList ClassesOf(QStringView sheet);

// What a page's markup (UTF-8) says of its style sheets: the text of its <style> elements, one
// after another, and the href of each <link rel="stylesheet">, in order.
struct PageStyles {
    QString written;
    QStringList linked;
};
PageStyles StylesOf(QByteArrayView page);

// The file a linked sheet's href names, for a page at pagePath: empty for a sheet that is not
// a file beside the page (one on the web, one named from a site's root, or any for an untitled
// page).
QString LocalSheet(const QString &pagePath, const QString &href);

// The class names of style sheet files, each file read once for each time it is written.
class SheetNames
{
public:
    // Larger files are not style sheets anyone writes by hand; they give no names.
    static constexpr qint64 kLargest = 4 << 20;

    QStringList classesOf(const QString &path);

private:
    struct Read {
        QDateTime modified;
        qint64 size = -1;
        QStringList classes;
    };
    QHash<QString, Read> m_read;
};

} // namespace stylenames
