#pragma once

#include <QByteArray>

// A plausible hand-written HTML page of about the given size, lines ending in CR LF, as varied
// as a real one: blocks of every kind, paragraphs broken by hand, words drawn from thousands.
QByteArray GenerateHtml(qsizetype bytes);

// A page minified onto one line, as pages that tools write are, and as varied as a real one:
// prose from thousands of words, numbers, class names, addresses, entities.
QByteArray GenerateMinifiedHtml(qsizetype bytes);

// A page on one line that is mostly a picture's data: an image in base64, whose runs of text
// hardly ever repeat.
QByteArray GeneratePictureLine(qsizetype bytes);

// A letter in rich-text source of about the given size, as a word processor writes one:
// paragraphs of varied words, some bold, italic or in another size or colour.
QByteArray GenerateRichText(qsizetype bytes);
