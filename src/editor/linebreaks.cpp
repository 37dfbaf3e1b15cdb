#include "editor/linebreaks.h"

namespace {

template <class Text> Text normalised(Text text)
{
    // One pass in place: replacing moves the rest of the text for every batch of matches,
    // which is quadratic on a large file.
    using Char = typename Text::value_type;
    const Char cr = Char('\r');
    const Char lf = Char('\n');
    const qsizetype first = text.indexOf(cr);
    if (first < 0)
        return text;
    Char *data = text.data();
    const qsizetype size = text.size();
    qsizetype out = first;
    for (qsizetype in = first; in < size; ++in) {
        if (data[in] == cr) {
            data[out++] = lf;
            if (in + 1 < size && data[in + 1] == lf)
                ++in;
        } else {
            data[out++] = data[in];
        }
    }
    text.truncate(out);
    return text;
}

} // namespace

QByteArray NormaliseLineBreaks(QByteArray text)
{
    return normalised(std::move(text));
}

QString NormaliseLineBreaks(QString text)
{
    return normalised(std::move(text));
}
