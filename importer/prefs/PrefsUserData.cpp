// The user-data places of a preference store: the user data of the material attribute that the
// store's element index names (mode 2), or of the element that its GUID text names (mode 3).
#include "HostAPI/AttributeUserData.h"
#include "base/ElementLookup.hpp"
#include "prefs/PrefsPlaces.hpp"
#include "prefs/PrefsStorage.hpp"

namespace {

HostAttrHead attributeOf(const archiCad::prefsClass& store)
{
    HostAttrHead head{};
    head.typeID = HostMaterialID;
    head.index = store.elementIndex();
    return head;
}

bool elementOf(const archiCad::prefsClass& store, HostElementRecord* element)
{
    return getElementByGuid(GS::Guid(store.elementGuidText().c_str()), element);
}

// What a user-data fetch answered: read the block (and free its handle), reset for no block.
bool settle(archiCad::prefsClass& store, GSErrCode err, HostElementUserData& userData)
{
    if (err == APIERR_NOUSERDATA) {
        store.resetPrefsToDefaults();
        return true;
    }
    if (err != NoError)
        return false;
    readHostBlock(store, userData.dataHdl, userData.platformSign, userData.dataVersion);
    return true;
}

}  // namespace

bool loadFromUserData(archiCad::prefsClass& store)
{
    HostElementUserData userData{};
    if (store.storageMode() == prefsInAttributeUserData) {
        HostAttrHead head = attributeOf(store);
        return settle(store, HostGetAttributeUserData(&head, &userData), userData);
    }
    HostElementRecord element;
    if (!elementOf(store, &element))
        return false;
    return settle(store, ACAPI_Element_GetUserData(&element.header, &userData, 0), userData);
}

bool storeInUserData(const archiCad::prefsClass& store, const std::vector<char>& block)
{
    HostElementRecord element;
    if (store.storageMode() == prefsInElementUserData && !elementOf(store, &element))
        return false;
    HostElementUserData userData{};
    userData.dataVersion = static_cast<Int16>(prefsBlockVersion);
    userData.platformSign = prefsPlatformSign;
    if (BMPtrToHandle(block.data(), &userData.dataHdl, static_cast<GSSize>(block.size())) != NoError)
        return false;
    GSErrCode err = NoError;
    if (store.storageMode() == prefsInAttributeUserData) {
        HostAttrHead head = attributeOf(store);
        err = HostSetAttributeUserData(&head, &userData);
    } else {
        err = ACAPI_Element_SetUserData(&element.header, &userData);
    }
    BMhKill(&userData.dataHdl);
    return err == NoError;
}
