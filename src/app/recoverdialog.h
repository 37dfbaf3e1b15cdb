#pragma once

#include "document/orphanedcopies.h"
#include "document/recovery.h"

#include <QDialog>

#include <memory>

class DocumentWindows;
class QTreeWidget;

// "Recover Documents": the copies a program that ended without closing its documents left
// behind, each with its document's name (or "Untitled"), the time of its last change and its
// size. Recover opens each as a changed document of its own file; Discard removes them; Later
// keeps them for the next start. A damaged copy is listed, kept aside and never opened.
class RecoverDialog : public QDialog
{
    Q_OBJECT
public:
    RecoverDialog(DocumentWindows &windows, RecoveryKeeper &keeper,
                  std::unique_ptr<OrphanedCopies> copies, QWidget *parent);
    ~RecoverDialog() override;

private:
    void recover();
    void discard();

    DocumentWindows &m_windows;
    RecoveryKeeper &m_keeper;
    std::unique_ptr<OrphanedCopies> m_copies;
    QTreeWidget *m_list;
};

// Offers the copies left by programs that are gone, if there are any: the dialog, shown over
// parent without waiting for it; null when there is nothing to offer.
RecoverDialog *OfferRecovery(DocumentWindows &windows, RecoveryKeeper &keeper, QWidget *parent);
