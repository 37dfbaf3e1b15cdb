#include "typing/typinghelp.h"

#include "editor/editor.h"
#include "tags/livinghtml.h"
#include "tags/vocabulary.h"
#include "typing/completionlist.h"

#include <QKeyEvent>
#include <QStringList>
#include <QWidget>

#include <functional>

using markupscan::NameBeingTyped;

namespace {

bool HasLower(const QString &text)
{
    return std::any_of(text.begin(), text.end(), [](QChar c) { return c.isLower(); });
}

bool HasUpper(const QString &text)
{
    return std::any_of(text.begin(), text.end(), [](QChar c) { return c.isUpper(); });
}

bool IsModifierKey(const QKeyEvent *event)
{
    switch (event->key()) {
    case Qt::Key_Shift:
    case Qt::Key_Control:
    case Qt::Key_Alt:
    case Qt::Key_AltGr:
    case Qt::Key_Meta:
    case Qt::Key_CapsLock:
        return true;
    default:
        return false;
    }
}

// The keys the list takes while it shows; every other key is the text's.
bool IsListKey(const QKeyEvent *event)
{
    // Keypad Enter carries KeypadModifier and still counts; with Shift, Ctrl or Alt held, the key
    // goes to the text.
    if (event->modifiers() & ~Qt::KeypadModifier)
        return false;
    switch (event->key()) {
    case Qt::Key_Up:
    case Qt::Key_Down:
    case Qt::Key_PageUp:
    case Qt::Key_PageDown:
    case Qt::Key_Tab:
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Escape:
        return true;
    default:
        return false;
    }
}

// How much of a page's start is read for its DOCTYPE, in characters.
constexpr int kDoctypeReach = 4096;

// The names the list offers for a name being typed, from the HTML the page is written in: the
// tag menus' HTML 3.0, today's HTML, or today's with what HTML 4.01 had besides.
// pageWords: the words the page gives an attribute (its ids, its classes).
QStringList NamesFor(const NameBeingTyped &name, livinghtml::PageHtml html,
                     const std::function<QStringList(const QString &)> &pageWords)
{
    if (name.kind == NameBeingTyped::Kind::Reference)
        return livinghtml::CharacterReferencesStartingWith(name.prefix);
    if (name.kind == NameBeingTyped::Kind::Value) {
        // The values of today's HTML, on a page written in it; the page's own ids after
        // href="# and for=", its class names after class=".
        if (html == livinghtml::PageHtml::Html30)
            return {};
        const QString attribute = name.attribute.toLower();
        QStringList offered;
        if (attribute == QLatin1String("href") && name.prefix.startsWith(QLatin1Char('#'))) {
            for (const QString &id : pageWords(QStringLiteral("id")))
                offered << QLatin1Char('#') + id;
        } else if (attribute == QLatin1String("for")) {
            offered = pageWords(QStringLiteral("id"));
        } else if (attribute == QLatin1String("class")) {
            offered = pageWords(QStringLiteral("class"));
        } else {
            offered = livinghtml::ValuesOf(name.element, name.attribute);
        }
        QStringList values;
        for (const QString &value : std::as_const(offered)) {
            if (value.startsWith(name.prefix, Qt::CaseInsensitive) && value != name.prefix)
                values << value;
        }
        return values;
    }
    const bool element = name.kind == NameBeingTyped::Kind::Element;
    // Attributes the tag has already are not offered again.
    const auto notPresent = [&name](QStringList names) {
        names.removeIf(
            [&name](const QString &each) { return name.present.contains(each.toLower()); });
        return names;
    };
    if (!element) {
        NameBeingTyped withoutPresent = name;
        withoutPresent.present.clear();
        if (!name.present.isEmpty())
            return notPresent(NamesFor(withoutPresent, html, pageWords));
    }
    const auto old = [&] {
        return element ? vocabulary::ElementsStartingWith(name.prefix)
                       : vocabulary::AttributesStartingWith(name.element, name.prefix);
    };
    if (html == livinghtml::PageHtml::Html30)
        return old();
    QStringList names = element ? livinghtml::ElementsStartingWith(name.prefix)
                                : livinghtml::AttributesStartingWith(name.element, name.prefix);
    if (html == livinghtml::PageHtml::Html401) {
        for (const QString &each : old()) {
            if (!names.contains(each, Qt::CaseInsensitive))
                names << each.toLower();
        }
        if (element)
            names.sort();
    }
    return names;
}

} // namespace

TypingHelp::TypingHelp(Editor &editor)
    : QObject(&editor)
    , m_editor(editor)
{
    setObjectName(QStringLiteral("typingHelp"));
    connect(&editor, &Editor::typed, this, &TypingHelp::typed);
    connect(&editor, &Editor::caretMoved, this, &TypingHelp::caretMoved);
    connect(&editor, &Editor::widgetReplaced, this, [this] {
        hideList();
        watch(m_editor.widget());
    });
    watch(editor.widget());
}

TypingHelp::~TypingHelp()
{
    // The list is made as a child of the view, not of this object, so it would outlive the helper
    // if it were not deleted here.
    delete m_list.data();
}

TypingHelp *TypingHelp::of(Editor &editor)
{
    // Works because the constructor makes the editor the parent; null when the editor has no
    // helper.
    return editor.findChild<TypingHelp *>(QString(), Qt::FindDirectChildrenOnly);
}

void TypingHelp::watch(QWidget *view)
{
    // The old view loses the filter first, so that only the current one feeds keys to the list.
    // With a null view, openList refuses to open.
    if (m_view)
        m_view->removeEventFilter(this);
    m_view = view;
    if (view)
        view->installEventFilter(this);
}

void TypingHelp::setCompleteNames(bool on)
{
    m_completeNames = on;
    if (!on)
        hideList();
}

void TypingHelp::setMatchTags(bool on)
{
    m_matchTags = on;
    if (!on && m_paired) {
        m_editor.markTagPair({});
        m_paired = false;
    }
}

CompletionList *TypingHelp::shownList() const
{
    return m_list && m_list->isVisible() ? m_list.data() : nullptr;
}

void TypingHelp::typed(const QString &text)
{
    if (m_closeTags && text == QLatin1String("/"))
        closeTag();
    if (m_addEndTags && text == QLatin1String(">"))
        addEndTag();
    if (m_completeNames)
        followName(true);
}

void TypingHelp::caretMoved()
{
    if (m_typedOver.caret >= 0 && m_editor.selectionStart() != m_typedOver.caret)
        m_typedOver = {};
    if (shownList()) {
        followName(false);
    } else if (m_dismissedAt >= 0) {
        // Escape holds for the name it was pressed in, until the caret leaves it.
        const std::optional<NameBeingTyped> name = markupscan::NameBefore(
            m_editor, m_editor.selectionStart());
        if (!name || name->start != m_dismissedAt)
            m_dismissedAt = -1;
    }
    if (m_matchTags || m_paired)
        markPair();
}

void TypingHelp::closeTag()
{
    if (m_editor.selectionLength() != 0)
        return;
    const int caret = m_editor.selectionStart();
    if (caret < 2 || m_editor.textAt(caret - 2, 2) != QLatin1String("</"))
        return;
    // Asked from before the "</", since a position inside a tag gets no answer. In "<B>bold</" the
    // caret is at 9, the question is put at 7, and "B>" is written.
    const QString element = markupscan::OpenElementBefore(m_editor, caret - 2);
    if (element.isEmpty())
        return;
    m_editor.replaceSelection(element + QLatin1Char('>'));
    // Recorded after the edit, when the caret is where the typed-over keys will be expected.
    // Typing "b" and ">" out of habit then adds nothing.
    m_typedOver = {m_editor.selectionStart(), element + QLatin1Char('>'), 0};
}

void TypingHelp::addEndTag()
{
    if (m_editor.selectionLength() != 0)
        return;
    const int caret = m_editor.selectionStart();
    constexpr int kAround = 1024;
    const int from = std::max(0, caret - kAround);
    const QString before = m_editor.textAt(from, caret - from);
    const qsizetype lt = before.lastIndexOf(QLatin1Char('<'));
    if (lt < 0 || before.endsWith(QLatin1String("/>"))
        || markupscan::InQuotedValue(m_editor, caret - 1))
        return;
    const std::optional<markupscan::Tag> tag = markupscan::TagWithNameAt(m_editor,
                                                                         from + int(lt) + 1);
    // The start tag this ">" ended, of an element that has an end tag.
    if (!tag || tag->end || tag->start + tag->length != caret || livinghtml::IsVoid(tag->name)
        || (vocabulary::NeedsNoEndTag(tag->name) && !livinghtml::HasOptionalEndTag(tag->name)))
        return;
    m_editor.replaceSelection(QStringLiteral("</%1>").arg(tag->name));
    m_editor.setCaret(caret);
}

void TypingHelp::followName(bool open)
{
    if (m_editor.selectionLength() != 0) {
        hideList();
        return;
    }
    const std::optional<NameBeingTyped> name = markupscan::NameBefore(m_editor,
                                                                      m_editor.selectionStart());
    if (shownList()) {
        if (name && name->start == m_name.start && name->kind == m_name.kind) {
            m_name = *name;
            const QStringList names = NamesFor(
                *name, m_html, [this](const QString &attribute) { return pageWords(attribute); });
            if (names.isEmpty()) {
                hideList();
            } else {
                QStringList shown;
                for (const QString &each : names)
                    shown << inCaseOf(each);
                m_list->setNames(shown, descriptionsOf(names));
            }
            return;
        }
        hideList();
    }
    if (!open || !name || name->start == m_dismissedAt)
        return;
    // "<" alone opens nothing: a letter after it does.
    if (name->kind == NameBeingTyped::Kind::Element && name->prefix.isEmpty())
        return;
    // A value's list opens at its quote or as a word of it begins, not halfway through.
    if (name->kind == NameBeingTyped::Kind::Value && name->prefix.size() > 1)
        return;
    openList(*name, false);
}

bool TypingHelp::openList(const NameBeingTyped &name, bool byHand)
{
    Q_UNUSED(byHand);
    const livinghtml::PageHtml html = livinghtml::PageHtmlOf(m_editor.textAt(0, kDoctypeReach));
    const QStringList names = NamesFor(
        name, html, [this](const QString &attribute) { return pageWords(attribute); });
    if (names.isEmpty() || !m_view)
        return false;
    m_html = html;
    m_name = name;
    QStringList shown;
    for (const QString &each : names)
        shown << inCaseOf(each);
    if (!m_list) {
        m_list = new CompletionList(m_view);
        connect(m_list, &CompletionList::clicked, this, &TypingHelp::take);
    }
    const QRect caret = m_view->inputMethodQuery(Qt::ImCursorRectangle).toRect();
    m_list->showAt(QRect(m_view->mapToGlobal(caret.topLeft()), caret.size()), shown,
                   descriptionsOf(names));
    return true;
}

void TypingHelp::hideList()
{
    if (m_list && m_list->isVisible())
        m_list->hide();
}

void TypingHelp::take()
{
    if (!shownList())
        return;
    QString text = m_list->chosen();
    hideList();
    if (text.isEmpty() || m_editor.selectionLength() != 0)
        return;
    const int caret = m_editor.selectionStart();
    const bool valued = m_name.kind == NameBeingTyped::Kind::Attribute
                        && !(m_html == livinghtml::PageHtml::Html30
                                 ? vocabulary::TakesNoValue(text)
                                 : livinghtml::IsBooleanAttribute(text));
    if (valued)
        text += QStringLiteral("=\"\"");
    if (m_name.kind == NameBeingTyped::Kind::Reference)
        text += QLatin1Char(';');
    // One step to undo: the name typed so far gives way to the whole one.
    m_editor.select(m_name.start, caret - m_name.start);
    m_editor.replaceSelection(text);
    if (valued) {
        m_editor.setCaret(m_editor.selectionStart() - 1);
        // Between the quotes, the values the attribute takes.
        if (const std::optional<NameBeingTyped> value = markupscan::NameBefore(
                m_editor, m_editor.selectionStart()))
            openList(*value, false);
    }
}

bool TypingHelp::complete()
{
    if (!m_completeNames || m_editor.selectionLength() != 0)
        return false;
    const std::optional<NameBeingTyped> name = markupscan::NameBefore(m_editor,
                                                                      m_editor.selectionStart());
    // Asking by hand overrides an earlier Escape. It also opens the full list after a lone "<",
    // which typing does not.
    m_dismissedAt = -1;
    return name && openList(*name, true);
}

bool TypingHelp::goToPartner()
{
    if (m_editor.selectionLength() != 0)
        return false;
    const std::optional<markupscan::Tag> tag = markupscan::TagWithNameAt(m_editor,
                                                                         m_editor.selectionStart());
    if (!tag)
        return false;
    const std::optional<markupscan::Tag> partner = markupscan::PartnerOf(m_editor, *tag);
    if (!partner)
        return false;
    // The start of a name counts as being in it for TagWithNameAt, so a second call can jump back.
    m_editor.setCaret(partner->nameStart);
    return true;
}

void TypingHelp::markPair()
{
    std::optional<markupscan::Tag> tag;
    std::optional<markupscan::Tag> partner;
    if (m_matchTags && m_editor.selectionLength() == 0) {
        tag = markupscan::TagWithNameAt(m_editor, m_editor.selectionStart());
        if (tag)
            partner = markupscan::PartnerOf(m_editor, *tag);
    }
    // m_paired remembers that marks are showing, so they are cleared once and not at every caret
    // move outside a tag name.
    if (partner) {
        m_editor.markTagPair({{tag->start, tag->length}, {partner->start, partner->length}});
        m_paired = true;
    } else if (m_paired) {
        m_editor.markTagPair({});
        m_paired = false;
    }
}

bool TypingHelp::overClosingQuote()
{
    // A quote typed at the closing quote of a value in a tag steps over it, as completing an
    // attribute wrote both quotes.
    if (m_editor.selectionLength() != 0)
        return false;
    // The value must be open before the caret: between the quotes of ALIGN="" a quote steps over
    // the second one, but in front of the first it is typed as usual.
    const int caret = m_editor.selectionStart();
    if (m_editor.textAt(caret, 1) != QLatin1String("\"")
        || !markupscan::InQuotedValue(m_editor, caret))
        return false;
    m_editor.setCaret(caret + 1);
    return true;
}

QStringList TypingHelp::descriptionsOf(const QStringList &names) const
{
    // What each element of today's HTML is for, on a page written in it.
    QStringList descriptions;
    if (m_name.kind != NameBeingTyped::Kind::Element || m_html == livinghtml::PageHtml::Html30)
        return descriptions;
    for (const QString &name : names)
        descriptions << livinghtml::ElementDescription(name);
    return descriptions;
}

QStringList TypingHelp::pageWords(const QString &attribute) const
{
    // Read when the list opens and again when the text is another; while the list shows, the
    // words it opened with serve each key typed into the value. Class names also come from the
    // page's style sheets: those it writes and the files it links, each file read again only
    // when it has been written since.
    if (m_pageWords.attribute == attribute
        && (m_pageWords.changeCount == m_editor.changeCount() || shownList()))
        return m_pageWords.words;
    m_pageWords = {attribute, m_editor.changeCount(),
                   markupscan::WordsOfAttribute(m_editor, attribute)};
    if (attribute != QLatin1String("class"))
        return m_pageWords.words;
    QStringList &words = m_pageWords.words;
    const stylenames::PageStyles styles = stylenames::StylesOf(
        m_editor.utf8At(0, markupscan::kPageReach));
    words << stylenames::ClassesOf(styles.written);
    const QString page = m_pagePath ? m_pagePath() : QString();
    for (const QString &href : styles.linked) {
        const QString sheet = stylenames::LocalSheet(page, href);
        if (!sheet.isEmpty())
            words << m_sheets.classesOf(sheet);
    }
    words.removeDuplicates();
    words.sort();
    return words;
}

QString TypingHelp::inCaseOf(const QString &name) const
{
    // Values and references are written as they are: their case is part of them.
    if (m_name.kind == NameBeingTyped::Kind::Value
        || m_name.kind == NameBeingTyped::Kind::Reference)
        return name;
    // As the name was begun; a name not begun as its tag was written; an element's name not
    // begun at all as the page's HTML writes names: today's in lower case, HTML 3.0's as the
    // menus write it.
    const QString &model = !m_name.prefix.isEmpty() ? m_name.prefix : m_name.element;
    if (model.isEmpty())
        return m_html == livinghtml::PageHtml::Html30 ? name.toUpper() : name.toLower();
    return HasLower(model) && !HasUpper(model) ? name.toLower() : name.toUpper();
}

bool TypingHelp::eventFilter(QObject *watched, QEvent *event)
{
    // Modifier keys are let through without ending the typing over, since Shift may be needed to
    // reach ">".
    if (watched == m_view && event->type() == QEvent::KeyPress && m_typedOver.caret >= 0
        && !IsModifierKey(static_cast<QKeyEvent *>(event))) {
        const auto *key = static_cast<QKeyEvent *>(event);
        const QString text = key->text();
        if (text.size() == 1 && !(key->modifiers() & (Qt::ControlModifier | Qt::AltModifier))
            && m_editor.selectionLength() == 0 && m_editor.selectionStart() == m_typedOver.caret
            && text.compare(m_typedOver.text.at(m_typedOver.typed), Qt::CaseInsensitive) == 0) {
            // The key is swallowed and the caret stays put, so m_typedOver.caret still holds for
            // the next character; after the last one the record is dropped.
            if (++m_typedOver.typed == m_typedOver.text.size())
                m_typedOver = {};
            return true;
        }
        // Any other key means the user has gone on to something else, and later keys are typed
        // normally.
        m_typedOver = {};
    }
    if (watched == m_view && event->type() == QEvent::KeyPress && m_completeNames
        && static_cast<QKeyEvent *>(event)->text() == QLatin1String("\"") && overClosingQuote())
        return true;
    if (watched != m_view || !shownList())
        return QObject::eventFilter(watched, event);
    switch (event->type()) {
    case QEvent::ShortcutOverride:
        // Accepting the override makes Qt send the key on as a KeyPress instead of setting off a
        // shortcut bound to it.
        if (IsListKey(static_cast<QKeyEvent *>(event))) {
            event->accept();
            return true;
        }
        break;
    case QEvent::KeyPress: {
        auto *key = static_cast<QKeyEvent *>(event);
        if (!IsListKey(key))
            break;
        switch (key->key()) {
        case Qt::Key_Up:
            m_list->step(-1);
            break;
        case Qt::Key_Down:
            m_list->step(1);
            break;
        case Qt::Key_PageUp:
            m_list->step(-m_list->pageRows());
            break;
        case Qt::Key_PageDown:
            m_list->step(m_list->pageRows());
            break;
        case Qt::Key_Escape:
            // followName compares this start with the current name's, so the list stays away until
            // the caret leaves the name or complete() is called.
            m_dismissedAt = m_name.start;
            hideList();
            break;
        default: // Tab, Return, Enter
            take();
            break;
        }
        return true;
    }
    case QEvent::FocusOut:
    case QEvent::Hide:
    case QEvent::Wheel:
        // The list is a separate window and would stay behind when the view scrolls, hides or
        // loses focus. The event itself still goes on to the view.
        hideList();
        break;
    default:
        break;
    }
    return QObject::eventFilter(watched, event);
}
