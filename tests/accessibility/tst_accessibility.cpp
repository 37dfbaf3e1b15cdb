// What a screen reader reads of every window of the program: each control a user can act on
// has a name (its caption, or what it stands for), and a label is read as it shows.
#include "app/commands.h"
#include "app/documentwindow.h"
#include "app/mainframe.h"
#include "app/splashwindow.h"
#include "platform/helpviewer.h"
#include "platform/singlewindow.h"
#include "wizards/formelements.h"

#include "apptest.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractSlider>
#include <QAbstractSpinBox>
#include <QAccessible>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTabBar>
#include <QTest>
#include <QTextDocumentFragment>
#include <QTextEdit>

namespace {

// A caption as shown: without the "&" that marks its shortcut key.
QString shown(QString caption)
{
    caption.replace(QLatin1String("&&"), QStringLiteral("\x01"));
    caption.remove(QLatin1Char('&'));
    return caption.replace(QLatin1Char('\x01'), QLatin1Char('&'));
}

bool actsOnInput(const QWidget *w)
{
    return qobject_cast<const QAbstractButton *>(w) || qobject_cast<const QLineEdit *>(w)
           || qobject_cast<const QComboBox *>(w) || qobject_cast<const QAbstractItemView *>(w)
           || qobject_cast<const QAbstractSlider *>(w) || qobject_cast<const QAbstractSpinBox *>(w)
           || qobject_cast<const QPlainTextEdit *>(w) || qobject_cast<const QTextEdit *>(w)
           || qobject_cast<const QTabBar *>(w);
}

// A combo box's own line edit and drop-down list are read through the box.
bool partOfComboBox(const QWidget *w)
{
    for (const QObject *up = w->parent(); up; up = up->parent()) {
        if (qobject_cast<const QComboBox *>(up))
            return true;
    }
    return false;
}

// Whether a label with text names the control (a combo box's name is its current entry here;
// screen readers read the label of this relation with it).
bool labelledBy(QAccessibleInterface *face)
{
    const auto labels = face->relations(QAccessible::Label);
    for (const auto &[label, relation] : labels) {
        if (!label->text(QAccessible::Name).trimmed().isEmpty())
            return true;
    }
    return false;
}

// Each fault in window, one line each: the control's object name and what is wrong.
QStringList faults(QWidget *window)
{
    QStringList found;
    QList<QWidget *> widgets = window->findChildren<QWidget *>();
    widgets.prepend(window);
    for (QWidget *w : std::as_const(widgets)) {
        // Parts of Qt's own composite controls (a combo box's line edit, a scroll bar) are
        // read through the control they belong to.
        if (w->objectName().startsWith(QLatin1String("qt_")) || !w->window()->isWindow())
            continue;
        QAccessibleInterface *face = QAccessible::queryAccessibleInterface(w);
        if (!face)
            continue;
        const QString name = face->text(QAccessible::Name).trimmed();
        const QString where = QStringLiteral("%1 %2 (%3)")
                                  .arg(window->objectName(), w->objectName(),
                                       QLatin1String(w->metaObject()->className()));
        if (auto *label = qobject_cast<QLabel *>(w); label && !label->text().isEmpty()) {
            const QString text = label->textFormat() == Qt::RichText
                                         || Qt::mightBeRichText(label->text())
                                     ? QTextDocumentFragment::fromHtml(label->text()).toPlainText()
                                     : label->text();
            // A label marks a shortcut key only for its buddy.
            if (name != (label->buddy() ? shown(text) : text).trimmed())
                found << where + QStringLiteral(": reads \"%1\", shows \"%2\"").arg(name, text);
        }
        // A button that shows one character (a special character's cell) is read by what
        // the character is; a caption may be read with more words ("non-breaking space").
        if (auto *button = qobject_cast<QAbstractButton *>(w);
            button && shown(button->text()).trimmed().size() > 1
            && !name.contains(shown(button->text()).trimmed(), Qt::CaseInsensitive))
            found
                << where
                       + QStringLiteral(": reads \"%1\", caption \"%2\"").arg(name, button->text());
        if (actsOnInput(w) && w->focusPolicy() != Qt::NoFocus && name.isEmpty()
            && !partOfComboBox(w) && !labelledBy(face))
            found << where + QStringLiteral(": no name");
    }
    return found;
}

} // namespace

class TestAccessibility final : public AppTest
{
    Q_OBJECT

private Q_SLOTS:
    void commandWindows_data();
    void commandWindows();
    void formElementDialogs_data();
    void formElementDialogs();
    void frameAndDocument();
    void helpAndSplash();
};

void TestAccessibility::commandWindows_data()
{
    QTest::addColumn<int>("command");
    QTest::addColumn<QString>("window");
    const std::pair<Command, const char *> windows[] = {
        {Command::ImageWizard, "frmimage"},    {Command::ColorWizard, "frmcolor"},
        {Command::FormWizard, "frmform"},      {Command::SpecialCharacters, "frmchar"},
        {Command::FindReplace, "frmFind"},     {Command::MenuItems, "frmMenu"},
        {Command::Options, "OptionsFrm"},      {Command::Toolbars, "frmtoolbar"},
        {Command::FormPalette, "frmformtool"}, {Command::TablePalette, "frmtabletool"},
        {Command::ListPalette, "frmlisttool"}, {Command::FindInFiles, "frmFindInFiles"},
        {Command::CheckPage, "frmPageCheck"},
    };
    for (const auto &[command, name] : windows)
        QTest::newRow(name) << int(command) << QString::fromLatin1(name);
}

void TestAccessibility::commandWindows()
{
    QFETCH(int, command);
    QFETCH(QString, window);
    RunCommand(Command(command), {*m_frame, m_frame});
    QWidget *shownWindow = singlewindow::find(window);
    QVERIFY(shownWindow);
    const QStringList found = faults(shownWindow);
    QVERIFY2(found.isEmpty(), qPrintable(found.join(QLatin1Char('\n'))));
    shownWindow->close();
}

void TestAccessibility::formElementDialogs_data()
{
    QTest::addColumn<int>("kind");
    const std::pair<FormElementKind, const char *> kinds[] = {
        {FormElementKind::CheckBox, "check box"}, {FormElementKind::Radio, "radio"},
        {FormElementKind::TextArea, "text area"}, {FormElementKind::ListName, "list name"},
        {FormElementKind::ListItem, "list item"}, {FormElementKind::Submit, "submit"},
        {FormElementKind::Reset, "reset"},
    };
    for (const auto &[kind, name] : kinds)
        QTest::newRow(name) << int(kind);
    QTest::newRow("action") << -1;
}

void TestAccessibility::formElementDialogs()
{
    QFETCH(int, kind);
    std::unique_ptr<QDialog> dialog;
    if (kind < 0)
        dialog = std::make_unique<FormActionDialog>([](const QString &) {},
                                                    FormActionDialog::WizardPages{});
    else
        dialog = std::make_unique<FormElementDialog>(FormElementOf(FormElementKind(kind)),
                                                     [](const QString &) {});
    dialog->show();
    const QStringList found = faults(dialog.get());
    QVERIFY2(found.isEmpty(), qPrintable(found.join(QLatin1Char('\n'))));
}

void TestAccessibility::frameAndDocument()
{
    m_frame->show();
    const QStringList found = faults(m_frame);
    QVERIFY2(found.isEmpty(), qPrintable(found.join(QLatin1Char('\n'))));
}

void TestAccessibility::helpAndSplash()
{
    HelpWindow *help = HelpWindow::showIndex(m_frame);
    QStringList found = faults(help);
    help->close();
    SplashWindow splash;
    splash.show();
    found << faults(&splash);
    QVERIFY2(found.isEmpty(), qPrintable(found.join(QLatin1Char('\n'))));
}

QTEST_MAIN(TestAccessibility)
#include "tst_accessibility.moc"
