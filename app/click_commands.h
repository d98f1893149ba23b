#pragma once

#include "app/error_report.h"

#include <QPushButton>

#include <initializer_list>
#include <utility>

// Each button's click runs a command of target; an error ends it with one message over window.
template <typename Target>
void connect_clicks(QWidget* window, Target* target,
                    std::initializer_list<std::pair<QPushButton*, void (Target::*)()>> buttons) {
    for (const auto& [button, command] : buttons) {
        QObject::connect(
            button, &QPushButton::clicked, target,
            reporting_errors(window, [target, command = command] { (target->*command)(); }));
    }
}
