// A saved object part on disk, in the source layout GDL developers keep under version control:
//
//   <part>/libpartdata.xml    name, type, unique ids, owner, flags and the list of sections
//   <part>/paramlist.xml      the parameters ('PARD'): A, B, then the list
//   <part>/libpartdocs.xml    the comment ('CTXT')
//   <part>/scripts/1d.gdl     master script ('1DSC'); 3d.gdl ('3DSC'), 2d.gdl ('2DSC'), vl.gdl ('VLSC')
//   <part>/binaries/CODE.bin  any other section, such as the 2D drawing ('2DDR')
#pragma once
#include <filesystem>
#include <optional>
#include <string>

#include "LibraryPart.hpp"

namespace sim::library {

// How a save takes the part's place.
enum class Placing {
    Replace,        // an overwrite: a part that stands there gives way
    WhereNoPartIs,  // a new part: a part that appeared there since (another save) stays, and the save fails
};

// Writes the part into its folder (part.location). What the part holds is written; a section it
// has but does not hold (the parameters among them) keeps its file from the part's folder, as an
// update of one section of a saved part does without reading the others. The files are written
// into a folder of this save's own beside it first, which takes the part's place in one step only
// when all of them were written: a failed save leaves what was there, and saves of one part at once
// (in one process or several) each put a whole part in place, never a mix nor a moment without
// one. Into an empty place the folder goes in a step that fails when something came there
// meanwhile. The folders are made as any folder is (their permissions follow the process's umask).
// Files of the layout that the part no longer has go; the other files of a folder there stay (a
// link is neither followed nor kept: a link that stands in the part's place gives way with nothing
// behind it kept). False with the reason on failure.
bool WritePartFolder(const LibraryPart& part, Placing placing, std::string* error);

// The index of the part kept in a folder, from its data file alone: name, ids, type, flags and the
// list of its sections, none of them held (index 0, not yet in a library). No other file of the
// folder is looked at, however large. nullopt with the reason.
std::optional<LibraryPart> ReadPartIndex(const std::filesystem::path& folder, std::string* error);

// The part's parameters: held, or read from its folder. nullopt, with the reason, for a part without
// parameters or with a parameter file that cannot be read.
std::optional<ParameterSet> ReadParameters(const LibraryPart& part, std::string* error);
// The data of one of the part's sections: held, or read from its folder. nullopt, with the reason,
// for a section the part does not have or whose file cannot be read.
std::optional<std::string> ReadSection(const LibraryPart& part, GSType code, std::string* error);
// The part holding everything it has; nullopt with the reason.
std::optional<LibraryPart> ReadContents(const LibraryPart& part, std::string* error);
// The whole part kept in a folder: its index and all it has.
std::optional<LibraryPart> ReadPartFolder(const std::filesystem::path& folder, std::string* error);

// A folder that holds a saved part.
bool IsPartFolder(const std::filesystem::path& folder);

// Removes the files of the layout from a folder (other files stay), and the folder when it is empty.
void RemovePartFolder(const std::filesystem::path& folder);

}  // namespace sim::library
