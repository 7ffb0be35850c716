/*
 * Holds the value lists of the gutter, hanger and downspout parts for each edition, plus the
 * helpers both parts build on. Each list is a function-local static built on first call and
 * returned by reference, so a `Profile*` from `FindProfile` on one of them stays valid for the
 * life of the program. `DeriveProfileNumber` ties a list to a part's parameter script by turning
 * the chosen profile name into its shape number. `EditionPart` and `EditionsRegistration` build
 * and register one part per edition.
 */
#include "GutterParts.hpp"

namespace sim::parts {

namespace {

// Metres per inch, so the sizes below come out in metres: 3.0 * Inch is 0.0762.
constexpr double Inch = 0.0254;

// A custom entry is not standard and has zero sizes, since the user gives the size.
Profile Custom(const char* name, int shape) { return {name, shape, false, 0.0, 0.0, 0.0}; }
// A standard entry whose size comes only from its name; all three sizes stay 0.
Profile StandardShape(const char* name, int shape) { return {name, shape, true, 0.0, 0.0, 0.0}; }
// Always shape 1 (round), with only the diameter set.
Profile StandardRound(const char* name, double diameter) { return {name, 1, true, diameter, 0.0, 0.0}; }
// Sets width and height in that order, with the diameter left 0.
Profile StandardSides(const char* name, int shape, double width, double height)
{
    return {name, shape, true, 0.0, width, height};
}

}  // namespace

const std::vector<Profile>& GutterProfilesInt()
{
    // Built once on first call; C++ makes that first initialisation of a function-local static
    // thread-safe.
    static const std::vector<Profile> profiles = {Custom("Semicircular", 1), Custom("Ogee", 2), Custom("Box", 3)};
    return profiles;
}

// The part draws a standard gutter profile in the size its name gives.
const std::vector<Profile>& GutterProfilesUs()
{
    static const std::vector<Profile> profiles = {
        StandardShape("5\" Half Round", 1),
        StandardShape("6\" Half Round", 1),
        StandardShape("5\" K-Style", 2),
        StandardShape("6\" K-Style", 2),
        StandardShape("5\" Box", 3),
        StandardShape("6\" Box", 3),
        Custom("Custom Half Round", 1),
        Custom("Custom K-Style", 2),
        Custom("Custom Box", 3),
    };
    return profiles;
}

const std::vector<std::string>& HangerProfilesInt()
{
    static const std::vector<std::string> profiles = {"Strap", "Bracket", "Hook", "Hidden Hanger", "Spike", "Clip"};
    return profiles;
}

const std::vector<std::string>& HangerProfilesUs()
{
    static const std::vector<std::string> profiles = {"Strap", "Hidden Hanger", "Spike and Ferrule", "Bracket"};
    return profiles;
}

const std::vector<Profile>& DownspoutProfilesInt()
{
    static const std::vector<Profile> profiles = {Custom("Round", 1), Custom("Square", 2), Custom("Rectangular", 3)};
    return profiles;
}

// Rectangular sizes are named height by width.
const std::vector<Profile>& DownspoutProfilesUs()
{
    // The name gives height first: "2\" x 3\" Rectangular" passes width 3.0 * Inch = 0.0762 and
    // height 2.0 * Inch = 0.0508.
    static const std::vector<Profile> profiles = {
        StandardSides("2\" x 3\" Rectangular", 3, 3.0 * Inch, 2.0 * Inch),
        StandardSides("3\" x 4\" Rectangular", 3, 4.0 * Inch, 3.0 * Inch),
        StandardSides("4\" x 5\" Rectangular", 3, 5.0 * Inch, 4.0 * Inch),
        StandardSides("2\" x 3\" Corrugated", 3, 3.0 * Inch, 2.0 * Inch),
        StandardSides("3\" x 4\" Corrugated", 3, 4.0 * Inch, 3.0 * Inch),
        StandardSides("3\" Square", 2, 3.0 * Inch, 3.0 * Inch),
        StandardSides("4\" Square", 2, 4.0 * Inch, 4.0 * Inch),
        StandardRound("3\" Round", 3.0 * Inch),
        StandardRound("4\" Round", 4.0 * Inch),
        StandardRound("6\" Round", 6.0 * Inch),
        Custom("Custom Round", 1),
        Custom("Custom Square", 2),
        Custom("Custom Rectangular", 3),
    };
    return profiles;
}

// A linear scan with exact, case-sensitive string comparison; the first entry with that name wins.
const Profile* FindProfile(const std::vector<Profile>& profiles, const std::string& name)
{
    for (const Profile& profile : profiles)
        if (profile.name == name)
            return &profile;
    return nullptr;
}

// Names in list order, for example as a parameter's value list.
std::vector<std::string> NamesOf(const std::vector<Profile>& profiles)
{
    std::vector<std::string> names;
    for (const Profile& profile : profiles)
        names.push_back(profile.name);
    return names;
}

// Only the id, name and A/B size are set here; everything else keeps the `BuiltInPart` defaults
// for the caller to fill. With name "Gutter", the US edition gets "Gutter US", the international
// one "Gutter" and the earlier one "Gutter 1.0".
BuiltInPart EditionPart(Edition edition, const EditionIds& ids, const std::string& name, double a, double b)
{
    BuiltInPart part;
    switch (edition) {
        case Edition::Us: part.uniqueId = ids.us; part.name = name + " US"; break;
        case Edition::International: part.uniqueId = ids.international; part.name = name; break;
        case Edition::Earlier: part.uniqueId = ids.earlier; part.name = name + " 1.0"; break;
    }
    part.a = a;
    part.b = b;
    return part;
}

const Profile* DeriveProfileNumber(ParameterScriptContext& context, const std::vector<Profile>& profiles,
                                   const char* profileParameter, const char* numberParameter)
{
    const Profile* profile = FindProfile(profiles, context.Text(profileParameter));
    // Writes the shape, not the position in the list: "6\" K-Style" on the US gutter list gives 2,
    // and an unknown name gives 0.
    context.SetNumber(numberParameter, profile == nullptr ? 0.0 : profile->shape);
    return profile;
}

EditionsRegistration::EditionsRegistration(BuiltInPart (*define)(Edition))
{
    // `define` runs three times, in the order US, international, earlier, and each result is
    // registered at once.
    for (Edition edition : {Edition::Us, Edition::International, Edition::Earlier})
        RegisterBuiltInPart(define(edition));
}

}  // namespace sim::parts
