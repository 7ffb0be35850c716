// The host's gutter and downspout library parts, in the international and the US edition (the two
// editions share each part's main guid and differ in the revision), and an earlier revision of
// each part. Their value lists are here so that the parts' scripts and the tests read the same,
// with what both parts are built on.
#pragma once
#include <string>
#include <vector>

#include "library/BuiltInParts.hpp"

namespace sim::parts {

inline constexpr const char* GutterUs = "{43874179-6A3E-495C-B340-DDBB86478458}-{36E35DCF-520B-40A6-A2C7-663140A2F037}";
inline constexpr const char* GutterInt = "{43874179-6A3E-495C-B340-DDBB86478458}-{224F40C4-3BF4-446C-89C9-46CF3ACAE89E}";
inline constexpr const char* GutterEarlier = "{43874179-6A3E-495C-B340-DDBB86478458}-{0D3C8E21-7B4A-4F6E-9A15-2C7E5B1F8D40}";
inline constexpr const char* DownspoutUs = "{CEDED6AC-8BB9-491B-A3A3-A10F544352E8}-{88FE3A09-6C27-4289-A87A-D27EE19426E4}";
inline constexpr const char* DownspoutInt = "{CEDED6AC-8BB9-491B-A3A3-A10F544352E8}-{66FB8D3E-736E-4064-A533-33F754342CE3}";
inline constexpr const char* DownspoutEarlier = "{CEDED6AC-8BB9-491B-A3A3-A10F544352E8}-{5B7A2C19-3E4D-4A8F-B061-9C2D7E4F1A36}";

// One entry of a profile list. A standard profile comes in a fixed size, a custom one in the size
// the user gives. The downspout's script puts a standard profile's sizes into the sizes it draws.
struct Profile {
    std::string name;
    int shape = 0;          // 1 round or half round, 2 square or ogee, 3 rectangular or box
    bool standard = false;
    double diameter = 0.0;  // standard downspouts
    double width = 0.0;
    double height = 0.0;
};

// Gutter profiles (`gs_gutter_profile`): the international edition has the three shapes, the US
// edition six standard sizes (two of each shape) and then the three shapes in custom sizes.
const std::vector<Profile>& GutterProfilesInt();
const std::vector<Profile>& GutterProfilesUs();
// Hanger profiles (`gs_gutter_h_profile`).
const std::vector<std::string>& HangerProfilesInt();
const std::vector<std::string>& HangerProfilesUs();
// Downspout profiles (`gs_gutter_ds_profile`, of the downspout and of the gutter's outlet): the
// international edition has the three shapes, the US edition ten standard sizes and then the three
// shapes in custom sizes.
const std::vector<Profile>& DownspoutProfilesInt();
const std::vector<Profile>& DownspoutProfilesUs();

// The entry of that name, or null.
const Profile* FindProfile(const std::vector<Profile>& profiles, const std::string& name);
std::vector<std::string> NamesOf(const std::vector<Profile>& profiles);

// The editions each part comes in: the US one on the US value lists, the international one and an
// earlier revision of it on the international lists.
enum class Edition { Us, International, Earlier };
struct EditionIds {
    const char* us;
    const char* international;
    const char* earlier;
};

// A part's frame in an edition: its unique id, its name ("<name> US", "<name>", "<name> 1.0") and
// its size.
BuiltInPart EditionPart(Edition edition, const EditionIds& ids, const std::string& name, double a, double b);
// The step of both parts' parameter scripts: the number of the profile named by `profileParameter`
// (its shape; 0 for a name not on the list) into `numberParameter`. Answers the profile, or null.
const Profile* DeriveProfileNumber(ParameterScriptContext& context, const std::vector<Profile>& profiles,
                                   const char* profileParameter, const char* numberParameter);

// Registers a part in every edition: define is called once per edition.
struct EditionsRegistration {
    explicit EditionsRegistration(BuiltInPart (*define)(Edition));
};

}  // namespace sim::parts
