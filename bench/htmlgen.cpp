#include "htmlgen.h"

#include <algorithm>
#include <vector>

namespace {

QByteArray Generate(qsizetype bytes)
{
    static const char *const body[] = {
        "<H2>Section heading# for the page</H2>\r\n",
        "<P>Some running text with <STRONG>strong words</STRONG> and <EM>emphasis</EM>, "
        "a <A HREF=\"http://example.org/page#.htm\">link</A> and more text.</P>\r\n",
        "<UL>\r\n<LI>First item of a list\r\n<LI>Second item of a list\r\n</UL>\r\n",
        "<TABLE BORDER>\r\n<TR><TD>cell</TD><TD ALIGN=RIGHT>42</TD></TR>\r\n</TABLE>\r\n",
        "<IMG SRC=\"file:///home/author/pictures/photo#.gif\" ALT=\"A photo\" ALIGN=LEFT>\r\n",
        "<PRE>  preformatted   text\r\n  with   blanks</PRE>\r\n",
    };
    QByteArray out;
    out.reserve(bytes + 256);
    out += "<!--DOCTYPE HTML Public \"-//W30//DTD W3 HTML 3.0//EN\" -->\r\n<HTML>\r\n<HEAD>\r\n"
           "<TITLE>Benchmark page</TITLE>\r\n</HEAD>\r\n<BODY>\r\n";
    const QByteArray tail = "</BODY>\r\n</HTML>\r\n";
    for (std::size_t i = 0; out.size() + tail.size() < bytes; ++i) {
        QByteArray piece = body[i % std::size(body)];
        out += piece.replace("#", QByteArray());
    }
    out += tail;
    return out;
}

} // namespace

QByteArray GenerateHtml(qsizetype bytes)
{
    return Generate(bytes);
}

QByteArray GenerateMinifiedHtml(qsizetype bytes)
{
    // As varied as a real page that a tool wrote onto one line: prose from thousands of words,
    // numbers, class names, addresses and entities, from a fixed seed.
    quint32 seed = 20261217;
    auto next = [&seed] {
        seed = seed * 1664525u + 1013904223u;
        return seed >> 8;
    };
    auto word = [&next] {
        QByteArray w;
        const int length = 1 + int(next() % 11);
        for (int i = 0; i < length; ++i)
            w += char('a' + next() % 26);
        return w;
    };
    std::vector<QByteArray> words;
    for (int i = 0; i < 6000; ++i)
        words.push_back(word());
    auto pick = [&next, &words]() -> const QByteArray & { return words[next() % words.size()]; };
    static const char *const entities[] = {"&amp;", "&nbsp;", "&lt;", "&gt;", "&quot;",
                                           "&#169;", "&#8212;", "&eacute;", "&#x2019;"};
    static const char *const hosts[] = {".com", ".org", ".net", ".io", ".de", ".co.uk"};
    auto sentence = [&] {
        QByteArray out;
        const int count = 4 + int(next() % 18);
        for (int i = 0; i < count; ++i) {
            const quint32 kind = next() % 40;
            if (kind == 0)
                out += QByteArray::number(next() % 100000) + '.' + QByteArray::number(next() % 100);
            else if (kind == 1)
                out += entities[next() % std::size(entities)];
            else if (kind == 2)
                out += "<A HREF=\"https://" + pick() + hosts[next() % std::size(hosts)] + '/' + pick()
                       + '-' + QByteArray::number(next() % 10000) + "?id=" + QByteArray::number(next())
                       + "\">" + pick() + ' ' + pick() + "</A>";
            else if (kind == 3)
                out += "<STRONG>" + pick() + "</STRONG>";
            else
                out += pick();
            out += ' ';
        }
        out[out.size() - 1] = '.';
        return out;
    };
    QByteArray out;
    out.reserve(bytes + 1024);
    out += "<!DOCTYPE html><HTML><HEAD><TITLE>" + pick() + ' ' + pick()
           + "</TITLE></HEAD><BODY>";
    const QByteArray tail = "</BODY></HTML>";
    while (out.size() + tail.size() < bytes) {
        out += "<DIV CLASS=\"" + pick() + '-' + pick() + ' ' + pick() + '_'
               + QByteArray::number(next() % 1000) + "\" ID=\"" + pick()
               + QByteArray::number(next() % 100000) + "\"><P>";
        const int sentences = 1 + int(next() % 6);
        for (int i = 0; i < sentences; ++i)
            out += sentence() + ' ';
        out += "</P></DIV>";
        if (next() % 9 == 0)
            out += "<IMG SRC=\"/" + pick() + '/' + pick() + QByteArray::number(next() % 1000)
                   + ".png\" ALT=\"" + pick() + "\" WIDTH=" + QByteArray::number(next() % 800) + '>';
    }
    out += tail;
    return out;
}

QByteArray GeneratePictureLine(qsizetype bytes)
{
    const QByteArray head = "<HTML><BODY><P>A picture: <IMG SRC=\"data:image/gif;base64,";
    const QByteArray tail = "\" ALT=\"A photo\"></P></BODY></HTML>";
    QByteArray data(std::max<qsizetype>(0, (bytes - head.size() - tail.size()) / 4 * 3), 0);
    quint32 seed = 12345;
    for (char &c : data) {
        seed = seed * 1103515245u + 12345u;
        c = char(seed >> 16);
    }
    return head + data.toBase64() + tail;
}

QByteArray GenerateRichText(qsizetype bytes)
{
    // Words from a fixed seed, thousands of them, so that paragraphs do not repeat.
    quint32 seed = 12345;
    auto next = [&seed] {
        seed = seed * 1664525u + 1013904223u;
        return seed >> 8;
    };
    std::vector<QByteArray> words;
    for (int i = 0; i < 4000; ++i) {
        QByteArray word;
        const int length = 2 + int(next() % 9);
        for (int j = 0; j < length; ++j)
            word += char('a' + next() % 26);
        words.push_back(word);
    }
    QByteArray out = "{\\rtf1\\ansi\\ansicpg1252\\deff0{\\fonttbl{\\f0\\fswiss Arial;}"
                     "{\\f1\\froman Times New Roman;}}{\\colortbl;\\red200\\green0\\blue0;}\r\n"
                     "{\\*\\generator Benchmark 1.0;}\\viewkind4\\uc1\r\n";
    out.reserve(bytes + 1024);
    static const char *const marks[] = {"{\\b ", "{\\i ", "{\\fs28 ", "{\\cf1 ", "{\\f1 "};
    for (int p = 0; out.size() < bytes; ++p) {
        out += "\\pard\\sa200\\f0\\fs22 ";
        const int count = 40 + int(next() % 60);
        for (int w = 0; w < count; ++w) {
            const QByteArray &word = words[next() % words.size()];
            if (next() % 12 == 0)
                out += marks[next() % std::size(marks)] + word + "} ";
            else
                out += word + ' ';
        }
        out += "\\par\r\n";
    }
    out += '}';
    return out;
}
