#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "commands/Commands.h"
#include "scene/CatalogueTexts.h"
#include "scene/Texts.h"
#include "tests/commands/CommandsFixture.h"

namespace {

// A catalogue whose every template differs from the English one: the lines' words in
// another language, the components in the other order with " ; " between them, and
// Arabic-Indic digits with their decimal separator.
struct Translated {
    TextId id;
    const char* translation;
};

constexpr std::array<Translated, 19> kTranslated{{
    {TextId::BeforeTheCollision, "Vor dem Stoß:"},
    {TextId::V1Before, "v1 = (t %2 ; n %1) cm/s"},
    {TextId::V2Before, "v2 = (t %2 ; n %1) cm/s"},
    {TextId::SpeedV1Before, "|v1| = %1 cm/s"},
    {TextId::SpeedV2Before, "|v2| = %1 cm/s"},
    {TextId::AfterTheCollision, "Nach dem Stoß:"},
    {TextId::V1After, "v1' = (t %2 ; n %1) cm/s"},
    {TextId::V2After, "v2' = (t %2 ; n %1) cm/s"},
    {TextId::SpeedV1After, "|v1'| = %1 cm/s"},
    {TextId::SpeedV2After, "|v2'| = %1 cm/s"},
    {TextId::AngleV1, "Winkel (v1, v1') = %1°"},
    {TextId::AngleV2, "Winkel (v2, v2') = %1°"},
    {TextId::TrackDistance, "Abstand %1 cm"},
    {TextId::Radius1, "Radius %1 cm (1)"},
    {TextId::Radius2, "Radius %1 cm (2)"},
    {TextId::StudyCaption, "ELASTISCHER STOSS"},
    {TextId::ProblemCaption, "DIE STOSSAUFGABE"},
    {TextId::Digits, "٠١٢٣٤٥٦٧٨٩"},
    {TextId::DecimalSeparator, "٫"},
}};

class TranslatedCatalogue {
public:
    TranslatedCatalogue()
    {
        for (const Translated& t : kTranslated)
            messages_.push_back({SourceOf(t.id).context, SourceOf(t.id).source, t.translation});
        std::sort(messages_.begin(), messages_.end(), [](const CatalogueMessage& a, const CatalogueMessage& b) {
            return std::pair(a.context, a.source) < std::pair(b.context, b.source);
        });
        catalogue_ = Catalogue{"xx", messages_};
    }
    const Catalogue* Get() const { return &catalogue_; }

private:
    std::vector<CatalogueMessage> messages_;
    Catalogue catalogue_;
};

class ReportTextsTest : public CommandsTest {
protected:
    TranslatedCatalogue catalogue;
    NumberStyle locale;  // a machine that writes 0 to 9 with "."
    CatalogueTexts texts{catalogue.Get(), locale};

    void SetUp() override
    {
        kit.texts = &texts;
        CommandsTest::SetUp();
    }
};

// The oblique case with unequal masses (its English lines are in ReportCases.inc): every
// line from its own template, each number in its place and in the catalogue's digits.
TEST_F(ReportTextsTest, EveryLineFromItsTemplate)
{
    ResetWith("1.37", "-0.83", "2.5", "1.3");
    kit.scrollValue = 872;
    ResetScene(scene, kit, area);
    front.Run();
    const std::array<std::string, 12> expected{
        "Vor dem Stoß:",
        "v1 = (t ٠٫٤٤ ; n ١٫٣) cm/s",
        "v2 = (t -٠٫٢٧ ; n -٠٫٧٩) cm/s",
        "|v1| = ١٫٣٧ cm/s",
        "|v2| = ٠٫٨٣ cm/s",
        "Nach dem Stoß:",
        "v1' = (t ٠٫٤٤ ; n -٠٫١٣) cm/s",
        "v2' = (t -٠٫٢٧ ; n ١٫٩٦) cm/s",
        "|v1'| = ٠٫٤٦ cm/s",
        "|v2'| = ١٫٩٧ cm/s",
        "Winkel (v1, v1') = ٨٧٫٧٧°",
        "Winkel (v2, v2') = ١٥٣٫٧٨°",
    };
    for (int i = 0; i < 12; ++i) EXPECT_EQ(Line(i), expected[static_cast<std::size_t>(i)]) << "line " << i;
}

// A run without a collision shows dashes for the components and the angles.
TEST_F(ReportTextsTest, DashesStayDashes)
{
    kit.scrollValue = 500;
    ResetScene(scene, kit, area);
    front.Run();
    EXPECT_EQ(Line(1), "v1 = (t \u2014 ; n \u2014) cm/s");
    EXPECT_EQ(Line(3), "|v1| = ٢٫٠٠ cm/s");
    EXPECT_EQ(Line(11), "Winkel (v2, v2') = \u2014°");
}

TEST_F(ReportTextsTest, SceneCaptionsAndWindowCaptions)
{
    scene.r1 = 21;
    PointerRelease(scene, kit, area, 40);  // nothing picked up: no redraw
    KeyboardRule(scene, kit, area, Box::V1, 98);
    EXPECT_EQ(area.At(LabelGroup::SceneCaption, 0).caption, "Abstand ١٫٥ cm");
    EXPECT_EQ(area.At(LabelGroup::SceneCaption, 1).caption, "Radius ٢٫١ cm (1)");
    EXPECT_EQ(area.At(LabelGroup::SceneCaption, 2).caption, "Radius ٢ cm (2)");
    ChooseProblemMode(0.25F, 0.75F);
    EXPECT_EQ(kit.caption, "DIE STOSSAUFGABE");
    StudyModeCommand(scene, kit, area);
    EXPECT_EQ(kit.caption, "ELASTISCHER STOSS");
}

}  // namespace
