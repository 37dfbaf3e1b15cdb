#include "apptest.h"

void AppTest::init()
{
    m_app = std::make_unique<AppFixture>();
    m_frame = m_app->frame.get();
    m_talk = &m_app->talk;
}

void AppTest::cleanup()
{
    if (m_app)
        m_app->verifyConversationFinished();
    m_app.reset();
    m_frame = nullptr;
    m_talk = nullptr;
}
