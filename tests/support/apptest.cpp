/*
 * Builds a fixture before each test and lends out its frame and conversation until cleanup drops
 * all three.
 */
#include "apptest.h"

#include "app/documentwindow.h"
#include "app/mainframe.h"

#include <QMdiArea>
#include <QMdiSubWindow>
#include <QRegularExpression>
#include <QTest>

void AppTest::init()
{
    // A command whose window nobody provides only warns in the program: here it fails.
    QTest::failOnWarning(QRegularExpression(QStringLiteral("no window is provided")));
    m_app = std::make_unique<AppFixture>();
    m_frame = m_app->frame.get();
    m_talk = &m_app->talk;
}

void AppTest::closeAllDocuments()
{
    for (QMdiSubWindow *sub : m_frame->mdiArea()->subWindowList()) {
        // With the modified flag cleared, closing has no changes to ask about.
        if (auto *document = qobject_cast<DocumentWindow *>(sub->widget()))
            document->document().setModified(false);
        sub->close();
    }
    QVERIFY(!m_frame->AnyDocumentOpen());
}

void AppTest::cleanup()
{
    // Checked while the conversation still exists, since the reset destroys it.
    if (m_app)
        m_app->verifyConversationFinished();
    m_app.reset();
    m_frame = nullptr;
    m_talk = nullptr;
}
