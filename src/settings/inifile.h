#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

#include <optional>

// The text form of the settings file: [Section] lines followed by key=value lines, UTF-8.
// Section and key names are found without regard to case; the spelling written first is kept.
class IniData
{
public:
    struct Entry {
        QString key;
        QString value;
    };
    struct Section {
        QString name;
        QList<Entry> entries;
    };

    // Empty when the bytes are not a settings file at all (binary, or not UTF-8). A line that
    // is neither a section, a key=value pair under one, a comment nor blank is skipped and
    // counted in skipped, so that one stray line does not cost the rest.
    static std::optional<IniData> parse(const QByteArray &bytes, int *skipped = nullptr);
    QByteArray serialize() const;

    std::optional<QString> value(const QString &section, const QString &key) const;
    // Returns whether anything changed.
    bool setValue(const QString &section, const QString &key, const QString &value);

    const QList<Section> &sections() const { return m_sections; }

private:
    QList<Section> m_sections;
};
