/*
 * Checks that choosing an item of a tag menu writes the right markup into the document, leaves the
 * caret in the right place and can be undone in one step. For every test function and data row,
 * init() builds a fresh editor and the document's tag menus under one owner widget. Most tests
 * then load a marked text, find an action by its object name, trigger it and read the marked text
 * back; '|' is the caret and square brackets enclose the selection. The large table of results is
 * matched against the menus' own tables in both directions, so an item added without a result, or
 * removed from the menus, shows up as a failing row.
 */
#include "editor/editor.h"
#include "tags/insertion.h"
#include "tags/menubuilder.h"
#include "tags/tables.h"
#include "tags/vocabulary.h"

#include "markedtext.h"
#include "menudescription.h"

#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QRegularExpression>
#include <QTest>
#include <QVBoxLayout>

#include <memory>

namespace {

// The action names of every row that writes into the document, submenus included.
QStringList writingRows(const TagMenu &menu)
{
    // Names come out in menu order, with those of a submenu placed where the row that opens it
    // stands.
    QStringList names;
    for (const TagItems &items : menu.items) {
        for (const TagRow &row : items.rows) {
            // A row that opens a submenu adds only the names inside it, as choosing it writes
            // nothing. Separators are skipped for the same reason, and so are Run rows, which hand
            // a command to the target instead of writing markup; wizardItemsInsertNothing() covers
            // two of those.
            if (row.op == TagOp::Submenu)
                names << writingRows(*row.submenu);
            else if (row.op != TagOp::Separator && row.op != TagOp::Run)
                names << TagActionName(items, row);
        }
    }
    return names;
}

// Counts the presses of one key that reach the object it filters.
class KeyCounter final : public QObject
{
public:
    // The count is kept by reference, so the caller can read it while the filter is at work. The
    // integer has to live at least as long as the counter.
    KeyCounter(Qt::Key key, int &count)
        : m_key(key)
        , m_count(count)
    { }

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        // The type is tested first because the cast to QKeyEvent is valid only for key events.
        // Only presses count, so one press followed by its release adds one, not two.
        if (event->type() == QEvent::KeyPress && static_cast<QKeyEvent *>(event)->key() == m_key)
            ++m_count;
        // Returning false lets the event go on to the editor; returning true would swallow the key
        // and the caret would not move.
        return false;
    }

private:
    Qt::Key m_key;
    int &m_count;
};

} // namespace

class TestTags : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Qt Test calls init() and cleanup() around each test function and around each data row, so no
    // row sees the text, the selection or the undo history that an earlier one left.
    void init();
    void cleanup();

    void menuLayout_data();
    void menuLayout();
    void everyRow_data();
    void everyRow();
    void caretIsExactInLargeDocuments_data();
    void caretIsExactInLargeDocuments();
    void caretStepBeforeStartLeavesCaretAfterText();
    void commandIsOneUndoStep();
    void lowerCaseMarkup_data();
    void lowerCaseMarkup();
    void lineBreaksAreNormalised();
    void insertAndStepLeftQueuesOneKeyPress();
    void focusStep_data();
    void focusStep();
    void wizardItemsInsertNothing();
    void typingHelpKnowsWhatTheMenusInsert();

private:
    // The document is handed over and read back as marked text: "ab[XYZ]cd" has XYZ selected, and
    // "ab|cd" has nothing selected and the caret after the b.
    void load(const QString &marked);
    QString marked() const;
    QAction *action(const QString &name) const;

    QWidget *edit() const { return m_editor->widget(); }

    std::unique_ptr<Editor> m_editor; // owns its widget
    // Parent of the menus and, through them, of their actions. It is never shown; the tests
    // trigger the actions directly and need no open menu.
    std::unique_ptr<QWidget> m_menuOwner;
};

// Builds the editor before the menus that write into it. The menus come from the same
// DocumentTagMenus() list that everyRow_data() walks, so each name found by that walk can be
// looked up among the actions made here.
void TestTags::init()
{
    m_editor = std::make_unique<Editor>();
    m_menuOwner = std::make_unique<QWidget>();
    // The target holds a function that returns the editor, not the editor itself, so an action
    // asks for it when it needs it. The second member, which receives the commands of Run rows, is
    // left empty because the tests on this fixture choose only rows that write markup.
    const TagMenuTarget target{[this]() -> Editor * { return m_editor.get(); }, {}};
    for (const TagMenu *menu : DocumentTagMenus())
        BuildTagMenu(*menu, target, m_menuOwner.get());
}

void TestTags::cleanup()
{
    // The menus go before the editor, so no action is left that could ask for an editor already
    // gone.
    m_menuOwner.reset();
    m_editor.reset();
}

void TestTags::load(const QString &text)
{
    // QVERIFY returns from the function it stands in. If the text cannot be set, the test is
    // marked as failed, but control goes back to the caller, which carries on with its next line.
    QVERIFY(SetMarked(*m_editor, text));
}

QString TestTags::marked() const
{
    return Marked(*m_editor);
}

QAction *TestTags::action(const QString &name) const
{
    // The search goes through all descendants, so actions of nested submenus are found as well. It
    // gives null when no action has the name, and object names have to be unique over all menus
    // for the right one to be found.
    return m_menuOwner->findChild<QAction *>(name);
}

// Each menu's items in order, by object name and caption; "-" is a separator and ">" opens
// a submenu whose items follow in braces.
void TestTags::menuLayout_data()
{
    // The descriptions record the menus exactly as they are, odd spellings and gaps in the
    // numbering included. The object names matter beyond this test, since the other tests find
    // their actions by them; renaming one means changing it in the tables of both tests.
    QTest::addColumn<QString>("menu");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("layout");

    QTest::newRow("Heading") << "mnuHeading"
                             << "Heading"
                             << "mnuHeadHeadings_0 H1; mnuHeadHeadings_1 H2; mnuHeadHeadings_2 H3; "
                                "mnuHeadHeadings_3 H4; mnuHeadHeadings_4 H5; mnuHeadHeadings_5 H6";
    // Separators carry object names and numbers like any other item, as mnuPP_5 does here. The
    // numbers need not be consecutive: mnuPP_0 is followed directly by mnuPP_5.
    QTest::newRow("P")
        << "mnuP"
        << "P"
        << "mnuPP_0 P; mnuPP_5 -; mnuPP_6 Wbr (N); mnuPP_7 Nobr (N); mnuPP_8 NoWrap; "
           "mnuPP_9 >Align {mnuAlignP_0 Align Left; mnuAlignP_1 Align Right; "
           "mnuAlignP_2 Align Center; mnuAlignP_3 Align Justify}";
    QTest::newRow("HT/HR")
        << "mnuHT"
        << "HT/HR"
        << "mnuHTtab_0 Tab; mnuHTtab_5 -; mnuHTtab_6 Tab id; mnuHTtab_7 Tab to; "
           "mnuHTtab_8 Ident; mnuHTtab_9 To; mnuHTtab_10 Dp; mnuHTtab_11 Align Left; "
           "mnuHTtab_12 Align Right; mnuHTtab_13 Align Center; mnuHTtab_14 Align Decimal; "
           "mnuHTtab_15 -; mnuHTtab_16 HR; mnuHTtab_17 HR Size (N); mnuHTtab_18 HR Width (N); "
           "mnuHTtab_19 HR NoShade (N); mnuHTtab_20 >HR Align (N) {mnunetleft_0 Left; "
           "mnunetleft_1 Right; mnunetleft_2 Center}";
    // The blank after "IsIndex" is part of the caption, so the text before the semicolon must keep
    // it.
    QTest::newRow("Head")
        << "mnuHead"
        << "Head"
        << "mnuHeadHead_0 Head; mnuHeadHead_1 -; mnuHeadHead_2 ID; mnuHeadHead_3 Lang; "
           "mnuHeadHead_4 Class; mnuHeadHead_5 -; mnuHeadHead_6 Banner; "
           "mnuHeadHead_7 Content; mnuHeadHead_8 HTTP-EQUIV; mnuHeadHead_9 IsIndex ; "
           "mnuHeadHead_10 Link; mnuHeadHead_11 Meta; mnuHeadHead_12 Name; "
           "mnuHeadHead_13 NextId; mnuHeadHead_14 Range; mnuHeadHead_15 Seqnum; "
           "mnuHeadHead_16 Skip; mnuHeadHead_17 Spot; mnuHeadHead_18 Title; "
           "mnuHeadHead_19 Font Size (N); mnuHeadHead_20 BaseFont Size (N); "
           "mnuHeadHead_21 Center (N); mnuHeadHead_22 Blink (N)";
    QTest::newRow("Body")
        << "mnuBody"
        << "Body"
        << "mnubodybody_0 Body; mnubodybody_1 -; mnubodybody_2 ID; mnubodybody_3 Lang; "
           "mnubodybody_4 Class; mnubodybody_5 -; mnubodybody_6 Background Color (N); "
           "mnubodybody_7 Background Image (N); mnubodybody_8 Active Link (N); "
           "mnubodybody_9 Visited Link (N); mnubodybody_10 Link (N); "
           "mnubodybody_11 Text Color (N); mnubodybody_12 -; mnubodybody_13 Dingbat; "
           "mnubodybody_14 IsMap; mnubodybody_15 Seqnum; mnubodybody_16 Skip; "
           "mnubodybody_17 SRC; mnubodybody_18 -; mnubodybody_19 Alt; "
           "mnubodybody_20 Indent; mnubodybody_21 Tab; "
           "mnubodybody_22 >Align {mnuBodyAlign_0 Align Left; mnuBodyAlign_1 Align Right; "
           "mnuBodyAlign_2 Align Center; mnuBodyAlign_3 Align Justify}";
    // A submenu may come first in its menu, and the name of the item that opens it (mnuUrl) is
    // separate from the names of the items inside (mnuUrls_0 and on).
    QTest::newRow("Link")
        << "mnuLink"
        << "Link"
        << "mnuUrl >Url {mnuUrls_0 Http; mnuUrls_1 Gopher; mnuUrls_2 Wais; mnuUrls_3 News; "
           "mnuUrls_4 Telnet; mnuUrls_5 Mailto; mnuUrls_6 Ftp}; mnuLinkUrl_0 Anchor; "
           "mnuLinkUrl_1 -; mnuLinkUrl_6 Href; mnuLinkUrl_7 MD; mnuLinkUrl_8 Name; "
           "mnuLinkUrl_9 Rel; mnuLinkUrl_10 Rev; mnuLinkUrl_11 Title; "
           "mnuLinkUrl_12 >Shape {mnuShapeUrl_0 Circle; mnuShapeUrl_1 Rectangle; "
           "mnuShapeUrl_2 Polygon}";
    QTest::newRow("Style")
        << "mnuStyle"
        << "Style"
        << "mnuStyleStyle_0 Big; mnuStyleStyle_1 Boldface; mnuStyleStyle_2 Italic; "
           "mnuStyleStyle_3 Small; mnuStyleStyle_4 Subscript; mnuStyleStyle_5 Superscript; "
           "mnuStyleStyle_6 Teletype; mnuStyleStyle_7 Underline; mnuStyleStyle_8 -; "
           "mnuStyleStyle_9 Preformated; mnuStyleStyle_10 Comment";
    QTest::newRow("Elem.")
        << "mnuE"
        << "Elem."
        << "mnuEE_4 Acronym; mnuEE_5 Abbreviation; mnuEE_6 Address; mnuEE_7 Author; "
           "mnuEE_8 BlockQuote; mnuEE_9 Citation; mnuEE_10 Code; mnuEE_11 Credit; "
           "mnuEE_12 Defining Instance; mnuEE_13 Deleted Text; mnuEE_14 Emphasis; "
           "mnuEE_15 Footnote; mnuEE_16 Inserted Text; mnuEE_17 Keyboard; "
           "mnuEE_18 Language; mnuEE_19 Note; mnuEE_20 Person; mnuEE_21 Sample; "
           "mnuEE_22 Short Quotation; mnuEE_23 Strike Through; mnuEE_24 Strong; "
           "mnuEE_25 Variable";
    // "VSapce" is the caption the menu really shows, while the markup that item writes is spelled
    // VSPACE in everyRow_data(). Caption and markup are separate fields and are checked
    // separately.
    QTest::newRow("Image")
        << "mnuImage"
        << "Image"
        << "mnuImageImage_0 Wizard; mnuImageImage_5 -; mnuImageImage_6 Alt; "
           "mnuImageImage_7 Align Top; mnuImageImage_8 Align Middle; "
           "mnuImageImage_9 Align Bottom; mnuImageImage_10 Align Left; "
           "mnuImageImage_11 Align Right; mnuImageImage_13 Height (N); "
           "mnuImageImage_14 Img; mnuImageImage_15 IsMap; mnuImageImage_16 MD; "
           "mnuImageImage_17 SRC; mnuImageImage_18 Units; mnuImageImage_19 Width (N); "
           "mnuImageImage_20 VSapce (N); mnuImageImage_21 HSpace (N)";
    QTest::newRow("List")
        << "mnuList"
        << "List"
        << "mnudldl_4 Compact; mnudldl_5 Continue; mnudldl_6 Dir; mnudldl_7 Dingbat; "
           "mnudldl_8 MD; mnudldl_9 Menu; mnudldl_10 Plain; mnudldl_11 SRC; "
           "mnudldl_12 Wrap; mnudldl_13 <DL>; mnudldl_14 </DL>; mnudldl_15 <OL>; "
           "mnudldl_16 </OL>; mnudldl_17 <UL>; mnudldl_18 </UL>; mnudldl_19 DD; "
           "mnudldl_20 DT; mnudldl_21 LI; mnudldl_22 LH";
    QTest::newRow("Fig")
        << "mnuFig"
        << "Fig"
        << "mnuFigFig_0 Fig; mnuFigFig_1 -; mnuFigFig_6 Caption; mnuFigFig_7 Height; "
           "mnuFigFig_8 Imagemap; mnuFigFig_9 MD; mnuFigFig_10 NoFlow; mnuFigFig_11 SRC; "
           "mnuFigFig_12 Units; mnuFigFig_13 Width; "
           "mnuFigFig_16 >Align {mnuBleed_0 Bleed Left; mnuBleed_1 Left; mnuBleed_2 Center; "
           "mnuBleed_3 Right; mnuBleed_4 Bleed Right; mnuBleed_5 Justify}";
    // Not all names end in an underscore and a number: mnuTableclear4 sits beside mnuTableclear_3,
    // and mnuTableclear1 opens the submenu that holds them both.
    QTest::newRow("Table")
        << "mnuTable"
        << "Table"
        << "mnuTableTable_0 Table; mnuTableTable_1 Axes; mnuTableTable_2 Axis; "
           "mnuTableTable_3 Border; mnuTableTable_4 Colspan; mnuTableTable_5 Colspec; "
           "mnuTableTable_6 DP; mnuTableTable_7 NoFlow; mnuTableTable_8 NoWrap; "
           "mnuTableTable_9 RowSpan; mnuTableTable_10 TD; mnuTableTable_11 TH; "
           "mnuTableTable_12 TR; mnuTableTable_13 Width; "
           "mnuTableTable_14 >Align {mnuTableBleed_0 Bleed Left; mnuTableBleed_1 Left; "
           "mnuTableBleed_2 Center; mnuTableBleed_3 Right; mnuTableBleed_4 Bleed Right; "
           "mnuTableBleed_5 Justify}; mnuTableclear1 >Clear {mnuTableclear_0 Left; "
           "mnuTableclear_1 Right; mnuTableclear_2 All; mnuTableclear_3 en; "
           "mnuTableclear4 pixel}; mnuTableUnit >Units {mnuTableUnit1_0 en; "
           "mnuTableUnit1_1 relative; mnuTableUnit1_2 pixel}; "
           "mnuTableValign >VAlign {mnuTanbleTop_0 Top; mnuTanbleTop_1 Middle; "
           "mnuTanbleTop_2 Bottom; mnuTanbleTop_4 BaseLine}";
    // The wizard item comes first and has a name without a number. It writes no markup, so it has
    // no entry in everyRow_data().
    QTest::newRow("Form") << "mnuform"
                          << "Form"
                          << "mnuformwizard Form Wizard; mnuFormForm_0 Form; mnuFormForm_1 Accept; "
                             "mnuFormForm_2 Action; mnuFormForm_3 Checked; mnuFormForm_4 Cols; "
                             "mnuFormForm_6 Enctype; mnuFormForm_8 Max; mnuFormForm_9 MaxLength; "
                             "mnuFormForm_11 Method; mnuFormForm_12 Min; mnuFormForm_13 Name; "
                             "mnuFormForm_14 Rows; mnuFormForm_15 Script; mnuFormForm_16 Selected; "
                             "mnuFormForm_18 SRC; mnuFormForm_19 TextArea; mnuFormForm_21 Value; "
                             "mnuFormForm_22 >Types {mnuFormAdd_1 Checkbox; mnuFormAdd_2 Hidden; "
                             "mnuFormAdd_3 Image; mnuFormAdd_4 Password; mnuFormAdd_6 Reset; "
                             "mnuFormAdd_7 Radio; mnuFormAdd_8 Scribble; mnuFormAdd_9 Submit; "
                             "mnuFormAdd_10 Text}";
}

void TestTags::menuLayout()
{
    QFETCH(QString, menu);
    QFETCH(QString, caption);
    QFETCH(QString, layout);
    // Only direct children of the owner are considered, so a menu that ended up inside another one
    // is not taken for a top-level menu.
    const auto *qmenu = m_menuOwner->findChild<QMenu *>(menu, Qt::FindDirectChildrenOnly);
    QVERIFY(qmenu);
    QCOMPARE(qmenu->title(), caption);
    // The whole menu is compared as a single string, so order, separators, captions and nesting
    // are all checked at once.
    QCOMPARE(DescribeMenu(qmenu), layout);
}

// Every action, chosen with nothing selected, with a word selected and with a selection over
// two lines. The document is "ab" + selection + "cd"; in the expected results "XYZ" stands for
// the selection and '|' for the caret.
void TestTags::everyRow_data()
{
    // The table is not written out row by row: the results below are joined with the names found
    // in the menus, and each action gives three data rows.
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("before");
    QTest::addColumn<QString>("after");

    struct Row {
        const char *name;
        const char *withSelection; // the result of "ab[XYZ]cd"
        const char *withCaret;     // the result of "ab|cd"
    };
    // Three patterns recur. A pair of tags wraps the selection, with the caret before the closing
    // tag: "ab<H1>XYZ|</H1>cd". Some items replace the selection, so both results are alike:
    // "ab<WBR>|cd". Others keep the selection and write after it: "abXYZ ALIGN=LEFT|cd". Whether a
    // blank precedes an attribute differs from item to item and has to be matched exactly. The
    // order of entries does not matter, as they are looked up by name, but a name listed twice
    // would keep only its last entry.
    const Row rows[] = {
        {"mnuHeadHeadings_0", "ab<H1>XYZ|</H1>cd", "ab<H1>|</H1>cd"},
        {"mnuHeadHeadings_1", "ab<H2>XYZ|</H2>cd", "ab<H2>|</H2>cd"},
        {"mnuHeadHeadings_2", "ab<H3>XYZ|</H3>cd", "ab<H3>|</H3>cd"},
        {"mnuHeadHeadings_3", "ab<H4>XYZ|</H4>cd", "ab<H4>|</H4>cd"},
        {"mnuHeadHeadings_4", "ab<H5>XYZ|</H5>cd", "ab<H5>|</H5>cd"},
        {"mnuHeadHeadings_5", "ab<H6>XYZ|</H6>cd", "ab<H6>|</H6>cd"},
        {"mnuPP_0", "ab<P>XYZ|</P>cd", "ab<P>|</P>cd"},
        {"mnuPP_6", "ab<WBR>|cd", "ab<WBR>|cd"},
        {"mnuPP_7", "ab<NOBR>|cd", "ab<NOBR>|cd"},
        {"mnuPP_8", "ab NOWRAP|cd", "ab NOWRAP|cd"},
        {"mnuAlignP_0", "abXYZ ALIGN=LEFT|cd", "ab ALIGN=LEFT|cd"},
        {"mnuAlignP_1", "abXYZ ALIGN=RIGHT|cd", "ab ALIGN=RIGHT|cd"},
        {"mnuAlignP_2", "abXYZ ALIGN=CENTER|cd", "ab ALIGN=CENTER|cd"},
        {"mnuAlignP_3", "abXYZ ALIGN=JUSTIFY|cd", "ab ALIGN=JUSTIFY|cd"},
        {"mnuHTtab_0", "ab <TAB|>cd", "ab <TAB|>cd"},
        {"mnuHTtab_6", "ab <TAB ID |>cd", "ab <TAB ID |>cd"},
        {"mnuHTtab_7", "ab <TAB TO |>cd", "ab <TAB TO |>cd"},
        {"mnuHTtab_8", "ab IDENT|cd", "ab IDENT|cd"},
        {"mnuHTtab_9", "ab TO|cd", "ab TO|cd"},
        {"mnuHTtab_10", "ab DP=\"|\"cd", "ab DP=\"|\"cd"},
        {"mnuHTtab_11", "abALIGN=LEFT|cd", "abALIGN=LEFT|cd"},
        {"mnuHTtab_12", "abALIGN=RIGHT|cd", "abALIGN=RIGHT|cd"},
        {"mnuHTtab_13", "abALIGN=CENTER|cd", "abALIGN=CENTER|cd"},
        {"mnuHTtab_14", "abALIGN=DECIMAL|cd", "abALIGN=DECIMAL|cd"},
        {"mnuHTtab_16", "ab<HR>|cd", "ab<HR>|cd"},
        {"mnuHTtab_17", "ab<HR SIZE= |>cd", "ab<HR SIZE= |>cd"},
        {"mnuHTtab_18", "ab<HR WIDTH= |>cd", "ab<HR WIDTH= |>cd"},
        {"mnuHTtab_19", "ab NOSHADE|cd", "ab NOSHADE|cd"},
        {"mnunetleft_0", "ab ALIGN=LEFT|cd", "ab ALIGN=LEFT|cd"},
        {"mnunetleft_1", "ab ALIGN=RIGHT|cd", "ab ALIGN=RIGHT|cd"},
        {"mnunetleft_2", "ab ALIGN=CENTER|cd", "ab ALIGN=CENTER|cd"},
        {"mnuHeadHead_0", "ab<HEAD>XYZ|</HEAD>cd", "ab<HEAD>|</HEAD>cd"},
        {"mnuHeadHead_2", "ab ID|cd", "ab ID|cd"},
        {"mnuHeadHead_3", "ab LANG|cd", "ab LANG|cd"},
        {"mnuHeadHead_4", "ab CLASS|cd", "ab CLASS|cd"},
        {"mnuHeadHead_6", "ab BANNER|cd", "ab BANNER|cd"},
        {"mnuHeadHead_7", "ab CONTENT|cd", "ab CONTENT|cd"},
        {"mnuHeadHead_8", "ab HTTP-EQUIV|cd", "ab HTTP-EQUIV|cd"},
        {"mnuHeadHead_9", "ab<ISINDEX |>cd", "ab<ISINDEX |>cd"},
        {"mnuHeadHead_10", "ab<LINK REL= |>cd", "ab<LINK REL= |>cd"},
        {"mnuHeadHead_11", "ab<META |>cd", "ab<META |>cd"},
        {"mnuHeadHead_12", "ab NAME=\"|\"cd", "ab NAME=\"|\"cd"},
        {"mnuHeadHead_13", "ab<NEXTID |>cd", "ab<NEXTID |>cd"},
        {"mnuHeadHead_14", "ab RANGE|cd", "ab RANGE|cd"},
        {"mnuHeadHead_15", "abSEQNUM|cd", "abSEQNUM|cd"},
        {"mnuHeadHead_16", "ab SKIP|cd", "ab SKIP|cd"},
        {"mnuHeadHead_17", "ab SPOT|cd", "ab SPOT|cd"},
        {"mnuHeadHead_18", "ab<TITLE>XYZ|</TITLE>cd", "ab<TITLE>|</TITLE>cd"},
        {"mnuHeadHead_19", "ab<FONT SIZE= |>cd", "ab<FONT SIZE= |>cd"},
        {"mnuHeadHead_20", "ab<BASEFONT SIZE= |>cd", "ab<BASEFONT SIZE= |>cd"},
        {"mnuHeadHead_21", "ab<CENTER>XYZ|</CENTER>cd", "ab<CENTER>|</CENTER>cd"},
        {"mnuHeadHead_22", "ab<BLINK>XYZ|</BLINK>cd", "ab<BLINK>|</BLINK>cd"},
        {"mnubodybody_0", "ab<BODY>XYZ|</BODY>cd", "ab<BODY>|</BODY>cd"},
        {"mnubodybody_2", "ab ID|cd", "ab ID|cd"},
        {"mnubodybody_3", "ab LANG|cd", "ab LANG|cd"},
        {"mnubodybody_4", "ab CLASS|cd", "ab CLASS|cd"},
        {"mnubodybody_6", "ab BGCOLOR=\"\"|cd", "ab BGCOLOR=\"\"|cd"},
        {"mnubodybody_7", "ab BACKGROUND=\"\"|cd", "ab BACKGROUND=\"\"|cd"},
        {"mnubodybody_8", "abALINK=\"|\"cd", "abALINK=\"|\"cd"},
        {"mnubodybody_9", "abVLINK=\"|\"cd", "abVLINK=\"|\"cd"},
        {"mnubodybody_10", "abLINK=\"|\"cd", "abLINK=\"|\"cd"},
        {"mnubodybody_11", "abTEXT=\"|\"cd", "abTEXT=\"|\"cd"},
        {"mnubodybody_13", "ab DINGBAT|cd", "ab DINGBAT|cd"},
        {"mnubodybody_14", "ab ISMAP|cd", "ab ISMAP|cd"},
        {"mnubodybody_15", "ab SEQNUM|cd", "ab SEQNUM|cd"},
        {"mnubodybody_16", "ab SKIP|cd", "ab SKIP|cd"},
        {"mnubodybody_17", "ab SRC=|cd", "ab SRC=|cd"},
        {"mnubodybody_19", "ab ALT|cd", "ab ALT|cd"},
        {"mnubodybody_20", "ab IDENT|cd", "ab IDENT|cd"},
        {"mnubodybody_21", "ab <TAB>|cd", "ab <TAB>|cd"},
        {"mnuBodyAlign_0", "abXYZ ALIGN=LEFT|cd", "ab ALIGN=LEFT|cd"},
        {"mnuBodyAlign_1", "abXYZ ALIGN=RIGHT|cd", "ab ALIGN=RIGHT|cd"},
        {"mnuBodyAlign_2", "abXYZ ALIGN=CENTER|cd", "ab ALIGN=CENTER|cd"},
        {"mnuBodyAlign_3", "abXYZ ALIGN=JUSTIFY|cd", "ab ALIGN=JUSTIFY|cd"},
        {"mnuUrls_0", "ab<A HREF=\"http://XYZ|\" ></A>cd", "ab<A HREF=\"http://|\" ></A>cd"},
        {"mnuUrls_1", "ab<A HREF=\"gopher://XYZ|\" ></A>cd", "ab<A HREF=\"gopher://|\" ></A>cd"},
        {"mnuUrls_2", "ab<A HREF=\"wais://XYZ|\" ></A>cd", "ab<A HREF=\"wais://|\" ></A>cd"},
        {"mnuUrls_3", "ab<A HREF=\"news:XYZ|\" ></A>cd", "ab<A HREF=\"news:|\" ></A>cd"},
        {"mnuUrls_4", "ab<A HREF=\"telnet://XYZ|\" ></A>cd", "ab<A HREF=\"telnet://|\" ></A>cd"},
        {"mnuUrls_5", "ab<A HREF=\"mailto:XYZ|\" ></A>cd", "ab<A HREF=\"mailto:|\" ></A>cd"},
        {"mnuUrls_6", "ab<A HREF=\"ftp://XYZ|\" ></A>cd", "ab<A HREF=\"ftp://|\" ></A>cd"},
        {"mnuLinkUrl_0", "ab<A>XYZ|</A>cd", "ab<A>|</A>cd"},
        {"mnuLinkUrl_6", "ab<A HREF=\"| \" ></A>cd", "ab<A HREF=\"| \" ></A>cd"},
        {"mnuLinkUrl_7", "ab MD|cd", "ab MD|cd"},
        {"mnuLinkUrl_8", "ab NAME=|cd", "ab NAME=|cd"},
        {"mnuLinkUrl_9", "ab REL=|cd", "ab REL=|cd"},
        {"mnuLinkUrl_10", "ab REV=|cd", "ab REV=|cd"},
        {"mnuLinkUrl_11", "ab TITLE|cd", "ab TITLE|cd"},
        {"mnuShapeUrl_0", "abCIRCLE| , , cd", "abCIRCLE| , , cd"},
        {"mnuShapeUrl_1", "ab RECT| , , , cd", "ab RECT| , , , cd"},
        {"mnuShapeUrl_2", "ab POLYGON| , , , cd", "ab POLYGON| , , , cd"},
        {"mnuStyleStyle_0", "ab<BIG>XYZ|</BIG>cd", "ab<BIG>|</BIG>cd"},
        {"mnuStyleStyle_1", "ab<B>XYZ|</B>cd", "ab<B>|</B>cd"},
        {"mnuStyleStyle_2", "ab<I>XYZ|</I>cd", "ab<I>|</I>cd"},
        {"mnuStyleStyle_3", "ab<SMALL>XYZ|</SMALL>cd", "ab<SMALL>|</SMALL>cd"},
        {"mnuStyleStyle_4", "ab<SUB>XYZ|</SUB>cd", "ab<SUB>|</SUB>cd"},
        {"mnuStyleStyle_5", "ab<SUP>XYZ|</SUP>cd", "ab<SUP>|</SUP>cd"},
        {"mnuStyleStyle_6", "ab<TT>XYZ|</TT>cd", "ab<TT>|</TT>cd"},
        {"mnuStyleStyle_7", "ab<U>XYZ|</U>cd", "ab<U>|</U>cd"},
        {"mnuStyleStyle_9", "ab<PRE>XYZ|</PRE>cd", "ab<PRE>|</PRE>cd"},
        {"mnuStyleStyle_10", "ab<!--XYZ|-->cd", "ab<!--|-->cd"},
        {"mnuEE_4", "ab<ACRONYM>XYZ|</ACRONYM>cd", "ab<ACRONYM>|</ACRONYM>cd"},
        {"mnuEE_5", "ab<ABBREV>XYZ|</ABBREV>cd", "ab<ABBREV>|</ABBREV>cd"},
        {"mnuEE_6", "ab<ADDRESS>XYZ|</ADDRESS>cd", "ab<ADDRESS>|</ADDRESS>cd"},
        {"mnuEE_7", "ab<AU>XYZ|</AU>cd", "ab<AU>|</AU>cd"},
        {"mnuEE_8", "ab<BLOCKQUOTE>XYZ|</BLOCKQUOTE>cd", "ab<BLOCKQUOTE>|</BLOCKQUOTE>cd"},
        {"mnuEE_9", "ab<CITE>XYZ|</CITE>cd", "ab<CITE>|</CITE>cd"},
        {"mnuEE_10", "ab<CODE>XYZ|</CODE>cd", "ab<CODE>|</CODE>cd"},
        {"mnuEE_11", "ab<CREDIT>XYZ|</CREDIT>cd", "ab<CREDIT>|</CREDIT>cd"},
        {"mnuEE_12", "ab<DFN>XYZ|</DFN>cd", "ab<DFN>|</DFN>cd"},
        {"mnuEE_13", "ab<DEL>XYZ|</DEL>cd", "ab<DEL>|</DEL>cd"},
        {"mnuEE_14", "ab<EM>XYZ|</EM>cd", "ab<EM>|</EM>cd"},
        {"mnuEE_15", "ab<FN>XYZ|</FN>cd", "ab<FN>|</FN>cd"},
        {"mnuEE_16", "ab<INS>XYZ|</INS>cd", "ab<INS>|</INS>cd"},
        {"mnuEE_17", "ab<KBD>XYZ|</KBD>cd", "ab<KBD>|</KBD>cd"},
        {"mnuEE_18", "ab<LANG>XYZ|</LANG>cd", "ab<LANG>|</LANG>cd"},
        {"mnuEE_19", "ab<NOTE>XYZ|</NOTE>cd", "ab<NOTE>|</NOTE>cd"},
        {"mnuEE_20", "ab<PERSON>XYZ|</PERSON>cd", "ab<PERSON>|</PERSON>cd"},
        {"mnuEE_21", "ab<SAMPLE>XYZ|</SAMPLE>cd", "ab<SAMPLE>|</SAMPLE>cd"},
        {"mnuEE_22", "ab<Q>XYZ|</Q>cd", "ab<Q>|</Q>cd"},
        {"mnuEE_23", "ab<S>XYZ|</S>cd", "ab<S>|</S>cd"},
        {"mnuEE_24", "ab<STRONG>XYZ|</STRONG>cd", "ab<STRONG>|</STRONG>cd"},
        {"mnuEE_25", "ab<VAR>XYZ|</VAR>cd", "ab<VAR>|</VAR>cd"},
        {"mnuImageImage_6", "ab ALT=|cd", "ab ALT=|cd"},
        {"mnuImageImage_7", "ab ALIGN=TOP|cd", "ab ALIGN=TOP|cd"},
        {"mnuImageImage_8", "ab ALIGN=MIDDLE|cd", "ab ALIGN=MIDDLE|cd"},
        {"mnuImageImage_9", "ab ALIGN=BOTTOM|cd", "ab ALIGN=BOTTOM|cd"},
        {"mnuImageImage_10", "ab ALIGN=LEFT|cd", "ab ALIGN=LEFT|cd"},
        {"mnuImageImage_11", "ab ALIGN=RIGHT|cd", "ab ALIGN=RIGHT|cd"},
        {"mnuImageImage_13", "ab HEIGHT=|cd", "ab HEIGHT=|cd"},
        {"mnuImageImage_14", "ab IMG|cd", "ab IMG|cd"},
        {"mnuImageImage_15", "ab ISMAP|cd", "ab ISMAP|cd"},
        {"mnuImageImage_16", "ab MD|cd", "ab MD|cd"},
        {"mnuImageImage_17", "ab SRC=|cd", "ab SRC=|cd"},
        {"mnuImageImage_18", "ab UNITS=|cd", "ab UNITS=|cd"},
        {"mnuImageImage_19", "ab WIDTH=|cd", "ab WIDTH=|cd"},
        {"mnuImageImage_20", "ab VSPACE=|cd", "ab VSPACE=|cd"},
        {"mnuImageImage_21", "ab HSPACE=|cd", "ab HSPACE=|cd"},
        {"mnudldl_4", "ab COMPACT|cd", "ab COMPACT|cd"},
        {"mnudldl_5", "ab CONTINUE|cd", "ab CONTINUE|cd"},
        {"mnudldl_6", "ab DIR|cd", "ab DIR|cd"},
        {"mnudldl_7", "ab DINGBAT|cd", "ab DINGBAT|cd"},
        {"mnudldl_8", "ab MD|cd", "ab MD|cd"},
        {"mnudldl_9", "ab<MENU>|cd", "ab<MENU>|cd"},
        {"mnudldl_10", "ab PLAIN|cd", "ab PLAIN|cd"},
        {"mnudldl_11", "abSRC=|cd", "abSRC=|cd"},
        {"mnudldl_12", "ab WRAP|cd", "ab WRAP|cd"},
        {"mnudldl_13", "ab<DL>|cd", "ab<DL>|cd"},
        {"mnudldl_14", "ab</DL>|cd", "ab</DL>|cd"},
        {"mnudldl_15", "ab<OL>|cd", "ab<OL>|cd"},
        {"mnudldl_16", "ab</OL>|cd", "ab</OL>|cd"},
        {"mnudldl_17", "ab<UL>|cd", "ab<UL>|cd"},
        {"mnudldl_18", "ab</UL>|cd", "ab</UL>|cd"},
        {"mnudldl_19", "ab<DD>|cd", "ab<DD>|cd"},
        {"mnudldl_20", "ab<DT>|cd", "ab<DT>|cd"},
        {"mnudldl_21", "ab<LI>|cd", "ab<LI>|cd"},
        {"mnudldl_22", "ab<LH>XYZ|</LH>cd", "ab<LH>|</LH>cd"},
        {"mnuFigFig_0", "ab<FIG>XYZ|</FIG>cd", "ab<FIG>|</FIG>cd"},
        {"mnuFigFig_6", "ab<CAPTION>|cd", "ab<CAPTION>|cd"},
        {"mnuFigFig_7", "ab HEIGHT|cd", "ab HEIGHT|cd"},
        {"mnuFigFig_8", "ab IMAGEMAP|cd", "ab IMAGEMAP|cd"},
        {"mnuFigFig_9", "ab MD|cd", "ab MD|cd"},
        {"mnuFigFig_10", "ab NOFLOW|cd", "ab NOFLOW|cd"},
        {"mnuFigFig_11", "abSRC=|cd", "abSRC=|cd"},
        {"mnuFigFig_12", "ab UNITS|cd", "ab UNITS|cd"},
        {"mnuFigFig_13", "abWIDTH|cd", "abWIDTH|cd"},
        {"mnuBleed_0", "abXYZALIGN=BLEEDLEFT|cd", "abALIGN=BLEEDLEFT|cd"},
        {"mnuBleed_1", "abXYZALIGN=LEFT|cd", "abALIGN=LEFT|cd"},
        {"mnuBleed_2", "abXYZALIGN=CENTER|cd", "abALIGN=CENTER|cd"},
        {"mnuBleed_3", "abXYZALIGN=RIGHT|cd", "abALIGN=RIGHT|cd"},
        {"mnuBleed_4", "abXYZALIGN=BLEEDRIGHT|cd", "abALIGN=BLEEDRIGHT|cd"},
        {"mnuBleed_5", "abXYZALIGN=JUSTIFY|cd", "abALIGN=JUSTIFY|cd"},
        {"mnuTableTable_0", "ab<TABLE>XYZ|</TABLE>cd", "ab<TABLE>|</TABLE>cd"},
        {"mnuTableTable_1", "ab AXES|cd", "ab AXES|cd"},
        {"mnuTableTable_2", "ab AXIS|cd", "ab AXIS|cd"},
        {"mnuTableTable_3", "ab BORDER|cd", "ab BORDER|cd"},
        {"mnuTableTable_4", "ab COLSPAN=|cd", "ab COLSPAN=|cd"},
        {"mnuTableTable_5", "ab COLSPEC=|cd", "ab COLSPEC=|cd"},
        {"mnuTableTable_6", "ab DP|cd", "ab DP|cd"},
        {"mnuTableTable_7", "ab NOFLOW|cd", "ab NOFLOW|cd"},
        {"mnuTableTable_8", "ab NOWRAP|cd", "ab NOWRAP|cd"},
        {"mnuTableTable_9", "ab ROWSPAN=|cd", "ab ROWSPAN=|cd"},
        {"mnuTableTable_10", "ab<TD>|cd", "ab<TD>|cd"},
        {"mnuTableTable_11", "ab<TH>|cd", "ab<TH>|cd"},
        {"mnuTableTable_12", "ab<TR>|cd", "ab<TR>|cd"},
        {"mnuTableTable_13", "ab WIDTH|cd", "ab WIDTH|cd"},
        {"mnuTableBleed_0", "abXYZALIGN=BLEEDLEFT|cd", "abALIGN=BLEEDLEFT|cd"},
        {"mnuTableBleed_1", "abXYZALIGN=LEFT|cd", "abALIGN=LEFT|cd"},
        {"mnuTableBleed_2", "abXYZALIGN=CENTER|cd", "abALIGN=CENTER|cd"},
        {"mnuTableBleed_3", "abXYZALIGN=RIGHT|cd", "abALIGN=RIGHT|cd"},
        {"mnuTableBleed_4", "abXYZALIGN=BLEEDRIGHT|cd", "abALIGN=BLEEDRIGHT|cd"},
        {"mnuTableBleed_5", "abXYZALIGN=JUSTIFY|cd", "abALIGN=JUSTIFY|cd"},
        {"mnuTableclear_0", "abXYZCLEAR=LEFT|cd", "abCLEAR=LEFT|cd"},
        {"mnuTableclear_1", "abXYZCLEAR=RIGHT|cd", "abCLEAR=RIGHT|cd"},
        {"mnuTableclear_2", "abXYZCLEAR=ALL|cd", "abCLEAR=ALL|cd"},
        {"mnuTableclear_3", "abXYZCLEAR=  EN|cd", "abCLEAR=  EN|cd"},
        {"mnuTableclear4", "abCLEAR=  PIXELS|cd", "abCLEAR=  PIXELS|cd"},
        {"mnuTableUnit1_0", "abUNITS=EN|cd", "abUNITS=EN|cd"},
        {"mnuTableUnit1_1", "abUNITS=RELATIVE|cd", "abUNITS=RELATIVE|cd"},
        {"mnuTableUnit1_2", "abUNITS=PIXEL|cd", "abUNITS=PIXEL|cd"},
        {"mnuTanbleTop_0", "abVALIGN=TOP|cd", "abVALIGN=TOP|cd"},
        {"mnuTanbleTop_1", "abVALIGN=MIDDLE|cd", "abVALIGN=MIDDLE|cd"},
        {"mnuTanbleTop_2", "abVALIGN=BOTTOM|cd", "abVALIGN=BOTTOM|cd"},
        {"mnuTanbleTop_4", "abVALIGN=BASELINE|cd", "abVALIGN=BASELINE|cd"},
        {"mnuFormForm_0", "ab<FORM>XYZ|</FORM>cd", "ab<FORM>|</FORM>cd"},
        {"mnuFormForm_1", "ab ACCEPT|cd", "ab ACCEPT|cd"},
        {"mnuFormForm_2", "abACTION=|cd", "abACTION=|cd"},
        {"mnuFormForm_3", "abCHECKED|cd", "abCHECKED|cd"},
        {"mnuFormForm_4", "abCOLS|cd", "abCOLS|cd"},
        {"mnuFormForm_6", "abENCTYPE|cd", "abENCTYPE|cd"},
        {"mnuFormForm_8", "abMAX|cd", "abMAX|cd"},
        {"mnuFormForm_9", "abMAXLENGTH|cd", "abMAXLENGTH|cd"},
        {"mnuFormForm_11", "abMETHOD=|cd", "abMETHOD=|cd"},
        {"mnuFormForm_12", "abMIN|cd", "abMIN|cd"},
        {"mnuFormForm_13", "abNAME=|cd", "abNAME=|cd"},
        {"mnuFormForm_14", "abROWS|cd", "abROWS|cd"},
        {"mnuFormForm_15", "abSCRIPT|cd", "abSCRIPT|cd"},
        {"mnuFormForm_16", "abSELECTED|cd", "abSELECTED|cd"},
        {"mnuFormForm_18", "abSRC=|cd", "abSRC=|cd"},
        {"mnuFormForm_19", "abTEXTAREA|cd", "abTEXTAREA|cd"},
        {"mnuFormForm_21", "abVALUE=|cd", "abVALUE=|cd"},
        {"mnuFormAdd_1", "abTYPE=CHECKBOX|cd", "abTYPE=CHECKBOX|cd"},
        {"mnuFormAdd_2", "abTYPE=HIDDEN|cd", "abTYPE=HIDDEN|cd"},
        {"mnuFormAdd_3", "abTYPE=IMAGE|cd", "abTYPE=IMAGE|cd"},
        {"mnuFormAdd_4", "abTYPE=PASSWORD|cd", "abTYPE=PASSWORD|cd"},
        {"mnuFormAdd_6", "abTYPE=RESET|cd", "abTYPE=RESET|cd"},
        {"mnuFormAdd_7", "abTYPE=RADIO|cd", "abTYPE=RADIO|cd"},
        {"mnuFormAdd_8", "abTYPE=SCRIBBLE|cd", "abTYPE=SCRIBBLE|cd"},
        {"mnuFormAdd_9", "abTYPE=SUBMIT|cd", "abTYPE=SUBMIT|cd"},
        {"mnuFormAdd_10", "abTYPE=TEXT|cd", "abTYPE=TEXT|cd"},
    };
    // The hash holds pointers into the array above, which is safe to do because both live until
    // this function returns and the data rows receive strings of their own.
    QHash<QString, const Row *> expected;
    for (const Row &row : rows)
        expected.insert(QString::fromLatin1(row.name), &row);

    // The walk goes over the menus' own tables, so a row without an expected result fails.
    const QString word = QStringLiteral("XYZ");
    // The selection over two lines, which ends in a line break. Put in place of XYZ, it turns
    // "ab<H1>XYZ|</H1>cd" into "ab<H1>X\nY Z\n|</H1>cd", so the table needs no third result for
    // each action.
    const QString lines = QStringLiteral("X\nY Z\n");
    for (const TagMenu *menu : DocumentTagMenus()) {
        for (const QString &name : writingRows(*menu)) {
            const QByteArray tag = name.toLatin1();
            // Taking the entry out does two jobs. What is left after the walk are results for
            // actions that no menu has, and a name that occurs twice in the menus finds nothing
            // the second time and is reported as well.
            const Row *row = expected.take(name);
            if (!row) {
                // The result "(none)" is one that no action produces, so the row fails under a
                // name that says why. Skipping the action silently would let a new menu item go
                // untested.
                QTest::addRow("%s has no expected result", tag.constData())
                    << name << QStringLiteral("ab|cd") << QStringLiteral("(none)");
                continue;
            }
            const QString withSelection = QString::fromLatin1(row->withSelection);
            QTest::addRow("%s, caret", row->name)
                << name << QStringLiteral("ab|cd") << QString::fromLatin1(row->withCaret);
            QTest::addRow("%s, word", row->name)
                << name << QStringLiteral("ab[XYZ]cd") << withSelection;
            // The replacement works on a copy, as withSelection is constant. Where the selection
            // is dropped the result has no XYZ, nothing is replaced, and the expected text is the
            // same as for a single word.
            QTest::addRow("%s, lines", row->name) << name << QStringLiteral("ab[X\nY Z\n]cd")
                                                  << QString(withSelection).replace(word, lines);
        }
    }
    // Entries still here were never met in the walk. Each gets a row of its own; when the menus
    // hold no action of that name, everyRow() stops at its lookup and the row's title tells the
    // reason. The const view keeps the loop from detaching the hash.
    for (const Row *row : std::as_const(expected)) {
        QTest::addRow("%s is in no menu", row->name)
            << QString::fromLatin1(row->name) << QStringLiteral("ab|cd")
            << QString::fromLatin1(row->withCaret);
    }
}

// Loads the text, triggers the action and compares text, selection and caret in one string, so a
// caret that is off by one fails just as wrong markup does.
void TestTags::everyRow()
{
    QFETCH(QString, name);
    QFETCH(QString, before);
    QFETCH(QString, after);
    load(before);
    QAction *a = action(name);
    // Ends the row here when the action is missing, before the pointer is used, and gives the name
    // that was not found.
    QVERIFY2(a, qPrintable(name));
    a->trigger();
    // Read before any posted event is delivered. An item that queues a key press is therefore seen
    // before its last caret step: mnubodybody_6 is expected as "ab BGCOLOR=\"\"|cd", and
    // insertAndStepLeftQueuesOneKeyPress() follows it to the end.
    QCOMPARE(marked(), after);
}

// Each row pairs markup as the tables would have it with its lower-case form. Between them they
// mark the border: names of tags and attributes change, while anything a reader or a server might
// see keeps its case.
void TestTags::lowerCaseMarkup_data()
{
    QTest::addColumn<QString>("markup");
    QTest::addColumn<QString>("lower");
    // Covers the three ways an attribute can appear: with a quoted value in either kind of quotes,
    // with a bare value, and with no value at all. ISMAP changes because a name standing alone is
    // still a name.
    QTest::newRow("a tag and its attributes") << "<IMG SRC=\"Big.GIF\" ALT='A B' WIDTH=10 ISMAP>"
                                              << "<img src=\"Big.GIF\" alt='A B' width=10 ismap>";
    QTest::newRow("an end tag") << "</TD>"
                                << "</td>";
    QTest::newRow("text and a comment as they are") << "<!-- KEEP --><B>Bold TEXT</B>"
                                                    << "<!-- KEEP --><b>Bold TEXT</b>";
    QTest::newRow("a declaration as it is") << "<!DOCTYPE HTML>"
                                            << "<!DOCTYPE HTML>";
    // The reference stays as it is even with a tag right behind it that does change, since the
    // names of character references depend on case.
    QTest::newRow("a reference as it is") << "&NBSP;<BR>"
                                          << "&NBSP;<br>";
    // Without quotes the value ends at the blank: X.HTM keeps its capitals, and TARGET after it is
    // a name again.
    QTest::newRow("a bare value as it is") << "<A HREF=X.HTM TARGET=_TOP>"
                                           << "<a href=X.HTM target=_TOP>";
}

// With Lower-Case Markup on, the names of what the menus write are in lower case, values and
// text as they are; the menus' own rows then write so. Off, markup is as the tables have it.
void TestTags::lowerCaseMarkup()
{
    QFETCH(QString, markup);
    QFETCH(QString, lower);
    // With the setting off the markup has to come back untouched. This also shows that each row
    // starts with the setting off.
    QCOMPARE(MarkupInCase(markup), markup);
    SetLowerCaseMarkup(true);
    QCOMPARE(MarkupInCase(markup), lower);
    // The second half goes through a menu action, to show that the rows consult the setting when
    // they write, since the menus were built by init() before it was turned on.
    load(QStringLiteral("ab|cd"));
    action(QStringLiteral("mnuHeadHeadings_0"))->trigger();
    QCOMPARE(marked(), QStringLiteral("ab<h1>|</h1>cd"));
    // The setting does not belong to the editor or the menus, so a new fixture does not reset it.
    // The next row, and the other tests that expect capitals, need it off again.
    SetLowerCaseMarkup(false);
}

// The caret lands five characters before the end of an H1 insertion wherever that end lies.
void TestTags::caretIsExactInLargeDocuments_data()
{
    // The column is the position where the inserted text ends. The values lie beyond 32,767 and
    // 65,535, the limits of signed and unsigned 16-bit positions, where a narrower type would wrap
    // and put the caret somewhere else.
    QTest::addColumn<int>("end");
    QTest::newRow("end at 20") << 20;
    QTest::newRow("end at 40,000 (past 15 bits)") << 40'000;
    // With this end the selection starts at 65,550 - 14 = 65,536, so every position involved lies
    // past the 16-bit range.
    QTest::newRow("end at 65,550 (past 16 bits)") << 65'550;
    QTest::newRow("end at 4,000,000") << 4'000'000;
}

void TestTags::caretIsExactInLargeDocuments()
{
    QFETCH(int, end);
    // Eleven-character example scaled up: the last five characters are selected.
    const int before = end - 4 - 5 - 5;
    // The 14 characters taken off are "<H1>" (4), "hello" (5) and "</H1>" (5). For an end of 20
    // that leaves 6 filler characters, so the document has 11 characters before the command and 20
    // after it.
    m_editor->loadText(QString(before, QLatin1Char('x')) + QStringLiteral("hello"));
    QVERIFY(m_editor->select(before, 5));
    action(QStringLiteral("mnuHeadHeadings_0"))->trigger();
    QCOMPARE(m_editor->length(), end);
    // The closing tag is five characters long, so the caret stands just before it: at 15 when the
    // end is 20.
    QCOMPARE(m_editor->selectionStart(), end - 5);
    QCOMPARE(m_editor->selectionLength(), 0);
    // Only the tail is compared, which keeps a failure message short even when the document has
    // four million characters.
    QCOMPARE(m_editor->text().mid(before), QStringLiteral("<H1>hello</H1>"));
}

// The last argument of both functions is how far the caret steps back from the end of what was
// written. A step that would pass the start of the document is not cut short to 0; it is not taken
// at all.
void TestTags::caretStepBeforeStartLeavesCaretAfterText()
{
    load(QStringLiteral("|"));
    // The text ends at 3, so four steps back would lead to -1, and the caret stays at 3.
    InsertWithCaret(*m_editor, QStringLiteral("<B>"), 4);
    QCOMPARE(marked(), QStringLiteral("<B>|"));
    // Now the tags are added behind "<B>", and the text ends at 3 + 3 + 4 = 10. A step of 100 is
    // again too far, so the caret stays after "</I>" instead of going between the tags.
    WrapSelection(*m_editor, QStringLiteral("<I>"), QStringLiteral("</I>"), 100);
    QCOMPARE(marked(), QStringLiteral("<B><I></I>|"));
}

// A command may change the document in several places, yet one undo has to take back all of it,
// and typing before or after must not merge with it.
void TestTags::commandIsOneUndoStep()
{
    load(QStringLiteral("|"));
    QTest::keyClicks(edit(), QStringLiteral("abc"));
    // Selects the "b". The command keeps it and writes after it, which leaves the caret before the
    // "c"; that is where the next keys go.
    QVERIFY(m_editor->select(1, 1));
    action(QStringLiteral("mnuAlignP_0"))->trigger();
    QTest::keyClicks(edit(), QStringLiteral("xy"));
    QCOMPARE(m_editor->text(), QStringLiteral("ab ALIGN=LEFTxyc"));

    // The two typed characters go together as one step, and the command stays. Had the typing
    // merged with the command, this undo would have removed both.
    m_editor->undo();
    QCOMPARE(m_editor->text(), QStringLiteral("ab ALIGN=LEFTc"));
    // The second undo takes back the whole command and nothing of the "abc" typed before it.
    m_editor->undo();
    QCOMPARE(m_editor->text(), QStringLiteral("abc"));
    // Redo brings back the command alone; the typed "xy" would need a further redo.
    m_editor->redo();
    QCOMPARE(m_editor->text(), QStringLiteral("ab ALIGN=LEFTc"));
}

void TestTags::lineBreaksAreNormalised()
{
    load(QStringLiteral("|"));
    // Holds all three kinds of line break and a no-break space. Each break has to become a single
    // "\n", with "\r\n" counting as one break and not two, while the no-break space must not turn
    // into an ordinary blank.
    ReplaceSelection(*m_editor, QStringLiteral("a\r\nb\rc\nd\u00A0e"));
    QCOMPARE(m_editor->text(), QStringLiteral("a\nb\nc\nd\u00A0e"));
    // Five visible letters, three breaks and the no-break space make 9; a "\r\n" kept as two
    // characters would make it 10.
    QCOMPARE(m_editor->length(), 9);
    // Positions count a break as one character, so the first five are "a", a break, "b", a break
    // and "c". The selected text has to use "\n" between lines just as the full text does.
    QVERIFY(m_editor->select(0, 5));
    QCOMPARE(m_editor->selectedText(), QStringLiteral("a\nb\nc"));
}

// Some items write a pair of quotes and then step back between them by queuing a press of the Left
// key. The test separates the two stages: first what the command does itself, then what the queued
// key does.
void TestTags::insertAndStepLeftQueuesOneKeyPress()
{
    // The editor has to be in the active window and hold the focus before the command runs, so
    // that the key press reaches it once it is delivered.
    edit()->show();
    QApplication::setActiveWindow(edit());
    edit()->setFocus();
    QVERIFY(QTest::qWaitForWindowActive(edit()));
    load(QStringLiteral("ab[XYZ]cd"));
    // Counts the Left presses that reach the editor.
    int lefts = 0;
    // Declared after the integer it counts into, so it is destroyed first. Qt drops an event
    // filter when the filtering object goes, so it need not be removed by hand.
    KeyCounter counter(Qt::Key_Left, lefts);
    edit()->installEventFilter(&counter);
    action(QStringLiteral("mnubodybody_6"))->trigger();
    // The key press is handled only once the command has returned.
    QCOMPARE(marked(), QStringLiteral("ab BGCOLOR=\"\"|cd"));
    // Still zero at this point, which shows that the key was posted to the event queue and not
    // sent during the command.
    QCOMPARE(lefts, 0);
    // Everything the command queued, delivered: exactly one Left, and the caret between the
    // quotes.
    QCoreApplication::sendPostedEvents();
    // Exactly one is wanted: none would leave the caret behind the closing quote, and two would
    // put it before the opening one.
    QCOMPARE(lefts, 1);
    // The caret moved from 13, the end of "ab BGCOLOR=\"\"", to 12, between the quotes, where the
    // user can type the value at once.
    QCOMPARE(marked(), QStringLiteral("ab BGCOLOR=\"|\"cd"));
}

// Heading and Link commands give the editor the focus before they write; the others write
// where it is.
void TestTags::focusStep_data()
{
    // One column names the action, the other says whether the editor should have the focus once it
    // has run.
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("takesFocus");
    QTest::newRow("Heading H1") << "mnuHeadHeadings_0" << true;
    QTest::newRow("Link Url Http") << "mnuUrls_0" << true;
    QTest::newRow("Link Anchor") << "mnuLinkUrl_0" << true;
    QTest::newRow("Link Href") << "mnuLinkUrl_6" << true;
    // Taking the focus is a property of the single row, not of the whole menu: Link's MD writes
    // without taking it, unlike Anchor and Href in the same menu.
    QTest::newRow("Link MD") << "mnuLinkUrl_7" << false;
    QTest::newRow("Style Big") << "mnuStyleStyle_0" << false;
}

void TestTags::focusStep()
{
    QFETCH(QString, name);
    QFETCH(bool, takesFocus);
    // A window of the test's own, with a line edit beside the editor so that something else can
    // hold the focus. Adding the widgets to the layout makes them children of the window, which
    // destroys them at the end of the row.
    QWidget window;
    auto *layout = new QVBoxLayout(&window);
    auto *other = new QLineEdit;
    layout->addWidget(other);
    // The window takes the editor's widget with it when it goes, also when a check fails; the
    // editor then knows it has none, and nothing is deleted twice.
    layout->addWidget(edit());
    window.show();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    other->setFocus();
    // Waits until the line edit really has the focus. Otherwise the check at the end could succeed
    // merely because the editor had it from the start.
    QTRY_VERIFY(other->hasFocus());
    // Loaded only after the focus has settled; the expected "false" rows also rely on loading a
    // text not moving the focus to the editor.
    load(QStringLiteral("ab|cd"));
    action(name)->trigger();
    // No events are processed after the trigger, so the command has to move the focus itself
    // before it returns.
    QCOMPARE(edit()->hasFocus(), takesFocus);
}

// Wizard items hand a command to the target and must leave the document alone. The test builds its
// own pair of menus, because the fixture's target has nothing to receive commands.
void TestTags::wizardItemsInsertNothing()
{
    load(QStringLiteral("ab[XYZ]cd"));
    QList<Command> commands;
    // The second function notes each command it is given instead of opening a wizard. It refers to
    // the local list, which is declared before the owner of the menus and so outlives them.
    const TagMenuTarget target{[this]() -> Editor * { return m_editor.get(); },
                               [&commands](Command command) { commands << command; }};
    // A separate owner keeps these actions apart from the fixture's actions of the same names, so
    // the lookup below cannot find one that has no receiver.
    QWidget owner;
    // The result of FindTagMenu() is used without a check, so both names have to be those of
    // existing menus.
    for (const char *menu : {"mnuImage", "mnuform"})
        BuildTagMenu(*FindTagMenu(menu), target, &owner);
    for (const char *item : {"mnuImageImage_0", "mnuformwizard"}) {
        QAction *a = owner.findChild<QAction *>(QString::fromLatin1(item));
        QVERIFY2(a, item);
        a->trigger();
    }
    // Compared as a list, so each item has to send its command exactly once, in the order the
    // items were chosen.
    QCOMPARE(commands, (QList<Command>{Command::ImageWizard, Command::FormWizard}));
    // The selection has to survive too: "XYZ" is still marked as selected, not just present in the
    // text.
    QCOMPARE(marked(), QStringLiteral("ab[XYZ]cd"));
}

namespace {

// Appends the markup of every row, descending into submenus at any depth. Unlike writingRows() it
// does not sort rows by kind, so the list may also hold pieces that contain no markup; the
// patterns applied to it find nothing in those.
void CollectMarkup(const TagMenu &menu, QStringList &pieces)
{
    for (const TagItems &items : menu.items) {
        for (const TagRow &row : items.rows) {
            // Opening and closing text are joined into one piece, so a row that wraps gives
            // "<H1></H1>". The end of a piece matters to the attribute pattern, which accepts a
            // lone name only when it fills the whole piece.
            pieces << QString::fromLatin1(row.text) + QString::fromLatin1(row.close);
            if (row.submenu)
                CollectMarkup(*row.submenu, pieces);
        }
    }
}

} // namespace

// Every element and attribute a tag menu writes is one the typing help completes.
void TestTags::typingHelpKnowsWhatTheMenusInsert()
{
    QStringList pieces;
    for (const TagMenu *menu : DocumentTagMenus())
        CollectMarkup(*menu, pieces);
    // Finds the name in opening and closing tags alike. The slash is optional and not captured,
    // and the name has to start with a letter, so the "<!--" of a comment is passed over.
    static const QRegularExpression tag(QStringLiteral("</?([A-Za-z][A-Za-z0-9]*)"));
    // "NAME=" anywhere, or a piece that is a blank and a name alone (" ISMAP").
    static const QRegularExpression attribute(
        QStringLiteral("([A-Za-z][A-Za-z0-9-]*)=|^ ([A-Za-z][A-Za-z0-9-]*)$"));
    // Collects all unknown names instead of stopping at the first, so one run shows everything the
    // vocabulary lacks.
    QStringList unknown;
    for (const QString &piece : std::as_const(pieces)) {
        for (const QRegularExpressionMatch &m : tag.globalMatch(piece)) {
            if (!vocabulary::IsElement(m.captured(1)))
                unknown << QLatin1Char('<') + m.captured(1) + QLatin1Char('>');
        }
        // A piece can give several attributes, and a tag can give both kinds of name: "<HR SIZE= "
        // yields HR in the loop above and SIZE in this one.
        for (const QRegularExpressionMatch &m : attribute.globalMatch(piece)) {
            // Only one of the two alternatives takes part in a match, and the other's capture is
            // empty: "SRC=" fills the first, " ISMAP" the second. A lone name can also be an
            // element, as in the Image menu's " IMG", so the check below accepts either kind.
            const QString name = m.captured(1).isEmpty() ? m.captured(2) : m.captured(1);
            // " IDENT" is two rows' own spelling of INDENT, which the list offers instead.
            if (!vocabulary::IsAttribute(name) && !vocabulary::IsElement(name)
                && name != QLatin1String("IDENT"))
                unknown << name;
        }
    }
    // A pair of tags gives its name twice, and several menus write the same attributes, so the
    // message would otherwise repeat itself.
    unknown.removeDuplicates();
    QVERIFY2(unknown.isEmpty(), qPrintable(unknown.join(QLatin1Char(' '))));
}

// Widgets, focus and key events need a full QApplication, which this macro creates before it runs
// the tests.
QTEST_MAIN(TestTags)
#include "tst_tags.moc"
