#include "app/application_identity.h"
#include "app/program_windows.h"

#include <QApplication>

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    set_application_identity();
    program_windows windows(QCoreApplication::applicationDirPath());
    windows.form1.show();
    return app.exec();
}
