// Building and tearing down an import session.
#include "scene/ImportSession.hpp"

#include "prefs/ImporterPrefs.hpp"

namespace {

// Destroys a platform object through its handle's deleter; an object without one is let go.
template <typename Handle>
void destroyPlatformObject(Handle& handle)
{
    if (handle && handle.get_deleter() != nullptr)
        handle.reset();
    else
        handle.release();
}

}  // namespace

importSession::importSession()
{
    prefs = std::make_unique<plugin::prefsClass>(prefsInAddOnPreferences, 0, "");
    libPrefs = std::make_unique<plugin::prefsClass>(prefsNotStored, 0, "");
}

importSession::~importSession()
{
    destroyPlatformObject(fbxScene);
    destroyPlatformObject(fbxManager);
    prefs.reset();
    libPrefs.reset();
    textureFolderFrom.clear();
    textureFolderTo.clear();
    sceneItems.clear();
    data.meshes.clear();
    data.textures.clear();
    data.textureOfPath.clear();
    data.materials.clear();
    data.materialOfId.clear();
    scenePath.clear();
}
