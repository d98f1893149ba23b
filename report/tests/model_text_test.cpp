/*
 * Checks the report's model text as a whole against the repository's document, then how its
 * options change it and which constants it must quote. The options are tested by comparing lists
 * of blocks with and without them, so an unintended change elsewhere in the text shows up too.
 */
#include "report/model_text.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <sstream>

namespace {

TEST(ModelText, TheRepositoryDocumentIsTheReportsText) {
    // A file that can't be opened leaves the text empty, which then fails the comparison below.
    std::ifstream file(MODEL_MD);
    std::stringstream text;
    text << file.rdbuf();
    const std::string expected = report::model_markdown(false);
    if (text.str() != expected) {
        // The temporary stream closes at the end of this statement, so the expected text is fully
        // written before the failure is reported.
        std::ofstream(MODEL_MD_EXPECTED) << expected;
        FAIL() << "docs/model.md differs from the report's model text; the expected text is in "
               << MODEL_MD_EXPECTED;
    }
}

TEST(ModelText, TheFluidAboveTheCementChangesOneSentence) {
    const auto without = report::model_text(false);
    const auto with = report::model_text(true);
    // The loop indexes both lists by one size, so unequal lengths must stop the test here.
    ASSERT_EQ(without.size(), with.size());
    int differing = 0;
    for (std::size_t i = 0; i < with.size(); ++i)
        differing += without[i].text != with[i].text ? 1 : 0;
    EXPECT_EQ(differing, 1);
}

// A case the well switches on states its model before the tension; off, the text is as before.
TEST(ModelText, ACaseSwitchedOnStatesItsModel) {
    const auto without = report::model_text(false);
    const auto with = report::model_text(false, {"evacuation"});
    // The case adds two blocks, its heading and one block of text.
    ASSERT_EQ(with.size(), without.size() + 2);
    const auto heading = [&with](const char* text) {
        return static_cast<std::size_t>(
            std::find_if(with.begin(), with.end(),
                         [text](const report::model_block& b) {
                             return b.type == report::model_block::kind::heading && b.text == text;
                         }) -
            with.begin());
    };
    // A heading that isn't found gives with.size(), so this stops the test before the lookup is
    // used as an index.
    ASSERT_LT(heading("Полное опорожнение"), with.size());
    EXPECT_EQ(heading("Полное опорожнение") + 2, heading("Растяжение"));
    EXPECT_NE(with[heading("Полное опорожнение") + 1].text.find("Pпл(z)"), std::string::npos);
}

TEST(ModelText, NamesTheConstantsAnEngineerChecks) {
    const std::string text = report::model_markdown(false);
    for (const char* constant : {"9,81", "9,80665", "0,011", "0,0980665", "10,1972", "0,01 МПа/м",
                                 "0,017 МПа/м", "0,023", "1 м", "техническая атмосфера"})
        EXPECT_NE(text.find(constant), std::string::npos) << constant;
}

} // namespace
