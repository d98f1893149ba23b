// What the verdict and the summary table say of the strength checks.
#include "report/verdict_section.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

checks::summary_row collapse_row(double load, double limit) {
    checks::summary_row row;
    row.tab = checks::result_tab::operation;
    row.kind = checks::check_kind::collapse;
    row.string = checks::casing::lower;
    row.evaluation = "Смятие ОК низ";
    row.has_load = true;
    row.largest_load = load;
    row.load_depth = 3000;
    row.limit = limit;
    row.kzp = 90;
    row.allowed = limit * 0.9;
    row.exceeded = load > row.allowed;
    return row;
}

checks::summary_row gauge_row(double reading, double bop) {
    checks::summary_row row;
    row.tab = checks::result_tab::general;
    row.kind = checks::check_kind::gauge;
    row.evaluation = "Манометр и опрессовка ПВО";
    row.has_load = true;
    row.largest_load = reading;
    row.limit = bop;
    row.kzp = 80;
    row.allowed = bop * 0.8;
    row.exceeded = reading > row.allowed;
    return row;
}

// The verdict names the governing node and, for an exceedance, the first node over the allowed
// load (the one the tab's chart marks) and the last, so two depths never go unexplained.
TEST(VerdictSection, GoverningNodeAndTheExceedanceInterval) {
    checks::summary_row spread = collapse_row(40, 40);
    spread.first_over_depth = 2798;
    spread.last_over_depth = 3000;
    checks::summary_row single = spread;
    single.first_over_depth = single.last_over_depth = 3000;
    const struct {
        checks::summary_row row;
        std::vector<const char*> said;
    } cases[] = {
        {spread,
         {"определяющий узел на глубине 3000 м", "от глубины 2798 м",
          "первый узел, отмечен на графике вкладки 4", "до глубины 3000 м (последний узел)"}},
        {single, {"определяющий узел на глубине 3000 м", "только на глубине 3000 м"}},
        {collapse_row(30, 40), {"определяющий узел на глубине 3000 м", "коэффициент запаса 1,33"}},
    };
    for (const auto& c : cases) {
        const QString text = report::governing_case({c.row});
        for (const char* part : c.said)
            EXPECT_TRUE(text.contains(QString::fromUtf8(part))) << text.toStdString();
        EXPECT_EQ(text.contains(QStringLiteral("больше допустимой")), c.row.exceeded)
            << text.toStdString();
    }
}

// The gauge row compares the reading with 80 % of the BOP test pressure: neither is called a
// strength or КЗП.
TEST(VerdictSection, TheGaugeRowNamesTheBopTestPressure) {
    const QStringList gauge = report::summary_cells(gauge_row(20, 30), false);
    EXPECT_TRUE(gauge.contains(QStringLiteral("Давление опрессовки ПВО 30,00")))
        << gauge.join(u'|').toStdString();
    EXPECT_TRUE(gauge.contains(QStringLiteral("Допуст. 80 % давления опрессовки ПВО")))
        << gauge.join(u'|').toStdString();
    EXPECT_FALSE(gauge.join(u'|').contains(QStringLiteral("КЗП")));
    const QStringList collapse = report::summary_cells(collapse_row(30, 40), false);
    EXPECT_TRUE(collapse.contains(QStringLiteral("40,00")));
    EXPECT_TRUE(collapse.contains(QStringLiteral("КЗП 90 %")));

    const QString verdict = report::governing_case({gauge_row(20, 30)});
    EXPECT_TRUE(verdict.contains(QStringLiteral("давление на манометре 20,00 МПа, давление "
                                                "опрессовки ПВО 30,00 МПа")))
        << verdict.toStdString();
    EXPECT_FALSE(verdict.contains(QStringLiteral("прочность")));
}

} // namespace
