/*
 * Restyles one chart line at a time, passing changes straight on to series_operations. open_for
 * picks the target and fills the controls with signals blocked; after that the handlers send
 * chart_ and index_ along with the new value. Width and dash are tied: ticking the dash drops the
 * width to the least, and a width above the least clears the dash. The title goes out only on
 * Enter, which the event filter catches.
 */
#include "dialogs/form4.h"

#include "dialogs/designed_font.h"
#include "io/settings_groups.h"
#include "ui_form4.h"
#include "widgets/single_line.h"

#include <QAbstractItemView>
#include <QCheckBox>
#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>
#include <QSignalBlocker>

#include <algorithm>
#include <array>

namespace {

using io::max_drawn_width;
using io::min_drawn_width;

struct named_colour {
    const char* name;
    int red, green, blue;
};

// The old program's standard colour list, in its order.
constexpr std::array<named_colour, 16> standard_colours{{
    {"Black", 0, 0, 0},
    {"Maroon", 128, 0, 0},
    {"Green", 0, 128, 0},
    {"Olive", 128, 128, 0},
    {"Navy", 0, 0, 128},
    {"Purple", 128, 0, 128},
    {"Teal", 0, 128, 128},
    {"Gray", 128, 128, 128},
    {"Silver", 192, 192, 192},
    {"Red", 255, 0, 0},
    {"Lime", 0, 255, 0},
    {"Yellow", 255, 255, 0},
    {"Blue", 0, 0, 255},
    {"Fuchsia", 255, 0, 255},
    {"Aqua", 0, 255, 255},
    {"White", 255, 255, 255},
}};
// Items from this index on are not standard colours; select_colour relies on it to find the extra
// one.
constexpr int standard_count = static_cast<int>(standard_colours.size());

// A one-pixel outline drawn by drawRect reaches one pixel past the given size, so 15 by 15 covers
// pixels 0 to 15 and the frame stays inside the pixmap.
QIcon swatch(const QColor& colour) {
    QPixmap pixmap(16, 16);
    pixmap.fill(colour);
    QPainter painter(&pixmap);
    painter.setPen(Qt::black);
    painter.drawRect(0, 0, pixmap.width() - 1, pixmap.height() - 1);
    return QIcon(pixmap);
}

// The colour travels as the item's data, which select_colour compares and ColorBox1Select sends;
// the name is only for display.
void add_colour(QComboBox* box, const QColor& colour, const QString& name) {
    box->addItem(swatch(colour), name, colour);
}

} // namespace

TForm4::TForm4(charts::series_operations& lines, QWidget* parent)
    : QDialog(parent), ui(std::make_unique<Ui::TForm4>()), lines_(lines) {
    ui->setupUi(this);
    setFont(dialogs::designed_font(font()));
    widgets::keep_fields_single_line(this);
    setModal(false);
    setBackgroundRole(QPalette::Light);
    setAutoFillBackground(true);

    ui->UpDown1->set_range(min_drawn_width, max_drawn_width);
    for (const named_colour& c : standard_colours)
        add_colour(ui->ColorBox1, QColor(c.red, c.green, c.blue), QString::fromLatin1(c.name));
    // The box itself is only a swatch wide; the open list shows the names.
    ui->ColorBox1->view()->setMinimumWidth(120);

    ui->Edit2->installEventFilter(this);
    // activated comes only from a user's choice, whereas toggled also fires when code changes a
    // check box. That is why the handlers below block signals around their own setChecked calls.
    connect(ui->ColorBox1, &QComboBox::activated, this, &TForm4::ColorBox1Select);
    connect(ui->CheckBox2, &QCheckBox::toggled, this, &TForm4::CheckBox2Click);
    connect(ui->CheckBox1, &QCheckBox::toggled, this, &TForm4::CheckBox1Click);
    connect(ui->UpDown1, &up_down::changing, this, &TForm4::UpDown1Changing);
    connect(ui->Button1, &QPushButton::clicked, this, &TForm4::Button1Click);
    FormCreate();
}

TForm4::~TForm4() = default;

void TForm4::FormCreate() {
    setFixedSize(350, 165);
}

void TForm4::open_for(int chart, int index, const line_look& look) {
    FormCreate();
    chart_ = chart;
    index_ = index;
    {
        // Filling shows the line as it is; none of it may reach the chart.
        const QSignalBlocker block_dashed(ui->CheckBox1);
        const QSignalBlocker block_active(ui->CheckBox2);
        const QSignalBlocker block_width(ui->UpDown1);
        const QSignalBlocker block_colour(ui->ColorBox1);
        ui->Edit2->setText(look.title);
        ui->Edit1->setText(QString::number(look.width));
        select_colour(look.colour);
        ui->CheckBox1->setChecked(look.dashed);
        ui->CheckBox2->setChecked(look.active);
        ui->UpDown1->set_position(ui->Edit1->text().toInt());
    }
    show();
    raise();
}

// Removes the extra colour of the previous line, then looks for the new one. Pure red is found at
// index 9; (1, 2, 3) is not in the list, so it is added at index 16 under the name "#010203". An
// invalid colour leaves nothing selected.
void TForm4::select_colour(const QColor& colour) {
    QComboBox* box = ui->ColorBox1;
    // At most one colour outside the list: the one of the line being edited.
    while (box->count() > standard_count)
        box->removeItem(box->count() - 1);
    if (!colour.isValid()) {
        box->setCurrentIndex(-1);
        return;
    }
    for (int i = 0; i < box->count(); ++i) {
        // Comparing rgba() ignores how the colour was specified, so an HSV red still matches
        // "Red"; alpha counts, so a half-transparent red becomes an extra item.
        if (box->itemData(i).value<QColor>().rgba() == colour.rgba()) {
            box->setCurrentIndex(i);
            return;
        }
    }
    add_colour(box, colour, colour.name());
    box->setCurrentIndex(box->count() - 1);
}

void TForm4::Edit2KeyPress(int key) {
    if (key == Qt::Key_Return || key == Qt::Key_Enter)
        lines_.series_name(chart_, index_, ui->Edit2->text());
}

void TForm4::ColorBox1Select() {
    const QVariant colour = ui->ColorBox1->currentData();
    if (colour.isValid())
        lines_.series_col(chart_, index_, colour.value<QColor>());
}

void TForm4::CheckBox2Click() {
    lines_.series_active(chart_, index_, ui->CheckBox2->isChecked());
}

// Clearing the dash changes the style alone: the width stays at the least and the one from before
// the dash is not brought back.
void TForm4::CheckBox1Click() {
    if (ui->CheckBox1->isChecked()) {
        {
            const QSignalBlocker block_width(ui->UpDown1);
            ui->UpDown1->set_position(min_drawn_width);
            ui->Edit1->setText(QStringLiteral("1"));
        }
        lines_.series_width(chart_, index_, min_drawn_width);
        lines_.series_style(chart_, index_, true);
    } else {
        lines_.series_style(chart_, index_, false);
    }
}

void TForm4::UpDown1Changing(int step) {
    // position() is taken as the width before the step. At the least width a step of -1 therefore
    // changes nothing and a dash survives it; a step of +1 from there ends the dash.
    const int width = std::clamp(ui->UpDown1->position() + step, min_drawn_width, max_drawn_width);
    ui->UpDown1->set_position(width);
    ui->Edit1->setText(QString::number(width));
    if (width > min_drawn_width) {
        // The style is sent below in either case, so the toggle must not send it a second time
        // through CheckBox1Click.
        const QSignalBlocker block_dashed(ui->CheckBox1);
        ui->CheckBox1->setChecked(false);
    }
    lines_.series_style(chart_, index_, ui->CheckBox1->isChecked());
    lines_.series_width(chart_, index_, width);
}

// A title typed without Enter is not sent, and the next open_for overwrites it.
void TForm4::Button1Click() {
    hide();
}

bool TForm4::eventFilter(QObject* watched, QEvent* event) {
    if (watched == ui->Edit2 && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            Edit2KeyPress(key);
            // Taken here, so the dialog does not treat Enter as its default button.
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}
