#pragma once

#include <QApplication>

#include <string>

// The application widgets need, made on first use with no display. It is never destroyed:
// ending the application at exit drops Qt's hold on the fonts fontconfig loaded, which the
// leak check would then report as lost.
inline void offscreen_application(const char* target) {
    static int argc = [] {
        qputenv("QT_QPA_PLATFORM", "offscreen");
        return 1;
    }();
    static std::string name = target;
    static char* argv[] = {name.data(), nullptr};
    static const QApplication* const app = new QApplication(argc, argv);
    Q_UNUSED(app);
}

// fontconfig loses a few hundred bytes parsing its configuration, once, when a widget first
// asks Qt for a font; nothing here can free them. Included by one source file per target.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libfontconfig\n";
}
