// The host's downspout part, placed under a gutter's outlet. Its parameter script derives the
// profile number (`gs_gutter_ds_profile_num`, the profile's shape) and the sizes the drawing uses
// (`gs_gutter_dd`, `gs_gutter_aa`, `gs_gutter_bb`): a standard US profile's own, else the sizes
// the user gave (`gs_gutter_dd2`, `gs_gutter_aa2`, `gs_gutter_bb2`). Angles are degrees.
#include "GutterParts.hpp"

namespace sim::parts {
namespace {

using P = BuiltInParameter;

BuiltInPart DefineDownspout(Edition edition)
{
    // The edition picks the profile list. The script below captures that list by reference, so it
    // uses the list returned here, not a copy.
    const std::vector<Profile>& profiles = edition == Edition::Us ? DownspoutProfilesUs() : DownspoutProfilesInt();
    // The part's edition-specific identity and sizes come from EditionPart, and the parameters are
    // set below.
    BuiltInPart part = EditionPart(edition, {DownspoutUs, DownspoutInt, DownspoutEarlier}, "Downspout", 0.1, 0.1);
    // The default profile name and profile number both come from the list's first profile, so a
    // fresh part starts consistent.
    part.parameters = {
        P::Number("ZZYZX", HostParType_Length, "Height", 3.0),
        P::Title("gs_gutter_ds_title", "Downspout"),
        P::Text("gs_gutter_ds_profile", "Downspout profile", profiles.front().name, NamesOf(profiles)),
        P::Number("gs_gutter_ds_profile_num", HostParType_Integer, "Profile number", profiles.front().shape),
        P::Number("gs_gutter_dd2", HostParType_Length, "Diameter", 0.1),
        P::Number("gs_gutter_aa2", HostParType_Length, "Height of the section", 0.1),
        P::Number("gs_gutter_bb2", HostParType_Length, "Width of the section", 0.1),
        P::Number("gs_gutter_dd", HostParType_Length, "Drawn diameter", 0.1),
        P::Number("gs_gutter_aa", HostParType_Length, "Drawn height of the section", 0.1),
        P::Number("gs_gutter_bb", HostParType_Length, "Drawn width of the section", 0.1),
        P::Number("gs_gutter_ds_mat", HostParType_Material, "Downspout material", 1.0),
        P::Number("gs_gutter_ds_lgth", HostParType_Length, "Pipe length", 2.0),
        P::Title("gs_gutter_os_title", "Outlet"),
        P::Number("gs_gutter_os_off", HostParType_Length, "Outlet offset", 0.3),
        P::Number("gs_gutter_os_u_lgth", HostParType_Length, "Upper outlet length", 0.1),
        P::Number("gs_gutter_os_m_lgth", HostParType_Length, "Middle outlet length", 0.2),
        P::Number("gs_gutter_os_l_lgth", HostParType_Length, "Lower outlet length", 0.1),
        P::Number("gs_head_leader", HostParType_Boolean, "Leader head", 0.0),
        P::Number("HL_Height", HostParType_Length, "Leader head height", 0.3),
        P::Title("gs_gutter_elb_title", "Elbow"),
        P::Number("gs_elbow", HostParType_Boolean, "Elbow at the foot", 1.0),
        P::Number("gs_gutter_elb_l_ang", HostParType_Angle, "Elbow angle", 45.0),
        P::Number("gs_gutter_elb_l_lgth", HostParType_Length, "Lower elbow length", 0.15),
        P::Number("gs_gutter_elb_u_lgth", HostParType_Length, "Upper elbow length", 0.1),
        P::Title("gs_gutter_ds_h_title", "Hangers"),
        P::Number("gs_gutter_ds_h", HostParType_Boolean, "Hangers", 1.0),
        P::Number("gs_gutter_ds_h_dist", HostParType_Length, "Distance between hangers", 0.9),
        P::Number("gs_gutter_ds_h_off", HostParType_Length, "First hanger distance", 0.3),
        P::Number("gs_gutter_ds_h_mat", HostParType_Material, "Hanger material", 1.0),
        P::Number("gs_gutter_ds_h_positioning", HostParType_Integer, "Hanger positioning", 1.0),
    };
    // Runs on the part's parameters. The profile number is derived first, and the three drawn
    // sizes then follow from the chosen profile.
    part.script = [&profiles](ParameterScriptContext& context) {
        const Profile* profile =
            DeriveProfileNumber(context, profiles, "gs_gutter_ds_profile", "gs_gutter_ds_profile_num");
        // Only a matched standard profile supplies its own sizes. For example, a non-standard
        // profile with gs_gutter_dd2 at 0.12 makes gs_gutter_dd 0.12, while a standard one uses
        // its diameter whatever gs_gutter_dd2 holds.
        const bool standard = profile != nullptr && profile->standard;
        // Diameter, height and width are set together, so the drawn sizes always come from one
        // source.
        context.SetNumber("gs_gutter_dd", standard ? profile->diameter : context.Number("gs_gutter_dd2"));
        context.SetNumber("gs_gutter_aa", standard ? profile->height : context.Number("gs_gutter_aa2"));
        context.SetNumber("gs_gutter_bb", standard ? profile->width : context.Number("gs_gutter_bb2"));
    };
    return part;
}

// The definition is registered for each edition through this static object.
const EditionsRegistration downspoutRegistration(DefineDownspout);

}  // namespace
}  // namespace sim::parts
