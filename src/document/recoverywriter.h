#pragma once

#include "document/recoverycopy.h"

#include <QFile>
#include <QObject>

#include <map>
#include <memory>
#include <vector>

// Writes recovery files on the thread it is moved to, in the order asked: starts them, adds
// changes to them, removes them. It keeps where each file's checks have got to.
class RecoveryWriter : public QObject
{
    Q_OBJECT
public:
    using QObject::QObject;

    // Starts copy.file anew (see WriteRecoveryCopy), then removes replaces when given.
    void start(const RecoveryCopy &copy, const std::vector<QByteArray> &text, qint64 baseBytes,
               const QString &replaces)
    {
        QString error;
        quint64 chain = 0;
        if (WriteRecoveryCopy(copy, text, &error, &chain, baseBytes)) {
            m_chains[copy.file] = chain;
            if (!replaces.isEmpty() && replaces != copy.file)
                QFile::remove(replaces);
            Q_EMIT written(copy.file);
        } else {
            m_chains.erase(copy.file);
            if (copy.onFile)
                Q_EMIT fileRefused(copy.file); // its file is not the text's: a copy is needed
            else
                Q_EMIT failed(copy.file, error);
        }
        Q_EMIT done();
    }

    // A file started from a copy of the text handed over a piece at a time (see
    // RecoveryCopyWriter): begun, its pieces, then finished (and replaces removed) or given up.
    void beginCopy(const RecoveryCopy &copy, qint64 bytes)
    {
        m_chains.erase(copy.file);
        m_copies[copy.file] = std::make_unique<RecoveryCopyWriter>(copy, bytes);
        Q_EMIT done();
    }
    void copyPiece(const QString &file, const QByteArray &piece)
    {
        if (const auto copy = m_copies.find(file); copy != m_copies.end())
            copy->second->add(piece);
        Q_EMIT done();
    }
    void finishCopy(const QString &file, const QString &replaces)
    {
        const auto copy = m_copies.find(file);
        if (copy != m_copies.end()) {
            QString error;
            quint64 chain = 0;
            const bool ok = copy->second->finish(&chain, &error);
            m_copies.erase(copy);
            if (ok) {
                m_chains[file] = chain;
                if (!replaces.isEmpty() && replaces != file)
                    QFile::remove(replaces);
                Q_EMIT written(file);
            } else {
                Q_EMIT failed(file, error);
            }
        }
        Q_EMIT done();
    }
    void abandonCopy(const QString &file)
    {
        m_copies.erase(file);
        Q_EMIT done();
    }

    void append(const QString &file, const std::vector<RecoveryChange> &changes, int caret,
                const QDateTime &changed)
    {
        const auto chain = m_chains.find(file);
        QString error;
        // A file that could not be started takes nothing until it is started again.
        if (chain != m_chains.end()) {
            if (AppendRecoveryChanges(file, &chain->second, changes, caret, changed, &error)) {
                Q_EMIT written(file);
            } else {
                // What was written of them may be cut short: the file starts again.
                m_chains.erase(chain);
                Q_EMIT failed(file, error);
            }
        }
        Q_EMIT done();
    }

    void remove(const QString &file)
    {
        m_chains.erase(file);
        m_copies.erase(file);
        QFile::remove(file);
        Q_EMIT done();
    }

Q_SIGNALS:
    void done();
    // file is on disk as asked, or could not be written and takes nothing more until it is
    // started again.
    void written(const QString &file);
    void failed(const QString &file, const QString &error);
    // A file that was to start from the document's file did not (that file changed, or does
    // not read as the document's text, or the start could not be written): a copy is needed.
    void fileRefused(const QString &file);

private:
    std::map<QString, quint64> m_chains; // what the next change's check goes on from
    std::map<QString, std::unique_ptr<RecoveryCopyWriter>> m_copies; // being written
};
