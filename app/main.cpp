#include "app/form1.h"
#include "dialogs/form2.h"
#include "dialogs/form3.h"
#include "dialogs/form4.h"

#include <QApplication>

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    // The main window first: the dialogs read the catalogue and gradients it loads.
    TForm1 form1;
    TForm2 form2(&form1);
    TForm3 form3(&form1);
    TForm4 form4(&form1);
    form1.show();
    return app.exec();
}
