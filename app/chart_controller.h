#pragma once

#include "calc/chart_lines.h"
#include "charts/chart_readout.h"
#include "charts/chart_set.h"
#include "charts/series_operations.h"

#include <QObject>
#include <QPoint>

#include <array>
#include <functional>
#include <memory>

class QCPGraph;
class QPen;
class QPlainTextEdit;
class QWidget;
class TForm4;
class program_paths;
namespace widgets {
class field_events;
}

// What the user does on the result charts: zoom and scroll, the axis range fields, the readout
// of a point, the changes of the line editor, the chart menu and the pictures it saves.
class chart_controller : public QObject, public charts::series_operations {
    Q_OBJECT
public:
    // The charts lie on tab_area; the readout box is the window's, shown over it. Pictures are
    // saved where the program's file dialogs start.
    chart_controller(charts::chart_set& charts, QWidget* tab_area, QPlainTextEdit* readout_box,
                     const program_paths& paths);
    ~chart_controller() override;

    // The line editor, created after the charts, opens on a right click on a line.
    void attach_line_editor(TForm4* editor) { line_editor_ = editor; }

    // The readout box and every chart's cross hidden.
    void hide_readout();
    // The unit and whether the preventer's line is shown, as the window's switches say.
    void show_unit(bool mpa, bool bop_line);
    void show_bop_line(bool shown);

    // The cross of the point readout on each chart.
    const std::array<charts::readout_cross, calc::chart_count>& marker_curv() const {
        return marker_curv_;
    }

    void series_active(int chart, int index, bool active) override;
    void series_name(int chart, int index, const QString& title) override;
    void series_col(int chart, int index, const QColor& colour) override;
    void series_style(int chart, int index, bool dashed) override;
    void series_width(int chart, int index, int width) override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void connect_chart(int mode);
    void range_field_key(int mode, int axis, bool from_field, int key);
    void line_clicked(QCPGraph* line, int point_index, Qt::MouseButton button, QPoint position);
    void show_readout(int mode, const QCPGraph* line, int point_index, QPoint position);
    void chart_menu(int mode, QPoint position);
    // Mode 1-5: the tab whose chart is saved, its caption the picture's title.
    void save_chart_image(int mode);
    // The addressed data line; none for a wrong address.
    QCPGraph* addressed_line(int chart, int index) const;
    void change_pen(int chart, int index, const std::function<void(QPen&)>& change);

    charts::chart_set& charts_;
    QWidget* tab_area_;
    QPlainTextEdit* readout_box_;
    const program_paths& paths_;
    TForm4* line_editor_ = nullptr;
    std::unique_ptr<widgets::field_events> range_field_events_;
    std::array<charts::readout_cross, calc::chart_count> marker_curv_{};
    bool bop_line_ = false;
};
