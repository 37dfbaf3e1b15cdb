/*
 * Builds the controls for search texts and choices, and carries their state to and from the
 * settings. HistoryBox fills a box from the stored history, and Remember later puts the text just
 * used at its front and writes the list back; both must be given the same keys. SearchChoiceBoxes
 * does likewise for the three check boxes, which start from the settings and are written only by
 * store().
 */
#include "search/searchcontrols.h"

#include "search/findtext.h"
#include "settings/catalogue.h"
#include "settings/settings.h"
#include "settings/typed.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QLineEdit>
#include <QSignalBlocker>

QCheckBox *ChoiceBox(const char *name, const QString &caption, bool checked)
{
    auto *box = new QCheckBox(caption);
    box->setObjectName(QString::fromLatin1(name));
    box->setChecked(checked);
    return box;
}

QComboBox *HistoryBox(const char *name, const char *editName, const SettingKey *history)
{
    auto *box = new QComboBox;
    box->setObjectName(QString::fromLatin1(name));
    box->setEditable(true);
    // Keeps Return from adding entries by itself; Remember alone decides on the order and writes
    // it to the settings.
    box->setInsertPolicy(QComboBox::NoInsert);
    box->setCompleter(nullptr); // what is typed stays as typed
    box->setMaxCount(settings::kFindHistoryCount);
    box->lineEdit()->setObjectName(QString::fromLatin1(editName));
    for (int i = 0; i < settings::kFindHistoryCount; ++i) {
        const QString text = ReadSetting(history[i], Reading::Peek);
        if (!text.isEmpty())
            box->addItem(text);
    }
    // Qt makes the first item added the current one, which would show the newest search as if it
    // had been typed.
    box->setCurrentIndex(-1);
    box->clearEditText();
    return box;
}

void Remember(QComboBox *box, const SettingKey *history)
{
    const QString text = box->lineEdit()->text();
    if (text.isEmpty() || (box->count() > 0 && box->itemText(0) == text))
        return; // nothing, or already the newest
    // Moves the text to the front without doubling it: "c" used with a, b, c listed gives c, a, b.
    // The entries are read out here, before the box is cleared.
    QStringList texts{text};
    for (int i = 0; i < box->count(); ++i) {
        if (box->itemText(i) != text)
            texts << box->itemText(i);
    }
    while (texts.size() > settings::kFindHistoryCount)
        texts.removeLast();
    // Refilling would otherwise signal changes of index and text as though the user had made them.
    const QSignalBlocker quiet(box);
    const QSignalBlocker quietText(box->lineEdit());
    box->clear();
    box->addItems(texts);
    box->setCurrentIndex(-1);
    box->setEditText(text);
    // Writes every slot, blank ones included, so that no older entry survives behind a shorter
    // list.
    for (int i = 0; i < settings::kFindHistoryCount; ++i)
        WriteSetting(history[i], i < texts.size() ? texts.at(i) : QString());
}

SearchChoiceBoxes::SearchChoiceBoxes()
    : matchCase(ChoiceBox("chkMatchCase",
                          QCoreApplication::translate("SearchChoices", "Match &case"),
                          settings::ReadFlag(settings::FindMatchCase, Reading::Peek)))
    , wholeWords(ChoiceBox("chkWholeWords",
                           QCoreApplication::translate("SearchChoices", "&Whole words"),
                           settings::ReadFlag(settings::FindWholeWords, Reading::Peek)))
    , pattern(ChoiceBox("chkPattern",
                        QCoreApplication::translate("SearchChoices", "Regular e&xpression"),
                        settings::ReadFlag(settings::FindPattern, Reading::Peek)))
{ }

// Sets three of the choices; up and wrap keep whatever the caller gave them.
void SearchChoiceBoxes::readInto(FindChoices &choices) const
{
    choices.matchCase = matchCase->isChecked();
    choices.wholeWords = wholeWords->isChecked();
    choices.pattern = pattern->isChecked();
}

void SearchChoiceBoxes::store() const
{
    settings::WriteFlag(settings::FindMatchCase, matchCase->isChecked());
    settings::WriteFlag(settings::FindWholeWords, wholeWords->isChecked());
    settings::WriteFlag(settings::FindPattern, pattern->isChecked());
}
