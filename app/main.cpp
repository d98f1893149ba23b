#include "app/application_identity.h"
#include "app/program_paths.h"
#include "app/program_windows.h"
#include "app/qt_translation.h"
#include "cli/command_line.h"
#include "cli/library_messages.h"
#include "io/native_path.h"

#include <QApplication>

#include <iostream>

namespace {

// The arguments after the program name, file names kept byte for byte.
QStringList arguments_of(int argc, char* argv[]) {
    QStringList args;
    for (int i = 1; i < argc; ++i)
        args.append(io::path_from_native(QByteArray(argv[i])));
    return args;
}

} // namespace

int main(int argc, char* argv[]) {
    const bool command_line = cli::names_a_command(arguments_of(argc, argv));
    if (command_line) {
        // The commands never show a window, so they need no display.
        qputenv("QT_QPA_PLATFORM", "offscreen");
        drop_library_notes();
    }
    // Takes Qt's own options (-platform, -style, …) out of argv.
    QApplication app(argc, argv);
    const QStringList args = arguments_of(argc, argv);
    if (cli::command_of(args) != cli::command::window) {
        const program_paths paths(QCoreApplication::applicationDirPath());
        const cli::program_files files{
            paths.startup_catalogue(), paths.shipped_file(QStringLiteral("obj_plast.xlsx")),
            paths.shipped_file(QStringLiteral("base_cols_default.ini"))};
        return cli::run_command(args, files, std::cout, std::cerr);
    }
    set_application_identity();
    install_qt_russian(app);
    program_windows windows(QCoreApplication::applicationDirPath());
    windows.form1.show();
    return app.exec();
}
