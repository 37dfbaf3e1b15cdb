#pragma once

#include "tags/livinghtml.h"
#include "typing/markupscan.h"
#include "typing/stylenames.h"

#include <QObject>
#include <QPointer>
#include <QStringList>

#include <functional>

class CompletionList;
class Editor;
class QWidget;

// The help a document's editor gives while markup is typed by hand: "</" closes the element
// left open, a list completes element and attribute names, and the tag whose name the caret is
// in is boxed with its partner. Each can be switched off; what is off does no work.
class TypingHelp : public QObject
{
    Q_OBJECT
public:
    // Helps in editor, for as long as it lives.
    explicit TypingHelp(Editor &editor);
    ~TypingHelp() override;

    // The help of an editor; null when it has none.
    static TypingHelp *of(Editor &editor);

    void setCloseTags(bool on) { m_closeTags = on; }
    void setCompleteNames(bool on);
    void setMatchTags(bool on);
    void setAddEndTags(bool on) { m_addEndTags = on; }
    // Where the page is kept, asked when its linked style sheets are read: empty for an
    // untitled page.
    void setPagePath(std::function<QString()> path) { m_pagePath = std::move(path); }

    // Opens the list of names for the name at the caret, even one not begun; false when the
    // caret is at no name.
    bool complete();
    // Puts the caret in the name of the partner of the tag it is in; false when there is none.
    bool goToPartner();

    // The list of names, while it shows; null when it does not.
    CompletionList *shownList() const;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void watch(QWidget *view);
    void typed(const QString &text);
    void caretMoved();
    void closeTag();
    // After the ">" of a start tag: its end tag after the caret.
    void addEndTag();
    // Follows the name at the caret with the list: opening it only when open.
    void followName(bool open);
    bool openList(const markupscan::NameBeingTyped &name, bool byHand);
    void hideList();
    void take();
    void markPair();
    bool overClosingQuote();
    QString inCaseOf(const QString &name) const;
    QStringList pageWords(const QString &attribute) const;
    QStringList descriptionsOf(const QStringList &names) const;

    Editor &m_editor;
    QPointer<QWidget> m_view;
    QPointer<CompletionList> m_list;
    markupscan::NameBeingTyped m_name;                          // the name the list is for
    livinghtml::PageHtml m_html = livinghtml::PageHtml::Html30; // the page's, as the list opened
    // The words the page (and for class, its style sheets) gives an attribute, as last read,
    // and the text's change count then.
    struct PageWords {
        QString attribute;
        quint64 changeCount = 0;
        QStringList words;
    };
    mutable PageWords m_pageWords;
    std::function<QString()> m_pagePath;
    mutable stylenames::SheetNames m_sheets;
    int m_dismissedAt = -1; // where a name starts whose list Escape closed
    bool m_closeTags = true;
    bool m_addEndTags = false;
    bool m_completeNames = true;
    bool m_matchTags = true;
    bool m_paired = false; // a pair is boxed
    // The name "</" put in: typed again at once, as by one who did not look, its letters are
    // passed over instead of going in twice.
    struct TypedOver {
        int caret = -1; // where the caret stands after it; -1: none
        QString text;
        qsizetype typed = 0;
    } m_typedOver;
};
