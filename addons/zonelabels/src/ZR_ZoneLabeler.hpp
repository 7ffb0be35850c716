// One labelling run in the current section window: the labels of the zones that the section line
// crosses, their texts, and the deletion of earlier labels before an automatic update. Every
// change to the project is made inside undoable steps named "Element Test API Function".
#pragma once
#include "ZR_Section.hpp"
#include "ZR_ZoneEdges.hpp"
#include "ZR_ZoneLabel.hpp"
#include "ZR_mAddOnData.hpp"

// The most labels one run makes; a section that would get more gets none, with an alert.
constexpr USize ZR_MaximumLabels = 10000;

class ZR_ZoneLabeler {
public:
    explicit ZR_ZoneLabeler(const RoomtagSettings* prefs) : prefs(prefs) {}

    // The menu run: labels the zones crossed; earlier labels stay. Always true.
    bool Show();
    // The automatic run: deletes the earlier labels, then labels the zones crossed. False when the
    // earlier labels could not be deleted.
    bool Update();

    // Computes the labels of the current section window (the list may be empty). False when the
    // current window is no section window, a database step failed or there would be more than
    // ZR_MaximumLabels labels (the list is then empty, with an alert).
    bool Collect();
    // Deletes every text on a visible layer of the current database that carries the label tag,
    // in one undoable step. False when the texts cannot be listed or the step failed (reported).
    bool DeleteOldLabels();
    // Creates the text of every label in one undoable step; a label that fails does not stop the
    // others. Always true.
    bool CreateTexts();

    const GS::Array<ZR_ZoneLabel>& Labels() const { return labels; }

private:
    void ProcessZone(const GS::Guid& zone, const GS::Array<ZR_Section>& sections, const ZR_HeightRange& range);
    // Texts when there are labels, else the alert that no zone was found.
    bool ShowLabels();

    const RoomtagSettings* prefs;  // not owned
    GS::Array<ZR_ZoneLabel> labels;
};

// The name of every undoable step of Roomtag.
constexpr const char* ZR_LabelStepName = "Element Test API Function";
