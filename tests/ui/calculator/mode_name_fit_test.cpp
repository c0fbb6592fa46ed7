// The mode buttons' names stand on one line of their caption box at every
// screen size a phone or tablet has, in every language; most at risk are the
// right-triangle names of two words ("Triangle rect. ", "Ορθογ. τρίγ. "): a
// name that wraps hides its second word under the box's edge. Greek draws
// in DejaVu, wider than the Helvetica-like face: "Ορθ. τρίγωνο " wrapped at
// 412 x 915.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "i18n/catalogue.h"
#include "i18n/languages.h"
#include "support/screen_fixture.h"
#include "support/screen_script.h"

namespace quilvane {
namespace {
using testing::on_stage;

using testing::screen_fixture;
using testing::screen_setup;

struct screen_size {
    int width;
    int height;
};

// Portrait phones and tablets from the smallest to the tallest; each is tried turned round too.
const screen_size portraits[] = {
    {320, 480},
    {360, 640},
    {360, 740},
    {360, 800},
    {375, 667},
    {375, 812},
    {390, 844},
    {393, 873},
    {410, 640},
    {412, 915},
    {414, 896},
    {428, 926},
    {480, 800},
    {540, 960},
    {600, 1024},
    {720, 1280},
    {768, 1024},
    {800, 1280},
    {1080, 1920},
    {1080, 2400},
    {1440, 2560},
    {1440, 3200},
};

// A box may be this much narrower than its text's natural width: sub-pixel rounding, not lost ink.
constexpr double slack = 0.5;

class ModeNameFit : public ::testing::TestWithParam<const char*> {};

TEST_P(ModeNameFit, BothNamesStandOnOneLineAtEverySize)
{
    const int language = language_index_of_code(GetParam());
    ASSERT_GE(language, 0);
    for (const screen_size& s : portraits)
        for (const bool turned : {false, true}) {
            screen_setup setup;
            setup.width = turned ? s.height : s.width;
            setup.height = turned ? s.width : s.height;
            setup.language = language;
            screen_fixture screen(setup);
            SCOPED_TRACE(std::to_string(setup.width) + "x" + std::to_string(setup.height));
            for (const char* field : {"ma_btnText[0]", "ma_btnText[1]"}) {
                const auto* caption = on_stage<platform::text_field>(*screen.stage, field);
                ASSERT_TRUE(caption && caption->on_stage());
                EXPECT_EQ(caption->line_count(), 1) << caption->text();
                EXPECT_LE(caption->natural_width(), caption->width() + slack) << caption->text();
            }
            EXPECT_EQ(on_stage<platform::text_field>(*screen.stage, "ma_btnText[0]")->text(), ma_mg_message()[language][19]);
        }
}

INSTANTIATE_TEST_SUITE_P(Languages, ModeNameFit, ::testing::Values("cs", "en", "ru", "de", "fr", "es", "pt", "da", "nl", "it", "fi", "el", "tr", "ja", "ko", "no", "sv", "zh", "pl"),
                         [](const ::testing::TestParamInfo<const char*>& info) { return std::string(info.param); });

}  // namespace
}  // namespace quilvane
