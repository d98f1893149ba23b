#pragma once

#include "app/form1.h"
#include "dialogs/form2.h"
#include "dialogs/form3.h"
#include "dialogs/form4.h"

#include <QString>

// The program's four windows, created in this order and kept until it ends: the dialogs
// edit the catalogue and the default gradients that the main window loads first.
struct program_windows {
    explicit program_windows(const QString& program_folder);

    TForm1 form1;
    TForm2 form2;
    TForm3 form3;
    TForm4 form4;
};
