// Part folders whose data file is damaged: each is skipped with a line naming it, and the rest of
// the library loads (a part whose other files are damaged is listed, and what asks for them gets
// an error: ContentsOnUseTest). The XML reader bounds how deep elements nest.
#include <gtest/gtest.h>

#include "CasePrinting.hpp"
#include "LibraryFixture.hpp"
#include "library/Xml.hpp"

namespace libtest {
namespace {

using qbtest::PrintTo;

TEST(XmlReader, BoundsHowDeepElementsNest)
{
    std::string error;
    EXPECT_TRUE(sim::library::ReadXml(Nested(64), &error)) << error;
    for (int depth : {65, 5000, 200000}) {
        EXPECT_FALSE(sim::library::ReadXml(Nested(depth), &error)) << depth;
        EXPECT_NE(error.find("nested more than 64 deep"), std::string::npos) << error;
    }
    // Deep openings that never close are refused the same way.
    std::string openings;
    for (int i = 0; i < 100000; ++i)
        openings += "<b x='1'>";
    EXPECT_FALSE(sim::library::ReadXml(openings, &error));
}

struct DamagedPart {
    const char* name;
    const char* file;     // in the part folder
    std::string content;  // what it holds instead
};

class DamagedParts : public LibraryTest, public testing::WithParamInterface<DamagedPart> {};

TEST_P(DamagedParts, AreSkippedWithALineAndTheRestLoads)
{
    const DamagedPart& c = GetParam();
    Write(Spec("Fine"));
    Write(Spec("Damaged"));
    const fs::path folder = Libraries().PartByName("Damaged")->location;
    qbtest::WriteFile(folder / c.file, c.content);
    Restart();
    EXPECT_NE(Libraries().PartByName("Fine"), nullptr);
    EXPECT_EQ(Libraries().PartByName("Damaged"), nullptr);
    bool noted = false;
    for (const std::string& line : host->Log().lines)
        noted = noted || (line.find("part not read") != std::string::npos && line.find("Damaged") != std::string::npos);
    EXPECT_TRUE(noted);
}

INSTANTIATE_TEST_SUITE_P(
    Files, DamagedParts,
    testing::Values(DamagedPart{"DataNestedFiveThousandDeep", "libpartdata.xml", Nested(5000)},
                    DamagedPart{"DataNotClosed", "libpartdata.xml", "<LibraryPart><Name>Damaged</Name>"},
                    DamagedPart{"DataEmpty", "libpartdata.xml", ""},
                    DamagedPart{"DataUnknownEntity", "libpartdata.xml", "<LibraryPart>&nbsp;</LibraryPart>"},
                    DamagedPart{"DataBinary", "libpartdata.xml", std::string("\x00\xff<\x01", 4)},
                    DamagedPart{"DataSectionWithoutCode", "libpartdata.xml",
                                "<LibraryPart><Name>Damaged</Name><Type>4</Type><Sections><Section "
                                "file=\"scripts/3d.gdl\"/></Sections></LibraryPart>"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace libtest
