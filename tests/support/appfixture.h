#pragma once

#include "scriptedconversation.h"

#include <QString>
#include <QTemporaryDir>

#include <memory>

class MDIForm1;

// A fresh program for one test: a temporary folder holding its own settings file, a scripted
// conversation in place of dialogs, and a main frame with its start-up document.
class AppFixture
{
public:
    AppFixture();
    ~AppFixture();

    QString path(const QString &name) const { return dir.filePath(name); }

    QTemporaryDir dir;
    ScriptedConversation talk;
    std::unique_ptr<MDIForm1> frame;
};
