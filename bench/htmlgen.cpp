/*
 * Builds synthetic pages and rich text of a requested size from fixed seeds, so that a repeated
 * call with the same size gives the same text. The two varied HTML generators each start a new
 * VariedText, which makes its word pool first and then serves every random choice from the same
 * running state. The picture line and the rich text keep small generators of their own. Apart from
 * the picture line, which is calculated to fit, the texts grow by whole blocks until the size is
 * reached, so they may end somewhat above it.
 */
#include "htmlgen.h"

#include <algorithm>
#include <vector>

namespace {

// Text as varied as real pages, from a fixed seed: words drawn from thousands, numbers, class
// names, addresses and entities; the same seed gives the same text.
class VariedText
{
public:
    VariedText()
    {
        // Words have 1 to 11 letters. Repeats are kept, and among the one-letter words they are
        // certain: about 545 of them share 26 letters. Making the pool advances the seed, so
        // changing the count or lengths here changes all the text that follows.
        for (int i = 0; i < 6000; ++i) {
            QByteArray w;
            const int length = 1 + int(next() % 11);
            for (int j = 0; j < length; ++j)
                w += char('a' + next() % 26);
            m_words.push_back(w);
        }
    }

    // A linear congruential step that relies on unsigned wrap-around at 32 bits. The low 8 bits
    // are dropped because in such a generator they repeat after a few steps (the lowest just
    // alternates), which small remainders such as % 8 would show. Results lie between 0 and 2^24 -
    // 1.
    quint32 next()
    {
        m_seed = m_seed * 1664525u + 1013904223u;
        return m_seed >> 8;
    }
    // The reference stays valid as long as the object lives, since the pool is not changed after
    // construction.
    const QByteArray &word() { return m_words[next() % m_words.size()]; }
    QByteArray number() { return QByteArray::number(next() % 100000); }

    // A sentence of words with now and then a number, an entity, a link or strong words; with
    // a width, a line break (CR LF) between words once a line is that long, as typed by hand.
    QByteArray sentence(int width = 0)
    {
        static const char *const entities[] = {"&amp;", "&nbsp;", "&lt;", "&gt;", "&quot;",
                                               "&#169;", "&#8212;", "&eacute;", "&#x2019;"};
        static const char *const hosts[] = {".com", ".org", ".net", ".io", ".de", ".co.uk"};
        QByteArray out;
        qsizetype lineStart = 0;
        // 4 to 21 pieces, so the text is not empty when the last separator is cut off below.
        const int count = 4 + int(next() % 18);
        for (int i = 0; i < count; ++i) {
            // Four of the 40 values give something other than a plain word, so about one piece in
            // ten is special.
            const quint32 kind = next() % 40;
            if (kind == 0)
                out += number() + '.' + QByteArray::number(next() % 100);
            else if (kind == 1)
                out += entities[next() % std::size(entities)];
            else if (kind == 2)
                out += "<A HREF=\"https://" + word() + hosts[next() % std::size(hosts)] + '/'
                       + word() + '-' + QByteArray::number(next() % 10000)
                       + "?id=" + QByteArray::number(next()) + "\">" + word() + ' ' + word()
                       + "</A>";
            else if (kind == 3)
                out += "<STRONG>" + word() + "</STRONG>";
            else
                out += word();
            // Tested after the piece is added, so a line runs past the width by part of its last
            // piece: with width 60, a line at 58 that gains 5 letters breaks at 63. Width 0 turns
            // breaking off.
            if (width > 0 && out.size() - lineStart > width) {
                out += "\r\n";
                lineStart = out.size();
            } else {
                out += ' ';
            }
        }
        // Each piece left a separator behind it, two bytes for CR LF or one for a space; the full
        // stop takes its place.
        out.chop(out.endsWith("\r\n") ? 2 : 1);
        return out + '.';
    }

private:
    quint32 m_seed = 20261217;
    std::vector<QByteArray> m_words;
};

} // namespace

QByteArray GenerateHtml(qsizetype bytes)
{
    // As written by hand: blocks on lines of their own, paragraphs broken at 60 to 100
    // columns, lists, tables, pictures and preformatted text, all of varied words.
    VariedText text;
    QByteArray out;
    // The extra room is for the last block, which may carry the page past the requested size.
    out.reserve(bytes + 4096);
    out += "<!--DOCTYPE HTML Public \"-//W30//DTD W3 HTML 3.0//EN\" -->\r\n<HTML>\r\n<HEAD>\r\n"
           "<TITLE>"
           + text.word() + ' ' + text.word() + "</TITLE>\r\n</HEAD>\r\n<BODY>\r\n";
    const QByteArray tail = "</BODY>\r\n</HTML>\r\n";
    // The tail is counted in, so the finished page is at least the requested size. When head and
    // tail alone reach it, the body stays empty.
    while (out.size() + tail.size() < bytes) {
        switch (text.next() % 8) {
        case 0:
            out += "<H2>" + text.word() + ' ' + text.word() + ' ' + text.word() + "</H2>\r\n";
            break;
        case 1: {
            out += "<UL>\r\n";
            // The number of items, 2 to 6, is drawn once in the initialiser; counting down avoids
            // drawing a new limit at each pass.
            for (int i = 2 + int(text.next() % 5); i > 0; --i)
                out += "<LI>" + text.sentence() + "\r\n";
            out += "</UL>\r\n";
            break;
        }
        case 2: {
            out += "<TABLE BORDER>\r\n";
            for (int i = 1 + int(text.next() % 4); i > 0; --i)
                out += "<TR><TD>" + text.word() + "</TD><TD ALIGN=RIGHT>" + text.number()
                       + "</TD></TR>\r\n";
            out += "</TABLE>\r\n";
            break;
        }
        case 3:
            out += "<IMG SRC=\"pictures/" + text.word() + text.number() + ".gif\" ALT=\""
                   + text.word() + ' ' + text.word() + "\" ALIGN=LEFT>\r\n";
            break;
        case 4:
            out += "<PRE>  " + text.word() + "   " + text.number() + "\r\n  " + text.word()
                   + "   " + text.word() + "</PRE>\r\n";
            break;
        // Takes the values 5, 6 and 7, so paragraphs are three blocks in eight on average.
        default: {
            out += "<P>";
            // One width from 60 to 99 holds for the whole paragraph, and each sentence starts on a
            // new line.
            const int width = 60 + int(text.next() % 40);
            for (int i = 1 + int(text.next() % 4); i > 0; --i)
                out += text.sentence(width) + "\r\n";
            out += "</P>\r\n";
            break;
        }
        }
    }
    out += tail;
    return out;
}

QByteArray GenerateMinifiedHtml(qsizetype bytes)
{
    // As varied as a real page that a tool wrote onto one line.
    VariedText text;
    QByteArray out;
    out.reserve(bytes + 1024);
    out += "<!DOCTYPE html><HTML><HEAD><TITLE>" + text.word() + ' ' + text.word()
           + "</TITLE></HEAD><BODY>";
    const QByteArray tail = "</BODY></HTML>";
    while (out.size() + tail.size() < bytes) {
        out += "<DIV CLASS=\"" + text.word() + '-' + text.word() + ' ' + text.word() + '_'
               + QByteArray::number(text.next() % 1000) + "\" ID=\"" + text.word()
               + text.number() + "\"><P>";
        const int sentences = 1 + int(text.next() % 6);
        // Called without a width, sentence() puts in no CR LF, which keeps the page on one line.
        for (int i = 0; i < sentences; ++i)
            out += text.sentence() + ' ';
        out += "</P></DIV>";
        if (text.next() % 9 == 0)
            out += "<IMG SRC=\"/" + text.word() + '/' + text.word()
                   + QByteArray::number(text.next() % 1000) + ".png\" ALT=\"" + text.word()
                   + "\" WIDTH=" + QByteArray::number(text.next() % 800) + '>';
    }
    out += tail;
    return out;
}

QByteArray GeneratePictureLine(qsizetype bytes)
{
    const QByteArray head = "<HTML><BODY><P>A picture: <IMG SRC=\"data:image/gif;base64,";
    const QByteArray tail = "\" ALT=\"A photo\"></P></BODY></HTML>";
    // Base64 turns 3 bytes into 4 characters. Dividing by 4 first gives a multiple of 3, so no
    // padding is needed: for 1000 bytes, 908 remain beside head and tail, 227 * 3 = 681 raw bytes,
    // which encode to 908 again. Other sizes end up to 3 bytes short, and sizes too small for head
    // and tail give empty data.
    QByteArray data(std::max<qsizetype>(0, (bytes - head.size() - tail.size()) / 4 * 3), 0);
    quint32 seed = 12345;
    for (char &c : data) {
        seed = seed * 1103515245u + 12345u;
        // Takes bits 16 to 23 of the state, since the lower ones repeat sooner.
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
    // Each mark opens a group that the "}" after the word closes, so the formatting ends with that
    // word. \cf1 and \f1 refer to the colour and font tables in the header, and \fs28 is 14
    // points, counted in halves.
    static const char *const marks[] = {"{\\b ", "{\\i ", "{\\fs28 ", "{\\cf1 ", "{\\f1 "};
    // The closing brace is not counted, so the result is at least one byte longer than asked.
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
