#include "app/application_identity.h"
#include "app/program_windows.h"
#include "app/qt_translation.h"

#include <QApplication>

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    set_application_identity();
    install_qt_russian(app);
    program_windows windows(QCoreApplication::applicationDirPath());
    windows.form1.show();
    return app.exec();
}
