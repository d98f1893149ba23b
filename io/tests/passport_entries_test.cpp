#include "io/passport_entries.h"

#include <QStringEncoder>

#include <gtest/gtest.h>

namespace {

// Every entry filled, with what a file could take for its own syntax: "=", ";", "[", quotes,
// and the signs of Russian documents the code page has.
calc::well_passport full_passport() {
    calc::well_passport p;
    p.field = "Самотлорское";
    p.pad = "[куст 12]";
    p.well = "1234-бис";
    p.customer = "ООО «Нефть»; филиал";
    p.project = "ПР-7 = ред. \"2\"";
    p.author = "Иванов И. И.";
    p.checker = ";Петров";
    p.approver = "Сидоров С. С. — гл. инженер";
    p.revision = "№3";
    p.date = "17.12.2026";
    return p;
}

QByteArray code_page(const char* utf8) {
    return QStringEncoder("windows-1251").encode(QString::fromUtf8(utf8));
}

std::vector<std::string> values(const calc::well_passport& p) {
    std::vector<std::string> texts;
    for (const auto& entry : calc::well_passport::entries)
        texts.push_back(p.*entry.member);
    return texts;
}

// The passport comes last, each key in the entries' order, in the code page, and back as it was.
TEST(PassportEntries, RoundTripAfterEverySection) {
    io::ini_file file;
    file.set("edit1", "1", "3000");
    file.set("lower_section1", "top", "2000");
    file.set("lower_design", "step", "10");
    io::passport_to_ini(file, full_passport());
    const QByteArray bytes = file.to_bytes();
    EXPECT_TRUE(bytes.endsWith(
        "[lower_design]\r\nstep=10\r\n[passport]\r\nfield=" + code_page("Самотлорское") +
        "\r\npad=" + code_page("[куст 12]") + "\r\nwell=" + code_page("1234-бис") +
        "\r\ncustomer=" + code_page("ООО «Нефть»; филиал") + "\r\nproject=" +
        code_page("ПР-7 = ред. \"2\"") + "\r\nauthor=" + code_page("Иванов И. И.") +
        "\r\nchecker=" + code_page(";Петров") + "\r\napprover=" +
        code_page("Сидоров С. С. — гл. инженер") + "\r\nrevision=\xB9" "3\r\ndate=17.12.2026\r\n"))
        << bytes.toStdString();
    EXPECT_EQ(values(io::passport_from_ini(io::ini_file::from_bytes(bytes))),
              values(full_passport()));
}

// A well without a passport keeps its file's bytes, and a passport emptied takes its section out;
// one set again goes last, wherever the file held it (a folder written by the string design).
TEST(PassportEntries, EmptyWritesNothingAndAPassportAlwaysGoesLast) {
    io::ini_file file;
    file.set("edit1", "1", "3000");
    const QByteArray without = file.to_bytes();
    io::passport_to_ini(file, {});
    EXPECT_EQ(file.to_bytes(), without);

    calc::well_passport named;
    named.well = "7";
    io::passport_to_ini(file, named);
    file.set("upper_section1", "top", "400");
    io::passport_to_ini(file, named);
    EXPECT_TRUE(file.to_bytes().endsWith("top=400\r\n[passport]\r\nfield=\r\npad=\r\nwell=7\r\n"
                                          "customer=\r\nproject=\r\nauthor=\r\nchecker=\r\n"
                                          "approver=\r\nrevision=\r\ndate=\r\n"));
    io::passport_to_ini(file, {});
    EXPECT_EQ(file.to_bytes(), without + "[upper_section1]\r\ntop=400\r\n");
}

// Wherever a file holds the section, whatever case its names are in; what it lacks is empty.
TEST(PassportEntries, ReadFromAnyPlaceOfTheFile) {
    const struct {
        const char* what;
        QByteArray bytes;
        std::string well;
        std::string date;
    } cases[] = {
        {"none", "[edit1]\r\n1=3000\r\n", "", ""},
        {"first", "[passport]\r\nwell=" + code_page("Южная-3") + "\r\n[edit1]\r\n1=3000\r\n",
         "Южная-3", ""},
        {"between, hand-made", "[edit1]\r\n1=3000\r\n[Passport]\r\nDATE = 01.02.2026 \r\n"
                               "[radigroup1]\r\n1=1\r\n",
         "", "01.02.2026"},
    };
    for (const auto& c : cases) {
        const calc::well_passport p = io::passport_from_ini(io::ini_file::from_bytes(c.bytes));
        EXPECT_EQ(p.well, c.well) << c.what;
        EXPECT_EQ(p.date, c.date) << c.what;
        EXPECT_EQ(p.field, "") << c.what;
    }
}

// A character the code page lacks would come back as "?": the problem names the entry and each
// such character once; what the code page holds is no problem.
TEST(PassportEntries, CharactersTheFileCannotKeepAreNamed) {
    const struct {
        std::string calc::well_passport::*member;
        const char* value;
        const char* problem; // empty: none
    } cases[] = {
        {&calc::well_passport::customer, "ООО «Нефть» № 5 — €", ""},
        {&calc::well_passport::customer, "Müller & Müller α?",
         "В поле «Заказчик» паспорта скважины есть символы, которых нет в кодировке файлов "
         "скважины (Windows-1251): «ü», «α». Замените их: файл сохранил бы каждый как «?»."},
        {&calc::well_passport::date, "2026 \xF0\x9F\x98\x80",
         "В поле «Дата» паспорта скважины есть символы, которых нет в кодировке файлов "
         "скважины (Windows-1251): «\xF0\x9F\x98\x80». Замените их: файл сохранил бы каждый "
         "как «?»."},
    };
    for (const auto& c : cases) {
        calc::well_passport p;
        p.*c.member = c.value;
        EXPECT_EQ(io::passport_storage_problem(p), QString::fromUtf8(c.problem)) << c.value;
    }
}

} // namespace
