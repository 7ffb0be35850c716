// Saves of one part by several writers at once (two imports of the same scene, say): each save puts
// its whole part in place in one step, so the part's folder always holds one writer's whole part,
// never a mix and never a moment without one; files that are not the part's stay.
#include <atomic>
#include <latch>
#include <thread>

#include "LibraryFixture.hpp"
#include "library/PartFolder.hpp"

namespace libtest {
namespace {

using sim::library::LibraryPart;

constexpr int Writers = 3;
constexpr int Rounds = 20;

std::string Mark(int writer, int round) { return "writer " + std::to_string(writer) + " round " + std::to_string(round); }

// One writer's edition of the part: every file names the writer and the round. Odd writers' parts
// have a 2D script, even writers' parts none; the 3D script is large, so that a save takes a while.
LibraryPart Edition(const fs::path& folder, int writer, int round)
{
    const std::string mark = Mark(writer, round);
    LibraryPart part;
    part.name = "Chair";
    part.location = folder;
    part.uniqueId = mark;
    part.hasParameters = true;
    part.parameters.emplace();
    part.parameters->a = writer;
    part.parameters->b = round;
    part.PutSection({HostSect_MasterScript, true, "! " + mark + "\n"});
    part.PutSection({HostSect_3DScript, true, "! " + mark + "\n" + std::string(1 << 18, 'x') + "\n"});
    if (writer % 2 == 1)
        part.PutSection({HostSect_2DScript, true, "! " + mark + "\n"});
    part.PutSection({HostSect_Comment, true, mark});
    return part;
}

// What is wrong with the part in the folder after a round: empty when it is one writer's whole part
// of that round.
std::string Fault(const fs::path& folder, int round)
{
    std::string error;
    std::optional<LibraryPart> part = sim::library::ReadPartFolder(folder, &error);
    if (!part)
        return "not readable: " + error;
    const int writer = static_cast<int>(part->parameters->a);
    const std::string mark = Mark(writer, round);
    if (part->uniqueId != mark || part->parameters->b != round)
        return "the part data and parameters are from different saves: " + part->uniqueId;
    for (GSType code : {HostSect_MasterScript, HostSect_3DScript, HostSect_Comment}) {
        const sim::library::PartSection* section = part->FindSection(code);
        if (section == nullptr || section->data->find(mark) == std::string::npos)
            return "a section missing or from another save than " + mark;
    }
    if ((writer % 2 == 1) != fs::exists(folder / "scripts" / "2d.gdl"))
        return "the 2D script of another save (" + mark + ")";
    return "";
}

TEST(ConcurrentSave, EveryRoundLeavesOneWritersWholePartAndThePlaceIsNeverEmpty)
{
    qbtest::TempFolder temp;
    const fs::path folder = temp / "Chair";
    std::string error;
    ASSERT_TRUE(sim::library::WritePartFolder(Edition(folder, 0, 0), sim::library::Placing::Replace, &error)) << error;
    qbtest::WriteFile(folder / "notes.txt", "mine");

    std::atomic<bool> saving{true};
    std::atomic<int> emptyMoments{0};
    std::thread watcher([&] {
        while (saving)
            if (!fs::exists(folder / "libpartdata.xml") || !fs::exists(folder / "scripts" / "3d.gdl"))
                ++emptyMoments;
    });
    for (int round = 1; round <= Rounds; ++round) {
        std::latch start(Writers);
        std::atomic<int> failed{0};
        std::vector<std::thread> writers;
        for (int writer = 0; writer < Writers; ++writer)
            writers.emplace_back([&, writer] {
                LibraryPart part = Edition(folder, writer, round);
                start.arrive_and_wait();
                std::string why;
                if (!sim::library::WritePartFolder(part, sim::library::Placing::Replace, &why))
                    ++failed;
            });
        for (std::thread& writer : writers)
            writer.join();
        EXPECT_EQ(failed, 0) << "round " << round;
        EXPECT_EQ(Fault(folder, round), "") << "round " << round;
        EXPECT_EQ(ReadText(folder / "notes.txt"), "mine") << "round " << round;
        std::vector<std::string> beside;
        for (const auto& entry : fs::directory_iterator(temp.Path()))
            beside.push_back(entry.path().filename().string());
        EXPECT_EQ(beside, std::vector<std::string>{"Chair"}) << "round " << round << ": a save left its folder";
    }
    saving = false;
    watcher.join();
    EXPECT_EQ(emptyMoments, 0) << "moments the part's place held no whole part";
}

}  // namespace
}  // namespace libtest
