// The main window's costs an engineer feels: one "Расчет" with the repaint of its chart, a
// unit switch with all four charts calculated, and the time until the window is shown.
#include "app/form1.h"
#include "widgets/radio_group.h"
#include "widgets/string_grid.h"

#include <QElapsedTimer>
#include <QFile>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QPushButton>
#include <QtTest>
#include <qcustomplot.h>

#include <unistd.h>

namespace {

// Milliseconds since this process was started, from the kernel's start time.
double ms_since_process_start() {
    QFile stat(QStringLiteral("/proc/self/stat"));
    QFile uptime(QStringLiteral("/proc/uptime"));
    if (!stat.open(QIODevice::ReadOnly) || !uptime.open(QIODevice::ReadOnly))
        return -1.0;
    // The second field of the stat line is the process name in parentheses, which may itself hold
    // spaces or a closing parenthesis. Cutting after the last one leaves the third field at index
    // 0, so index 19 is field 22, the start time in clock ticks since boot.
    const QByteArray line = stat.readAll();
    const QList<QByteArray> fields = line.mid(line.lastIndexOf(')') + 2).split(' ');
    const double start_s = fields.at(19).toDouble() / static_cast<double>(sysconf(_SC_CLK_TCK));
    // The first number of uptime is seconds since boot, the same origin as the start time, so the
    // two subtract directly. With 100 ticks a second, a start at tick 250000 is 2500 s, and an
    // uptime of 2500.32 gives 320 ms.
    const double now_s = uptime.readAll().split(' ').at(0).toDouble();
    return (now_s - start_s) * 1000.0;
}

} // namespace

// One window serves all the benchmarks, which Qt Test runs in the order declared. The table
// benchmarks leave their long tables in it, so in a full run unitSwitchWithFourCharts no longer
// works on the 49 rows of initTestCase.
class Form1Bench : public QObject {
    Q_OBJECT

    std::unique_ptr<TForm1> form_;

    // The name must be that of a line edit in the window: findChild gives null for an unknown one,
    // and the result is used at once.
    void type(const char* field, const char* text) {
        form_->findChild<QLineEdit*>(QString::fromLatin1(field))->setText(QString::fromUtf8(text));
    }
    QPushButton* button(const char* name) {
        return form_->findChild<QPushButton*>(QString::fromLatin1(name));
    }

private slots:
    // Qt Test calls this once before the first benchmark, so the window's start is timed a single
    // time.
    void initTestCase() {
        QElapsedTimer shown;
        shown.start();
        const double before_window = ms_since_process_start();
        form_ = std::make_unique<TForm1>(QCoreApplication::applicationDirPath());
        form_->show();
        QVERIFY(QTest::qWaitForWindowExposed(form_.get()));
        qInfo("start-up: %.0f ms from process start to the shown window (%.0f ms of it for the "
              "window itself)",
              before_window + static_cast<double>(shown.elapsed()),
              static_cast<double>(shown.elapsed()));

        const char* fields[][2] = {{"Edit1", "12000"}, {"Edit2", "3000"},  {"Edit4", "12000"},
                                   {"Edit6", "35"},    {"Edit9", "1,2"},   {"Edit10", "800"},
                                   {"Edit11", "1,8"},  {"Edit12", "2000"}, {"Edit13", "4000"},
                                   {"Edit15", "1,9"},  {"Edit14", "6000"}, {"Edit16", "6000"},
                                   {"Edit21", "30"},   {"Edit22", "40"},   {"Edit23", "80"}};
        for (const auto& f : fields)
            type(f[0], f[1]);
        auto* grid = form_->findChild<widgets::string_grid*>(QStringLiteral("StringGrid1"));
        // The intervals join without gaps and reach past the 12000 m bottom: row 49 runs from
        // 11760 to 12005.
        for (int r = 1; r <= 49; ++r) {
            grid->set_cell(1, r, QString::number((r - 1) * 245));
            grid->set_cell(2, r, QString::number(r * 245));
            grid->set_cell(3, r, QStringLiteral("0,0105"));
            grid->set_cell(5, r, QStringLiteral("0,0175"));
        }
    }

    void runTabWithRepaint() {
        QPushButton* run = button("run_wellhead");
        QCustomPlot* chart = form_->results().charts().chart(1);
        QBENCHMARK {
            run->click();
            chart->replot(QCustomPlot::rpImmediateRefresh);
        }
    }

    // A table file of 10 000 gradient and 10 000 gauge rows saved from and loaded into the
    // window's tables, the widget fill included. Loading alternates between two files so
    // that every load changes every cell.
    void fillTables(const char* decimals) {
        // Having a parameter, this slot is not run by Qt Test as a test of its own. Row 0 is left
        // alone, hence 10001 rows for 10000 of data; row 3, column 2 with ",25" becomes "32,25".
        for (const char* name : {"StringGrid1", "StringGrid2"}) {
            auto* grid = form_->findChild<widgets::string_grid*>(QString::fromLatin1(name));
            grid->set_size(grid->col_count(), 10001);
            for (int r = 1; r <= 10000; ++r)
                for (int c = 1; c < grid->col_count(); ++c)
                    grid->set_cell(c, r, QString::number(r * 10 + c) + QLatin1String(decimals));
        }
    }
    void tableFileSave() {
        QTemporaryDir dir;
        // Filling stays outside QBENCHMARK so that only the save is timed.
        fillTables(",25");
        QBENCHMARK {
            form_->files().save_ini(2, dir.filePath(QStringLiteral("tables.ini")));
        }
    }
    void tableFileLoad() {
        QTemporaryDir dir;
        const QStringList files = {dir.filePath(QStringLiteral("a.ini")),
                                   dir.filePath(QStringLiteral("b.ini"))};
        fillTables(",25");
        form_->files().save_ini(2, files[0]);
        fillTables(",75");
        form_->files().save_ini(2, files[1]);
        // The tables now show the second file's values, so the first pass must load files[0] to
        // change them.
        int file = 1;
        QBENCHMARK {
            file = 1 - file;
            form_->files().load_ini(2, files[file]);
        }
    }

    void unitSwitchWithFourCharts() {
        // All four calculations are run beforehand, so each chart has results when the unit
        // changes.
        for (const char* run :
             {"run_wellhead", "run_upper_burst", "run_cementing", "run_operation"})
            button(run)->click();
        auto* units = form_->findChild<widgets::radio_group*>(QStringLiteral("RadioGroup1"));
        int unit = 1;
        QBENCHMARK {
            unit = 1 - unit;
            units->item(unit)->click();
            for (int mode = 1; mode <= 4; ++mode)
                form_->results().charts().chart(mode)->replot(QCustomPlot::rpImmediateRefresh);
        }
    }
};

QTEST_MAIN(Form1Bench)
#include "form1_bench.moc"
