#pragma once

#include <QByteArray>

// A plausible hand-written HTML page of about the given size, lines ending in CR LF.
QByteArray GenerateHtml(qsizetype bytes);

// The same page minified: all of it on one line, as pages that tools write are, its headings,
// links and pictures numbered so that few runs of it are alike.
QByteArray GenerateMinifiedHtml(qsizetype bytes);

// A page on one line that is mostly a picture's data: an image in base64, whose runs of text
// hardly ever repeat.
QByteArray GeneratePictureLine(qsizetype bytes);

// A letter in rich-text source of about the given size, as a word processor writes one:
// paragraphs of varied words, some bold, italic or in another size or colour.
QByteArray GenerateRichText(qsizetype bytes);
