#pragma once

#include "document/recoverycopy.h"

#include <QFile>
#include <QObject>

#include <vector>

// Writes and removes recovery copies on the thread it is moved to, in the order asked.
class RecoveryWriter : public QObject
{
    Q_OBJECT
public:
    using QObject::QObject;

    void write(const RecoveryCopy &copy, const std::vector<QByteArray> &text,
               const QString &replaces)
    {
        QString error;
        if (WriteRecoveryCopy(copy, text, &error)) {
            if (!replaces.isEmpty())
                QFile::remove(replaces);
        } else {
            Q_EMIT failed(error);
        }
        Q_EMIT done();
    }

    void remove(const QString &file)
    {
        QFile::remove(file);
        Q_EMIT done();
    }

Q_SIGNALS:
    void done();
    void failed(const QString &error);
};
