#pragma once

#include "appfixture.h"

#include <QObject>

#include <memory>

class MainFrame;

// The base of the test classes that drive the whole program: before each test a fresh program
// (AppFixture), after it a check that the conversation went as scripted, then nothing left.
class AppTest : public QObject
{
    Q_OBJECT

protected:
    QString path(const QString &name) const { return m_app->path(name); }
    DocumentWindow *active() const { return m_app->active(); }
    DocumentWindow *newWindow() const { return m_app->newWindow(); }
    void trigger(const char *item) const { m_app->trigger(item); }
    // Closes every document window without the closing question (their changes are let go).
    void closeAllDocuments();

    std::unique_ptr<AppFixture> m_app;
    MainFrame *m_frame = nullptr;
    ScriptedConversation *m_talk = nullptr;

protected Q_SLOTS:
    void init();
    void cleanup();
};
