// The host's gutter part, as the object tool places it along an eave. Its parameter script
// derives the profile number (`gs_gutter_p_num`, the profile's shape). Angles are degrees.
#include "GutterParts.hpp"

namespace sim::parts {
namespace {

using P = BuiltInParameter;

BuiltInPart DefineGutter(Edition edition)
{
    // One flag picks all three lists, so the gutter, hanger and outlet choices always belong to
    // the same edition.
    const bool us = edition == Edition::Us;
    const std::vector<Profile>& profiles = us ? GutterProfilesUs() : GutterProfilesInt();
    const std::vector<std::string>& hangers = us ? HangerProfilesUs() : HangerProfilesInt();
    // The outlet offers the downspout's profiles, so its choices are the same names the downspout
    // part lists.
    const std::vector<Profile>& outlets = us ? DownspoutProfilesUs() : DownspoutProfilesInt();
    BuiltInPart part = EditionPart(edition, {GutterUs, GutterInt, GutterEarlier}, "Gutter", 1.0, 0.15);
    // The defaults take the first gutter profile's name and shape, and the first hanger and
    // outlet. The outlet sizes gs_gutter_dd, gs_gutter_aa and gs_gutter_bb stay plain values that
    // the script never derives.
    part.parameters = {
        P::Title("gs_gutter_title", "Gutter"),
        P::Text("gs_gutter_profile", "Gutter profile", profiles.front().name, NamesOf(profiles)),
        P::Number("gs_gutter_p_num", HostParType_Integer, "Profile number", profiles.front().shape),
        P::Number("gs_gutter_p_r", HostParType_Length, "Radius", 0.07),
        P::Number("gs_gutter_p_w", HostParType_Length, "Width", 0.12),
        P::Number("gs_gutter_p_h", HostParType_Length, "Height", 0.08),
        P::Number("gs_gutter_mat", HostParType_Material, "Gutter material", 1.0),
        P::Number("gs_gutter_lgth", HostParType_Length, "Gutter length", 1.0),
        P::Number("gs_gutter_slope_in_degree", HostParType_Angle, "Gutter slope", 0.0),
        P::Number("gs_gutter_roof_angle", HostParType_Angle, "Roof angle", 30.0),
        P::Title("gs_gutter_endcap_title", "End caps"),
        P::Number("gs_gutter_endcap_l", HostParType_Boolean, "Left end cap", 1.0),
        P::Number("gs_gutter_endcap_l_ang", HostParType_Angle, "Left end angle", 0.0),
        P::Number("gs_gutter_endcap_r", HostParType_Boolean, "Right end cap", 1.0),
        P::Number("gs_gutter_endcap_r_ang", HostParType_Angle, "Right end angle", 0.0),
        P::Title("gs_gutter_hanger_title", "Hangers"),
        P::Number("gs_gutter_hanger", HostParType_Boolean, "Hangers", 1.0),
        P::Text("gs_gutter_h_profile", "Hanger profile", hangers.front(), hangers),
        P::Number("gs_gutter_hanger_mat", HostParType_Material, "Hanger material", 1.0),
        P::Number("gs_gutter_hanger_v", HostParType_Length, "Hanger vertical position", 0.0),
        P::Number("gs_gutter_hanger_dist", HostParType_Length, "Distance between hangers", 0.9),
        P::Number("gs_gutter_hanger_off", HostParType_Length, "First hanger distance", 0.3),
        P::Title("gs_gutter_outlet_title", "Outlet"),
        P::Number("gs_gutter_downspout", HostParType_Boolean, "Outlet", 0.0),
        P::Number("gs_gutter_downspout_x_pos", HostParType_Length, "Outlet distance from the end", 0.5),
        P::Text("gs_gutter_ds_profile", "Outlet profile", outlets.front().name, NamesOf(outlets)),
        P::Number("gs_gutter_dd", HostParType_Length, "Outlet diameter", 0.1),
        P::Number("gs_gutter_aa", HostParType_Length, "Outlet height", 0.1),
        P::Number("gs_gutter_bb", HostParType_Length, "Outlet width", 0.1),
        P::Number("gs_gutter_ds_h_positioning", HostParType_Integer, "Hanger positioning", 1.0),
    };
    // The script sets only gs_gutter_p_num from the chosen profile. The radius, width and height
    // remain as the user gave them.
    part.script = [&profiles](ParameterScriptContext& context) {
        // The matched profile is not used further here, unlike in the downspout script.
        DeriveProfileNumber(context, profiles, "gs_gutter_profile", "gs_gutter_p_num");
    };
    return part;
}

// The definition is registered for each edition through this static object.
const EditionsRegistration gutterRegistration(DefineGutter);

}  // namespace
}  // namespace sim::parts
