#include "htmlgen.h"

#include <algorithm>
#include <vector>

namespace {

QByteArray Generate(qsizetype bytes, bool numbered)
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
    for (int i = 0; out.size() + tail.size() < bytes; ++i) {
        QByteArray piece = body[i % std::size(body)];
        out += piece.replace("#", numbered ? QByteArray::number(i) : QByteArray());
    }
    out += tail;
    return out;
}

} // namespace

QByteArray GenerateHtml(qsizetype bytes)
{
    return Generate(bytes, false);
}

QByteArray GenerateMinifiedHtml(qsizetype bytes)
{
    QByteArray out = Generate(bytes, true);
    out.replace("\r\n", "");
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
