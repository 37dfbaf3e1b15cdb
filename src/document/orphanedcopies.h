#pragma once

#include "document/recoverycopy.h"

#include <memory>
#include <vector>

class QLockFile;

// The copies left by programs that are no longer running: the newest kMostOffered of them,
// oldest change first. Holds the folder's one offering lock while it lives (one open file,
// however many copies), so that a second program starting meanwhile offers none of them.
class OrphanedCopies
{
public:
    static constexpr int kMostOffered = 100;

    OrphanedCopies(const QString &folder, const QString &ownInstance);
    ~OrphanedCopies();
    OrphanedCopies(const OrphanedCopies &) = delete;
    OrphanedCopies &operator=(const OrphanedCopies &) = delete;

    const std::vector<RecoveryCopy> &copies() const { return m_copies; }
    // How many more copies there are than those offered; they are left for a later start.
    int more() const { return m_more; }
    // Removes a copy that is done with (recovered or discarded).
    static void discard(const RecoveryCopy &copy);
    // Moves a damaged copy into the folder's "damaged" folder, where it is kept.
    static void setAside(const RecoveryCopy &copy);

private:
    std::vector<RecoveryCopy> m_copies;
    std::unique_ptr<QLockFile> m_offering;
    int m_more = 0;
};
