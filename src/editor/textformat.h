#pragma once

#include <QColor>
#include <QString>

// How a stretch of a document read from rich-text source looks.
struct TextFormat {
    bool bold = false;
    bool italic = false;
    bool underline = false;
    bool strike = false;
    QString font;      // empty: the editor's
    double points = 0; // 0: the editor's size
    bool coloured = false;
    QRgb colour = 0;

    friend bool operator==(const TextFormat &, const TextFormat &) = default;
};

// A stretch of text in one format, in the editor's characters.
struct FormattedRun {
    int start = 0;
    int length = 0;
    TextFormat format;
};
