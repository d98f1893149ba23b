/*
 * Builds the main window first, then the dialogs from its parts, and hands it their addresses.
 */
#include "app/program_windows.h"

program_windows::program_windows(const QString& program_folder)
    : form1(program_folder), form2(form1.inputs().catalogue_draft(), &form1),
      form3(form1.inputs().gradients_draft(), &form1),
      form4(form1.results().chart_control(), &form1) {
    form1.attach_dialogs(&form2, &form3, &form4);
}
