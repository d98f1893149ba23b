#pragma once

#include <array>
#include <string>

namespace calc {

// Who and what a well's design is for, as the title block of its report names it. Only shown;
// no calculation reads it.
struct well_passport {
    std::string field;    // месторождение
    std::string pad;      // площадь/куст
    std::string well;     // скважина
    std::string customer; // заказчик
    std::string project;  // проект/номер документа
    std::string author;   // исполнитель
    std::string checker;  // проверил
    std::string approver; // утвердил
    std::string revision; // ревизия
    std::string date;     // дата of the design, as typed

    bool empty() const {
        for (const passport_entry& entry : entries) {
            if (!(this->*entry.member).empty())
                return false;
        }
        return true;
    }

    // Every entry in the order the dialog and the title block list them: its label and the
    // key it is stored under.
    struct passport_entry {
        std::string well_passport::*member;
        const char* label;
        const char* key;
    };
    static const std::array<passport_entry, 10> entries;
};

inline const std::array<well_passport::passport_entry, 10> well_passport::entries = {{
    {&well_passport::field, "Месторождение", "field"},
    {&well_passport::pad, "Площадь/куст", "pad"},
    {&well_passport::well, "Скважина", "well"},
    {&well_passport::customer, "Заказчик", "customer"},
    {&well_passport::project, "Проект/номер документа", "project"},
    {&well_passport::author, "Исполнитель", "author"},
    {&well_passport::checker, "Проверил", "checker"},
    {&well_passport::approver, "Утвердил", "approver"},
    {&well_passport::revision, "Ревизия", "revision"},
    {&well_passport::date, "Дата", "date"},
}};

} // namespace calc
