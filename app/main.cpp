#include "app/application_identity.h"
#include "app/program_paths.h"
#include "app/program_windows.h"
#include "app/qt_translation.h"
#include "cli/command_line.h"
#include "cli/library_messages.h"

#include <QApplication>

#include <iostream>
#include <memory>

int main(int argc, char* argv[]) {
    QStringList args;
    for (int i = 1; i < argc; ++i)
        args.append(QString::fromLocal8Bit(argv[i]));
    const cli::command command = cli::command_of(args);
    if (command != cli::command::window) {
        // The commands never show a window, so they need no display.
        qputenv("QT_QPA_PLATFORM", "offscreen");
        drop_library_notes();
        const std::unique_ptr<QCoreApplication> app =
            cli::needs_widgets(command) ? std::make_unique<QApplication>(argc, argv)
                                        : std::make_unique<QCoreApplication>(argc, argv);
        const program_paths paths(QCoreApplication::applicationDirPath());
        const cli::program_files files{
            paths.startup_catalogue(), paths.shipped_file(QStringLiteral("obj_plast.xlsx")),
            paths.shipped_file(QStringLiteral("base_cols_default.ini"))};
        return cli::run_command(args, files, std::cout, std::cerr);
    }
    QApplication app(argc, argv);
    set_application_identity();
    install_qt_russian(app);
    program_windows windows(QCoreApplication::applicationDirPath());
    windows.form1.show();
    return app.exec();
}
