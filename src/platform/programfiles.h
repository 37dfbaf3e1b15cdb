#pragma once

#include <QString>

// Files that ship with the program (templates): looked for in the user's own copies first,
// then in the program's own directory, then in the installed data directory (<data>/quelm/).
namespace programfiles {

// The path of a shipped file; when it is nowhere, the path it would have in the program's
// directory.
QString locate(const QString &name);

// Where the user's own copy of a shipped file goes (<user data>/quelm/), for shipped files the
// user may not change; locate finds it first from then on.
QString userCopy(const QString &name);

// Looks in this directory only, in place of the program's and the installed ones (tests);
// empty goes back.
void useDirectory(const QString &directory);
// Keeps the user's own copies in this directory (tests); empty goes back.
void useUserDirectory(const QString &directory);

} // namespace programfiles
