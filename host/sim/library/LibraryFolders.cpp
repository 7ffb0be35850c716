// The active library folders ('GLIB', 'SLIB') and the overwrite mode of part creation ('OWLP').
#include <cstdint>

#include "FunctionRegistry.hpp"
#include "Libraries.hpp"

namespace sim {
namespace {

// 'GLIB': (GS::Array<API_LibraryInfo>* list, Int32* embeddedIndex or null).
GSErrCode GetLibraryFolders(AddOn& addOn, void* p1, void* p2, void*)
{
    auto* list = static_cast<GS::Array<API_LibraryInfo>*>(p1);
    if (list == nullptr)
        return APIERR_BADPARS;
    Libraries& libraries = addOn.host->Get<Libraries>();
    list->Clear();
    for (const auto& folder : libraries.ActiveLibraries())
        list->Push(API_LibraryInfo{IO::Location(folder.string().c_str())});
    if (auto* embeddedIndex = static_cast<Int32*>(p2))
        *embeddedIndex = libraries.EmbeddedLibrary().empty() ? -1 : 0;
    return NoError;
}

// 'SLIB': (const GS::Array<API_LibraryInfo>* list).
GSErrCode SetLibraryFolders(AddOn& addOn, void* p1, void*, void*)
{
    const auto* list = static_cast<const GS::Array<API_LibraryInfo>*>(p1);
    if (list == nullptr)
        return APIERR_BADPARS;
    std::vector<std::filesystem::path> folders;
    for (const API_LibraryInfo& info : *list)
        folders.push_back(PathOf(info.location));
    Libraries& libraries = addOn.host->Get<Libraries>();
    GSErrCode result = libraries.SetOtherLibraries(folders);
    if (result == NoError)
        libraries.Note("active libraries: " + std::to_string(libraries.ActiveLibraries().size()));
    return result;
}

// 'OWLP': the flag is the value of the first pointer.
GSErrCode SetOverwrite(AddOn& addOn, void* p1, void*, void*)
{
    addOn.host->Get<Libraries>().SetOverwrite(reinterpret_cast<std::intptr_t>(p1) != 0);
    return NoError;
}

void RegisterLibraryFolders(FunctionRegistry& registry)
{
    registry.AddRequest(Dispatcher::Environment, FourCC("GLIB"), GetLibraryFolders);
    registry.AddRequest(Dispatcher::Environment, FourCC("SLIB"), SetLibraryFolders);
    registry.AddRequest(Dispatcher::Environment, FourCC("OWLP"), SetOverwrite);
}

const AreaRegistration libraryFoldersArea(RegisterLibraryFolders);

}  // namespace
}  // namespace sim
