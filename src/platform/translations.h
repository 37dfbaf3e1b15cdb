#pragma once

#include <QLocale>

class QCoreApplication;

// The program's own texts in the user's language, where a translation of them comes with it
// (German now; English is the source). The texts the program's windows are built with stay as
// they are in every language: only what is not one of them is in the catalogue.
void InstallTranslations(QCoreApplication &application, const QLocale &locale = QLocale());
