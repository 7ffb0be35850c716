// Texture files: where they are found, the questions asked for missing ones, the folders learnt
// from replacements, and the copies registered in the part's folder.
#include <algorithm>

#include <gtest/gtest.h>

#include "HostAPI/Attributes.h"
#include "IO/File.hpp"
#include "IO/FileFaults.hpp"
#include "PictureRegistration.hpp"
#include "TextureFiles.hpp"
#include "TextureTargets.hpp"
#include "WriterTesting.hpp"
#include "base/TextConversion.hpp"
#include "prefs/ImporterPrefs.hpp"

namespace {

using namespace writertest;
using Names = std::vector<std::string>;

// The report's line for a texture that was not loaded; warnings() strips this prefix, leaving the
// path and the reason.
constexpr const char* warningPrefix = "Scenova - Warning: TEXTURE - can not load file: ";

// Button numbers count from 1 in the alert's order Yes, No, No to All, so 1 is Yes, 2 is No and 3
// is No to All.
sim::Action alertAnswer(int button) { return {{"do", "alert"}, {"button", button}}; }
// The answer to the file chooser, naming the replacement picked.
sim::Action pickFile(const fs::path& file) { return {{"do", "openFile"}, {"path", file.string()}}; }

// A run whose textures are copied into a folder of the embedded library.
struct textureRun : writerRun {
    // The target folder is made up front so that textureTargets finds a folder to read.
    textureRun()
    {
        buildModel(1, 1);
        fs::create_directories(target());
    }
    fs::path temp() { return attached.temp.Path(); }
    fs::path target() { return embeddedLibrary() / "Part"; }
    fs::path image(const fs::path& file) { return qbtest::WriteFile(file, pngImage()); }

    // Replaces the session's textures with one record per source, with a blank name and location.
    // It then copies each one by its index inside an add-on call to the host.
    void copy(const std::vector<std::string>& sources)
    {
        session.data.textures.clear();
        for (const std::string& source : sources)
            session.data.textures.push_back(textureRecord{source, "", IO::Location()});
        host().CallAddOn(*attached.addOn, "textures", [&] {
            // One textureTargets serves all the copies of a call, so a later copy sees the names
            // that earlier ones took.
            textureTargets targets(utf8ToLocation(target().string().c_str()));
            for (size_t k = 0; k < sources.size(); ++k)
                copyTextureFile(session, targets, Int32(k));
            return NoError;
        });
    }
    std::vector<std::string> warnings()
    {
        std::vector<std::string> lines;
        // Keeps only the missing-texture warnings, without their prefix.
        for (const std::string& line : reportLines())
            if (line.rfind(warningPrefix, 0) == 0)
                lines.push_back(line.substr(std::string(warningPrefix).size()));
        return lines;
    }
    int questions()
    {
        const Names titles = alertTitles();
        // Each replacement question is an alert with this title.
        return int(std::count(titles.begin(), titles.end(), "Scenova - WARNING"));
    }
    std::string copiedName(size_t k)
    {
        const IO::Location& copy = session.data.textures[k].libraryLocation;
        // Empty when no copy was made in the library; otherwise the copy's file name.
        return copy.IsEmpty() ? std::string() : fs::path(copy.ToUtf8Path()).filename().string();
    }
};

struct resolutionCase {
    const char* name;
    const char* stored;            // the path as the scene names it; "~" stands for the test's folder
    std::vector<const char*> files;  // images that exist, below the test's folder
    std::vector<sim::Action> answers;
    // Whether a copy ends up in the target folder.
    bool copied;
    const char* pathAfter;  // the texture's sourcePath afterwards; "~" stands for the test's folder
    int questions;
    int warnings;
};

// Only a leading "~" is replaced, so "~/x" becomes the folder followed by "/x".
std::string expand(const std::string& text, const fs::path& folder)
{
    return text.rfind("~", 0) == 0 ? folder.string() + text.substr(1) : text;
}

TEST(TextureFiles, EachWayOfFindingATexture)
{
    // A relative path is tried below the scene's folder and joined there with a backslash. A
    // remembered folder swaps the old head for the new one and joins the rest with backslashes.
    // "No" reports a warning, while "No to All" and a cancelled chooser each ask once and report
    // none.
    const resolutionCase cases[] = {
        {"direct", "~/maps/wood.png", {"maps/wood.png"}, {}, true, "~/maps/wood.png", 0, 0},
        {"relative to the scene", "tex/wood.png", {"scenes/tex/wood.png"}, {}, true, "~/scenes\\tex/wood.png", 0, 0},
        {"remembered folder", "~/old/tex/wood.png", {"new/tex/wood.png"}, {}, true, "~/new\\tex\\wood.png", 0, 0},
        {"\"No\"", "~/missing/wood.png", {}, {alertAnswer(2)}, false, "~/missing/wood.png", 1, 1},
        {"\"No to All\"", "~/missing/wood.png", {}, {alertAnswer(3)}, false, "~/missing/wood.png", 1, 0},
        {"cancelled file dialog", "~/missing/wood.png", {}, {alertAnswer(1)}, false, "~/missing/wood.png", 1, 0},
        {"picked replacement", "~/missing/wood.png", {"other/wood.png"}, {alertAnswer(1), pickFile("~/other/wood.png")}, true,
         "~/other/wood.png", 1, 0},
    };
    for (const resolutionCase& c : cases) {
        SCOPED_TRACE(c.name);
        textureRun run;
        for (const char* file : c.files)
            run.image(run.temp() / file);
        // Only this case seeds a remembered pair; textureFolderFrom and textureFolderTo are
        // parallel lists.
        if (std::string(c.name) == "remembered folder") {
            run.session.textureFolderFrom.push_back((run.temp() / "old").string());
            run.session.textureFolderTo.push_back((run.temp() / "new").string());
        }
        // Each answer is a copy, so putting the real folder into its path leaves the case table
        // unchanged.
        for (sim::Action answer : c.answers) {
            if (answer.contains("path"))
                answer["path"] = expand(answer["path"], run.temp());
            run.host().User().Push(answer);
        }
        run.copy({expand(c.stored, run.temp())});
        const textureRecord& texture = run.session.data.textures[0];
        // The GDL name follows the texture's index even when nothing is copied.
        EXPECT_EQ(texture.gdlName, "text_0");
        EXPECT_EQ(texture.sourcePath, expand(c.pathAfter, run.temp()));
        // The target folder starts empty, so a copy keeps the source's file name.
        EXPECT_EQ(run.copiedName(0), c.copied ? "wood.png" : "");
        EXPECT_EQ(fs::exists(run.target() / "wood.png"), c.copied);
        EXPECT_EQ(run.questions(), c.questions);
        EXPECT_EQ(int(run.warnings().size()), c.warnings);
        if (c.copied) {
            // A copy must also be registered in the host's libraries at its normalised path.
            ASSERT_NE(run.host().Get<sim::Libraries>().PartAt(sim::NormalPath(run.target() / "wood.png")), nullptr);
        }
        // The simulated user recorded no fault during the run.
        EXPECT_TRUE(run.host().User().Faults().empty());
    }
}

TEST(TextureFiles, TheQuestionAndTheFileDialog)
{
    textureRun run;
    run.host().User().Push(alertAnswer(1));
    // A Windows path, so the chooser's title must take the file name after the last backslash on
    // any system.
    const std::string stored = "C:\\old\\tex\\wood.png";
    run.copy({stored});
    ASSERT_EQ(run.host().Alerts().size(), 1u);
    const sim::AlertRecord& alert = run.host().Alerts()[0];
    EXPECT_EQ(alert.kind, -3);
    // The stored path is quoted as the scene gave it.
    EXPECT_EQ(alert.largeText, "Texture file can not be found:\n\"" + stored + "\"\n \nDo you want to find a replacement file?");
    EXPECT_EQ(alert.smallText, "");
    EXPECT_EQ(alert.buttons, (Names{"Yes", "No", "No to All"}));
    ASSERT_EQ(run.host().Choosers().size(), 1u);
    const sim::ChooserRecord& chooser = run.host().Choosers()[0];
    EXPECT_EQ(chooser.title, "Replacement for: wood.png");
    // The chooser offers a single filter made of the image extensions.
    EXPECT_EQ(chooser.filters,
              Names{"Image files|bmp;dib;rle;jpg;jpeg;jpe;jfif;gif;tif;tiff;png;ico;sgi;psd;pct;pict;pntg;tga;jp2;qtif;lwi|IMG "});
}

TEST(TextureFiles, NoToAllSkipsEveryLaterMissingTextureButNotTheFoundOnes)
{
    textureRun run;
    run.image(run.temp() / "maps" / "found.png");
    run.host().User().Push(alertAnswer(3));
    // a.png is asked about. "No to All" then skips b.png without a question or a warning, while
    // found.png, which exists, is still copied.
    run.copy({"~/missing/a.png", "~/missing/b.png", (run.temp() / "maps" / "found.png").string()});
    EXPECT_EQ(run.questions(), 1);
    // The session records the "No to All" answer as 1.
    EXPECT_EQ(run.session.noToAll, 1);
    EXPECT_TRUE(run.warnings().empty());
    EXPECT_EQ(run.copiedName(2), "found.png");
    for (size_t k = 0; k < 3; ++k)
        EXPECT_EQ(run.session.data.textures[k].gdlName, "text_" + std::to_string(k));
}

TEST(TextureFiles, NoAsksAgainForTheNextMissingTexture)
{
    textureRun run;
    // "No" covers only the texture asked about, so two answers are queued for the two missing
    // files.
    run.host().User().Push(alertAnswer(2));
    run.host().User().Push(alertAnswer(2));
    run.copy({"/nowhere/a.png", "/nowhere/b.png"});
    EXPECT_EQ(run.questions(), 2);
    // Each "No" leaves a warning with the path and the reason text.
    EXPECT_EQ(run.warnings(), (Names{"/nowhere/a.png (maybe wrong image format for ArchiCad?)",
                                     "/nowhere/b.png (maybe wrong image format for ArchiCad?)"}));
}

TEST(TextureFiles, AReplacementTeachesWhereTheOtherTexturesOfItsFolderAre)
{
    textureRun run;
    run.image(run.temp() / "new" / "tex" / "wood.png");
    run.image(run.temp() / "new" / "tex" / "stone.png");
    run.host().User().Push(alertAnswer(1));
    run.host().User().Push(pickFile(run.temp() / "new" / "tex" / "wood.png"));
    run.host().User().Push(alertAnswer(3));
    // Picking new/tex/wood.png for C:\old\tex\wood.png drops the common tail tex\wood.png and
    // remembers C:\old as the temporary new folder. stone.png is then found there without a
    // question. brick.png, missing there too, gets the second question, answered with "No to All".
    run.copy({"C:\\old\\tex\\wood.png", "C:\\old\\tex\\stone.png", "C:\\old\\tex\\brick.png"});
    EXPECT_EQ(run.session.textureFolderFrom, Names{"C:\\old"});
    EXPECT_EQ(run.session.textureFolderTo, Names{(run.temp() / "new").string()});
    EXPECT_EQ(run.copiedName(0), "wood.png");
    EXPECT_EQ(run.copiedName(1), "stone.png");  // found without a question
    // The remembered head is joined with the rest of the old path as written, backslashes
    // included.
    EXPECT_EQ(run.session.data.textures[1].sourcePath, (run.temp() / "new").string() + "\\tex\\stone.png");
    EXPECT_EQ(run.copiedName(2), "");  // not there either: asked about
    EXPECT_EQ(run.questions(), 2);
}

TEST(TextureFiles, TheReplacementFolderIsMatchedWithoutRegardToCase)
{
    textureRun run;
    for (const char* name : {"tire.png", "wheel.png", "rim.png"})
        run.image(run.temp() / "maps" / name);
    run.host().User().Push(alertAnswer(1));
    run.host().User().Push(pickFile(run.temp() / "maps" / "tire.png"));
    // The picked tire.png teaches that C:\MAPS is now the maps folder. WHEEL.PNG, and
    // c:\maps\Rim.png in lower case, are then matched to it without regard to case.
    run.copy({"C:\\MAPS\\TIRE.PNG", "C:\\MAPS\\WHEEL.PNG", "c:\\maps\\Rim.png"});
    EXPECT_EQ(run.questions(), 1);
    // The path afterwards is the file's path on disk, in the case the file has there.
    EXPECT_EQ(run.session.data.textures[1].sourcePath, (run.temp() / "maps" / "wheel.png").string());
    EXPECT_EQ(run.session.data.textures[2].sourcePath, (run.temp() / "maps" / "rim.png").string());
    EXPECT_EQ(run.copiedName(1), "wheel.png");
    EXPECT_EQ(run.copiedName(2), "rim.png");
}

struct rememberCase {
    const char* oldPath;
    const char* newPath;
    Names from;
    Names to;
};

TEST(TextureFiles, TheCommonTailOfAReplacementIsDroppedAndTheHeadsRemembered)
{
    // Trailing parts are compared without regard to case or to the kind of slash, and the heads
    // are kept as written, so D:/new keeps its slash. Nothing is remembered when the file names
    // differ, or when the common tail takes all of the old path or all of the new one.
    const rememberCase cases[] = {
        {"C:\\old\\tex\\wood.jpg", "D:\\new\\tex\\wood.jpg", {"C:\\old"}, {"D:\\new"}},
        {"C:\\old\\TEX\\Wood.JPG", "D:/new/tex/wood.jpg", {"C:\\old"}, {"D:/new"}},
        {"C:\\old\\wood.jpg", "D:\\new\\oak.jpg", {}, {}},
        {"wood.jpg", "D:\\new\\wood.jpg", {}, {}},
        {"C:\\tex\\wood.jpg", "tex\\wood.jpg", {}, {}},
    };
    for (const rememberCase& c : cases) {
        SCOPED_TRACE(c.oldPath);
        // A fresh session starts with both lists empty.
        importSession session;
        rememberTextureFolder(session, c.oldPath, c.newPath);
        EXPECT_EQ(session.textureFolderFrom, c.from);
        EXPECT_EQ(session.textureFolderTo, c.to);
    }
}

TEST(TextureFiles, OnlyTheFirstMatchingRememberedFolderIsTried)
{
    textureRun run;
    run.image(run.temp() / "second" / "tex" / "wood.png");
    // Two entries share the head C:\old, and only the first is used.
    run.session.textureFolderFrom = {"C:\\old", "C:\\old"};
    run.session.textureFolderTo = {(run.temp() / "first").string(), (run.temp() / "second").string()};
    // Only first is tried, and it lacks the file, so nothing is found even though second holds it.
    EXPECT_EQ(applyTextureFolder(run.session, "C:\\old/tex/wood.png"), "");
    run.image(run.temp() / "first" / "tex" / "wood.png");
    // Once first holds the file, its head is joined with the rest, and the slash of
    // "/tex/wood.png" is written as a backslash.
    EXPECT_EQ(applyTextureFolder(run.session, "C:\\old/tex/wood.png"), (run.temp() / "first").string() + "\\tex\\wood.png");
    EXPECT_EQ(applyTextureFolder(run.session, "C:\\old"), "");  // the prefix must be shorter than the path
    // A different drive matches no head.
    EXPECT_EQ(applyTextureFolder(run.session, "D:\\old\\tex\\wood.png"), "");
}

TEST(TextureFiles, SameNamedTexturesFromTwoFoldersGetTwoFilesAndTheirOwnDefinitions)
{
    writerRun run;
    run.buildModel(1, 3);
    // The two sources share the name wood.png apart from case, and the third texture reuses the
    // first source.
    const fs::path first = qbtest::WriteFile(run.attached.temp.Path() / "a" / "wood.png", pngImage());
    const fs::path second = qbtest::WriteFile(run.attached.temp.Path() / "b" / "WOOD.png", pngImage() + "b");
    run.addTexture(first.string(), 0);
    run.addTexture(second.string(), 1);
    run.addTexture(first.string(), 2);  // the first file once more
    run.setName("Part");
    ASSERT_TRUE(run.write());
    const fs::path folder = run.embeddedLibrary() / "Scenova" / "Part";
    EXPECT_EQ(readFile(folder / "wood.png"), pngImage());
    // WOOD.png gets a number because the folder already holds wood.png, and names are compared
    // without regard to case.
    EXPECT_EQ(readFile(folder / "WOOD_1.png"), pngImage() + "b");
    const std::string script = run.part("Part")->FindSection(HostSect_3DScript)->data.value();
    EXPECT_NE(script.find("DEFINE TEXTURE \"text_0\" \"wood.png\",1,1,1,0\n"), std::string::npos);
    EXPECT_NE(script.find("DEFINE TEXTURE \"text_1\" \"WOOD_1.png\",1,1,1,0\n"), std::string::npos);
    // The third texture names the first copy again rather than a new one.
    EXPECT_NE(script.find("DEFINE TEXTURE \"text_2\" \"wood.png\",1,1,1,0\n"), std::string::npos);
    // The binding must refer to text_1, the second texture.
    EXPECT_NE(script.find("IND(TEXTURE, \"text_1\")"), std::string::npos);
}

TEST(TextureFiles, OnlyImageFilesAreCopiedAndRegistered)
{
    textureRun run;
    const fs::path secret = qbtest::WriteFile(run.temp() / "outside" / "passwords.txt", "secret");
    const fs::path fakeImage = qbtest::WriteFile(run.temp() / "outside" / "secret", "no extension");
    // Neither file has an image extension, so nothing is copied or registered, and each gets a
    // warning.
    run.copy({secret.string(), fakeImage.string()});
    EXPECT_EQ(filesBelow(run.target()), Names{});
    EXPECT_EQ(run.warnings().size(), 2u);
    EXPECT_EQ(run.host().CallCount("ACAPI_LibPart_Register"), 0);
    // The extension is compared without regard to case and only the last one counts, so a.png.exe
    // is refused. A bare "png" and a name ending in a dot are refused too.
    for (const char* name : {"a.PNG", "b.jpeg", "c.tga", "d.lwi"})
        EXPECT_TRUE(isImageFileName(name)) << name;
    for (const char* name : {"a.txt", "png", "a.png.exe", "a."})
        EXPECT_FALSE(isImageFileName(name)) << name;
}

TEST(TextureFiles, ATextureAlreadyInThePartsFolderIsRegisteredWithoutCopying)
{
    textureRun run;
    const fs::path inPlace = run.image(run.target() / "wood.png");
    // The "." step still names the file already in place, so it is not copied over itself and is
    // registered once.
    run.copy({(run.target() / "." / "wood.png").string()});
    EXPECT_EQ(readFile(inPlace), pngImage());
    EXPECT_EQ(run.copiedName(0), "wood.png");
    EXPECT_TRUE(run.warnings().empty());
    EXPECT_EQ(run.host().CallCount("ACAPI_LibPart_Register"), 1);
}

TEST(TextureFiles, ACopyTheHostRefusesIsReportedAndTheWriteGoesOn)
{
    writerRun run;
    run.buildModel(1, 1);
    const fs::path image = qbtest::WriteFile(run.attached.temp.Path() / "maps" / "wood.png", pngImage());
    run.addTexture(image.string(), 0);
    run.setName("Part");
    // The host refuses the registration once.
    run.host().FailNext("ACAPI_LibPart_Register", APIERR_BADPARS);
    ASSERT_TRUE(run.write());
    const Names lines = run.reportLines();
    // The refusal is reported with the call's name and its error code, and then again as a
    // missing-texture warning.
    EXPECT_NE(std::find(lines.begin(), lines.end(), "Error in ACAPI_LibPart_Register: " + std::to_string(APIERR_BADPARS)),
              lines.end());
    EXPECT_NE(std::find(lines.begin(), lines.end(),
                        std::string(warningPrefix) + image.string() + " (maybe wrong image format for ArchiCad?)"),
              lines.end());
    // With no library copy, the definition falls back to the source's own file name, and the write
    // still succeeds.
    EXPECT_TRUE(run.session.data.textures[0].libraryLocation.IsEmpty());
    // Not copied into the library: the definition names the scene's file.
    EXPECT_NE(run.part("Part")->FindSection(HostSect_3DScript)->data->find("DEFINE TEXTURE \"text_0\" \"wood.png\""),
              std::string::npos);
}

struct collisionCase {
    const char* name;
    bool subFolders;        // libPutInSubFolder
    const char* second;     // the second part's name; "Chair" overwrites the first
    bool samePicture;       // the second scene's wood.png holds the first one's bytes
    bool saveFails;
    const char* secondCopy;  // the second part's texture file
};

// Two scenes whose textures share the file name wood.png, written one after the other. A part
// whose save fails leaves the pictures it copied and registered.
TEST(TextureFiles, AnotherPartsTextureIsNeverWrittenOver)
{
    // With subfolders each part has its own folder; otherwise both share one. The second picture
    // reuses wood.png when its bytes match and gets wood_1.png when they differ, an overwrite of
    // Chair included.
    const collisionCase cases[] = {
        {"other part, other picture, one folder", false, "Table", false, false, "wood_1.png"},
        {"other part, same picture, one folder", false, "Table", true, false, "wood.png"},
        {"overwrite with another picture", true, "Chair", false, false, "wood_1.png"},
        {"overwrite with the same picture", true, "Chair", true, false, "wood.png"},
        {"overwrite whose save fails", true, "Chair", false, true, "wood_1.png"},
        {"other part whose save fails", false, "Table", false, true, "wood_1.png"},
    };
    for (const collisionCase& c : cases) {
        SCOPED_TRACE(c.name);
        writerRun run;
        const fs::path temp = run.attached.temp.Path();
        const std::string firstPicture = pngImage();
        const std::string secondPicture = c.samePicture ? firstPicture : pngImage() + "other";
        const fs::path first = qbtest::WriteFile(temp / "one" / "wood.png", firstPicture);
        const fs::path second = qbtest::WriteFile(temp / "two" / "wood.png", secondPicture);
        run.setPref(prefKey::libPutInSubFolder, c.subFolders ? 1 : 0);
        run.buildModel(1, 1);
        run.addTexture(first.string(), 0);
        run.setName("Chair");
        ASSERT_TRUE(run.write());
        // Without subfolders the last part is empty, so the folder is the shared one.
        const fs::path folder = run.embeddedLibrary() / "Scenova" / (c.subFolders ? "Chair" : "");
        const std::string firstScript = readFile(folder / "Chair" / "scripts" / "3d.gdl");
        // Files and registrations before the second write, kept for comparison afterwards.
        const Names filesBefore = filesBelow(folder);
        const int registeredBefore = run.host().CallCount("ACAPI_LibPart_Register");

        // The session's scene data is cleared so the second write starts from a new scene.
        run.session.data = sceneData();
        run.buildModel(2, 1);
        run.addTexture(second.string(), 0);
        run.setName(c.second);
        if (std::string(c.second) == "Chair")
            run.host().User().Push({{"do", "ok"}, {"dialog", 3505}});  // overwrite
        if (c.saveFails)
            run.host().FailNext("HostSaveLibPart", APIERR_GENERAL);
        // write reports failure exactly when the save fails.
        EXPECT_EQ(run.write(), !c.saveFails);

        // The first part's picture is as it was in every case.
        EXPECT_EQ(readFile(folder / "wood.png"), firstPicture);
        // The second picture must be in the copy its case expects.
        EXPECT_EQ(readFile(folder / c.secondCopy), secondPicture);
        if (c.saveFails) {
            // Registered before the save, as the host material needs it, and kept.
            Names files = filesBefore;
            // The list gains only the second copy, inserted at its place in sorted order.
            files.insert(std::lower_bound(files.begin(), files.end(), c.secondCopy), c.secondCopy);
            EXPECT_EQ(filesBelow(folder), files);
            // The failed save leaves the first part's script as it was.
            EXPECT_EQ(readFile(folder / "Chair" / "scripts" / "3d.gdl"), firstScript);
            // The copy is registered once more before the save that fails, and it stays
            // registered.
            EXPECT_EQ(run.host().CallCount("ACAPI_LibPart_Register"), registeredBefore + 1);
            EXPECT_NE(run.host().Get<sim::Libraries>().PartAt(sim::NormalPath(folder / c.secondCopy)), nullptr);
            continue;
        }
        // wood_1.png exists only in the cases that needed it.
        EXPECT_EQ(fs::exists(folder / "wood_1.png"), std::string(c.secondCopy) == "wood_1.png");
        const std::string script = readFile(folder / c.second / "scripts" / "3d.gdl");
        EXPECT_NE(script.find(std::string("DEFINE TEXTURE \"text_0\" \"") + c.secondCopy + "\",1,1,1,0"), std::string::npos)
            << script;
        EXPECT_NE(run.host().Get<sim::Libraries>().PartAt(sim::NormalPath(folder / c.secondCopy)), nullptr);
        // No successful case reports a texture it could not load.
        for (const std::string& line : run.reportLines())
            EXPECT_EQ(line.find("TEXTURE - can not load file"), std::string::npos) << line;
    }
}

// The file system fails while the texture is copied into the part's folder: the warning, no
// half-copied picture in the library, and the definition names the scene's own file.
TEST(TextureFiles, ACopyTheFileSystemFailsIsWarnedAndLeavesNoPartialPicture)
{
    // Each of open, write and close fails once, aimed at the embedded library.
    for (auto operation : {IO::FileFaults::Operation::Open, IO::FileFaults::Operation::Write,
                           IO::FileFaults::Operation::Close}) {
        SCOPED_TRACE(static_cast<int>(operation));
        IO::FileFaults::Scope faults;
        writerRun run;
        run.buildModel(1, 1);
        const fs::path image = qbtest::WriteFile(run.attached.temp.Path() / "maps" / "wood.png", pngImage());
        run.addTexture(image.string(), 0);
        run.setName("Part");
        IO::FileFaults::FailNext(operation, IO::ErrIO, 1, run.embeddedLibrary().string());
        // A failed copy does not fail the write.
        ASSERT_TRUE(run.write());
        // No fault is left pending, so the one set up was met.
        EXPECT_EQ(IO::FileFaults::Pending(), 0);
        const Names lines = run.reportLines();
        EXPECT_NE(std::find(lines.begin(), lines.end(),
                            std::string(warningPrefix) + image.string() + " (maybe wrong image format for ArchiCad?)"),
                  lines.end());
        // Nothing named wood, whole or partial, remains in the library.
        for (const std::string& file : filesBelow(run.embeddedLibrary()))
            EXPECT_EQ(file.find("wood"), std::string::npos) << file;
        EXPECT_TRUE(run.session.data.textures[0].libraryLocation.IsEmpty());
        EXPECT_NE(run.part("Part")->FindSection(HostSect_3DScript)->data->find("DEFINE TEXTURE \"text_0\" \"wood.png\""),
                  std::string::npos);
        // A copy that failed is not registered.
        EXPECT_EQ(run.host().CallCount("ACAPI_LibPart_Register"), 0);
    }
}

// The pictures are in the library before the host materials that name them are made, and those
// before the part is saved.
TEST(TextureFiles, TexturesAreCopiedAndRegisteredBeforeTheHostMaterialsAndTheSave)
{
    writerRun run;
    run.buildModel(1, 1);
    run.addTexture(qbtest::WriteFile(run.attached.temp.Path() / "maps" / "wood.png", pngImage()).string(), 0);
    // matCreateAC makes the writer create host materials, the calls whose order is checked.
    run.setPref(prefKey::matCreateAC, 1);
    run.setName("Part");
    // From here on, each host call is recorded in order.
    run.host().RecordCalls();
    ASSERT_TRUE(run.write());

    Names order;
    // Only the three calls of interest are kept, in the order they were made.
    for (const std::string& call : run.host().RecordedCalls())
        if (call == "ACAPI_LibPart_Register" || call == "HostCreateAttribute" || call == "HostSaveLibPart")
            order.push_back(call);
    // Registering finds the copy in place (the host refuses a file that is not there).
    EXPECT_EQ(order, (Names{"ACAPI_LibPart_Register", "HostCreateAttribute", "HostSaveLibPart"}));
    const fs::path copy = run.embeddedLibrary() / "Scenova" / "Part" / "wood.png";
    EXPECT_NE(run.host().Get<sim::Libraries>().PartAt(sim::NormalPath(copy)), nullptr);
    // The host material names the registered copy.
    const auto* material = run.host().Get<sim::project::ProjectArea>().State().FindAttribute(
        HostMaterialID, run.session.data.materials[0].hostMaterialIndex);
    ASSERT_NE(material, nullptr);
    // The host material's texture path is the registered copy in the library, not the source.
    EXPECT_EQ(material->texturePath, copy.string());
}

}  // namespace

namespace {

using Contents = std::map<std::string, std::string>;

// Where textureTargets puts each source: names taken before or after the folder was read, by
// this import or by anything else, names that differ only in case (one name on the host's file
// systems), and what the folder holds afterwards.
TEST(TextureTargets, EachCopyGetsAFreshNameOrAPlainFileWithItsBytes)
{
    writertest::writerRun run;
    const fs::path temp = run.attached.temp.Path();
    const fs::path folder = temp / "library";
    // Each source lies in its own subfolder, so several can share a file name.
    const auto source = [&](const std::string& name, const std::string& bytes) {
        return qbtest::WriteFile(temp / "sources" / name, bytes).string();
    };
    const std::string same = source("a/same.png", "same bytes");
    const std::string other = source("b/other.png", "other bytes");
    const std::string linked = source("c/linked.png", "linked bytes");
    const std::string late = source("d/late.png", "late bytes");
    const std::string fresh = source("e/fresh.png", "fresh bytes");
    const std::string wood = source("g/wood.png", "wood bytes");
    const std::string stone = source("h/stone.png", "stone bytes");
    const std::string brick = source("i/brick.png", "brick bytes");
    const std::string tile = source("j/tile.png", "tile bytes");
    // The folder as it is before textureTargets reads it. Stone.PNG has the size of stone's bytes
    // but other content, and BRICK_1.PNG has the size of brick's bytes with one byte different.
    const Contents before = {
        {"same.png", "same bytes"},        // the copy of an earlier import
        {"other.png", "someone's file"},   // another file of that name
        {"Wood.PNG", "wood bytes"},        // the copy of an earlier import, the name in other case
        {"Stone.PNG", "STONE BYTES"},      // another file of the name in other case, of the same size
        {"Brick.png", "brick"},            // other files of the numbered names in other case
        {"BRICK_1.PNG", "brick bytez"},
        {"Tile.png", "other tile"},        // another file, and the copy under a numbered name in other case
        {"tile_1.PNG", "tile bytes"},
    };
    for (const auto& [name, bytes] : before)
        qbtest::WriteFile(folder / name, bytes);
    // A link is never reused as a copy, even one leading to the source itself.
    fs::create_symlink(linked, folder / "linked.png");  // a link, even to the same bytes
    // The folder's names are read here; late.png appears only afterwards and must still not be
    // written over.
    textureTargets targets(utf8ToLocation(folder.string().c_str()));
    qbtest::WriteFile(folder / "late.png", "made meanwhile");  // made after the folder was read

    // Each case gives the source, the name it is placed under, the copy's expected file name, and
    // whether bytes were written.
    struct {
        std::string source, own, copy;
        bool written;
    } const cases[] = {
        {same, "same.png", "same.png", false},       {other, "other.png", "other_1.png", true},
        {linked, "linked.png", "linked_1.png", true}, {late, "late.png", "late_1.png", true},
        {fresh, "fresh.png", "fresh.png", true},      {fresh, "fresh.png", "fresh.png", false},  // placed before
        {other, "FRESH.png", "other_1.png", false},   {late, "Fresh.png", "late_1.png", false},
        {same + "x", "Fresh.png", "", false},  // no such source
        {wood, "wood.png", "Wood.PNG", false},        {stone, "stone.png", "stone_1.png", true},
        {brick, "brick.png", "brick_2.png", true},    {tile, "tile.png", "tile_1.PNG", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.source + " as " + c.own);
        // same.png already holds same's bytes and is reused; other.png differs, so other_1.png is
        // made. A source placed before keeps its copy whatever name it is placed under, as for
        // other placed as FRESH.png. Wood.PNG holds wood's bytes and is reused despite its case.
        // Brick.png and BRICK_1.PNG differ, so brick_2.png is made. tile_1.PNG holds tile's bytes
        // and is reused.
        const textureTargets::placement placed = targets.place(c.source, c.own);
        // An empty placement, as for a source that does not exist, gives an empty name.
        EXPECT_EQ(placed.copy.IsEmpty() ? std::string() : fs::path(placed.copy.ToUtf8Path()).filename().string(), c.copy);
        EXPECT_EQ(placed.written, c.written);
        // Whatever the copy is, its bytes are the source's.
        if (!c.copy.empty()) {
            EXPECT_EQ(writertest::readFile(folder / c.copy), writertest::readFile(c.source));
        }
    }
    // Another source under a name that is taken without regard to case gets the next number.
    const std::string third = source("f/fresh.png", "third bytes");
    // Fresh.png counts as taken by fresh.png, so the new source gets the next number under the
    // name as given.
    EXPECT_EQ(fs::path(targets.place(third, "Fresh.png").copy.ToUtf8Path()).filename(), "Fresh_1.png");

    // What was there is as it was, and no name is there twice in different case.
    Contents after = before;
    // The new files join the old ones: no old file changed and no name was added twice in another
    // case.
    after.insert({{"linked.png", "-> " + linked}, {"late.png", "made meanwhile"}, {"other_1.png", "other bytes"},
                  {"linked_1.png", "linked bytes"}, {"late_1.png", "late bytes"}, {"fresh.png", "fresh bytes"},
                  {"Fresh_1.png", "third bytes"}, {"stone_1.png", "stone bytes"}, {"brick_2.png", "brick bytes"}});
    EXPECT_EQ(writertest::contentsBelow(folder), after);
}

// A folder that already holds many numbered files of other pictures: each of them is read at most
// once however many textures of the name are placed, one of another size not at all, and one with
// a texture's bytes is still found as its copy.
TEST(TextureTargets, EachFileInTheFolderIsReadAtMostOnce)
{
    constexpr int existing = 300;
    constexpr int placed = 300;
    // diffuse.png for 0, otherwise diffuse_N.png.
    const auto numbered = [](int number) {
        return number == 0 ? std::string("diffuse.png") : "diffuse_" + std::to_string(number) + ".png";
    };
    // Pads the number to four digits, so all bytes of one kind have one length: "new picture 0007"
    // and "old picture 0007" are both 16 bytes.
    const auto bytes = [](const char* kind, int number) {
        std::string digits = std::to_string(number);
        return kind + std::string(4 - digits.size(), '0') + digits;
    };
    qbtest::TempFolder temp;
    const fs::path folder = temp.Path() / "library";
    for (int number = 0; number < existing; ++number) {  // every second of the textures' size
        // Even numbers hold bytes of the new pictures' size and odd ones longer bytes, so only the
        // 150 even files are worth reading.
        const char* kind = number % 2 == 0 ? "old picture " : "old picture, longer ";
        qbtest::WriteFile(folder / numbered(number), bytes(kind, number));
    }
    const auto source = [&](int k, const std::string& content) {
        return qbtest::WriteFile(temp.Path() / "sources" / std::to_string(k) / "diffuse.png", content).string();
    };
    // This source's bytes equal those of diffuse_150.png.
    const std::string known = source(placed, bytes("old picture ", 150));

    IO::FileFaults::Scope faults;
    // Opening one more file in the folder than reading each file of the size once and writing the
    // new copies fails.
    IO::FileFaults::FailAfter(IO::FileFaults::Operation::Open, existing / 2 + placed, IO::ErrIO, folder.string());
    textureTargets targets(utf8ToLocation(folder.string().c_str()));
    for (int k = 0; k < placed; ++k) {
        const textureTargets::placement copy = targets.place(source(k, bytes("new picture ", k)), "diffuse.png");
        // Each new picture differs from every file, so it gets the next free number, 300 + k.
        ASSERT_EQ(fs::path(copy.copy.ToUtf8Path()).filename().string(), numbered(existing + k)) << k;
        if (k == placed / 2) {
            const textureTargets::placement taken = targets.place(known, "diffuse.png");
            // Placed halfway, after the folder's files have been read, the known bytes still find
            // diffuse_150.png, with nothing written.
            EXPECT_EQ(fs::path(taken.copy.ToUtf8Path()).filename().string(), numbered(150));
            EXPECT_FALSE(taken.written);
        }
    }
    // The armed fault is still pending, so the folder was never opened more often than allowed.
    EXPECT_EQ(IO::FileFaults::Pending(), 1);
}

}  // namespace
