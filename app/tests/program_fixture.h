#pragma once

#include "app/program_windows.h"
#include "window_test_support.h"

#include <QLineEdit>
#include <QPushButton>
#include <QSettings>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

namespace window_test {

// The whole program on a scratch program folder, a scratch work folder for the files a test
// reads and writes, and the program's dialogs answered by a log.
class program_fixture {
protected:
    message_log log_;
    QTemporaryDir program_folder_;
    QTemporaryDir work_folder_;
    // The program's own state (the recent wells) goes here, not into the user's config folder.
    QTemporaryDir config_folder_;
    std::unique_ptr<program_windows> windows_;

    TForm1& form() { return windows_->form1; }
    template <typename T> T* find(const char* name) { return window_test::find<T>(&form(), name); }
    QLineEdit* field(const char* name) { return find<QLineEdit>(name); }
    void press(const char* button) { QTest::mouseClick(find<QPushButton>(button), Qt::LeftButton); }
    QString in_program(const char* name) const { return program_folder_.filePath(name); }
    QString in_work(const char* name) const { return work_folder_.filePath(name); }

    // Each test's dialogs go to an empty log.
    void answer_dialogs() {
        keep_state_apart();
        dialogs::set_dialogs(&log_);
        log_ = message_log{};
    }
    // Starts the program on its folder and waits until the main window shows.
    void start() {
        keep_state_apart();
        windows_ = std::make_unique<program_windows>(program_folder_.path());
        form().show();
        QVERIFY(QTest::qWaitForWindowExposed(&form()));
    }
    void keep_state_apart() {
        QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, config_folder_.path());
    }
    // Starts the program with the shipped catalogue, its main window active so that its
    // keyboard shortcuts answer.
    void start_active_with_shipped_catalogue() {
        QFile::copy(QStringLiteral(SHIPPED_DATA_DIR "/base_cols_default.ini"),
                    in_program("base_cols_default.ini"));
        start();
        form().activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&form()));
    }
    void close_program() {
        windows_.reset();
        dialogs::set_dialogs(nullptr);
    }
};

} // namespace window_test
