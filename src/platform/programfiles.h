#pragma once

#include <QString>

// Files that ship with the program (templates): looked for in the program's own directory,
// then in the installed data directory (<data>/quelm/).
namespace programfiles {

// The path of a shipped file; when it is nowhere, the path it would have in the program's
// directory.
QString locate(const QString &name);

// Looks in this directory only, in place of the usual ones (tests); empty goes back.
void useDirectory(const QString &directory);

} // namespace programfiles
