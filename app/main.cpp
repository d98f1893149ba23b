#include <QApplication>
#include <QWidget>

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QWidget main_window;
    main_window.setWindowTitle(QStringLiteral("Form1"));
    main_window.resize(1372, 831);
    main_window.show();
    return app.exec();
}
