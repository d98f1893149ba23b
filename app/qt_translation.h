#pragma once

class QCoreApplication;

// Puts Qt's own Russian translation in place, so the standard dialogs (open, save, folder,
// colour, the message box buttons) speak the language of the rest of the program. Returns
// false when the translation is not installed; the dialogs then stay in English.
bool install_qt_russian(QCoreApplication& app);
