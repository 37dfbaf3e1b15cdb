#pragma once

#include <QListWidget>

// The list of names the typing help offers at the caret: a small window of its own beside the
// text that never takes the keyboard (the text keeps it, and the typing help moves the list's
// choice). A screen reader reads its entries and hears each one chosen.
class CompletionList : public QListWidget
{
    Q_OBJECT
public:
    explicit CompletionList(QWidget *owner);

    // Shows names under the caret's box (in global coordinates), the first one chosen, or
    // above it where there is no room below; each with its description beside it, when
    // descriptions has one for it (in the same order).
    void showAt(const QRect &caret, const QStringList &names, const QStringList &descriptions = {});
    // Fills the list anew, keeping the choice where it can.
    void setNames(const QStringList &names, const QStringList &descriptions = {});
    // The description shown beside an entry, empty for none.
    static QString descriptionOf(const QListWidgetItem *item);
    // Moves the choice by rows, stopping at either end.
    void step(int rows);
    // How many rows show at once.
    int pageRows() const;
    QString chosen() const;

Q_SIGNALS:
    // An entry was clicked: it is to be taken.
    void clicked();

private:
    void fit(); // as high as its entries, ten at most, and as wide as the widest
    void tellChoice();

    bool m_above = false; // shown above the caret
    int m_widest = 0;     // the widest entry, as last measured
};
