/*
 * Replays a scripted read without touching disk. Open copies the scripted file info and can fail
 * with a scripted code. Read checks a password, then a scripted failure, then builds the scene
 * through the script's callback. Install makes every new backend a copy of the given script.
 */
#include "FbxMemoryReader.hpp"

bool FbxMemoryReader::Open(const char*, FbxIOSettings*, FbxFileInfo& info, FbxStatus& status)
{
    // The info is copied even when the open fails.
    info = script.info;
    if (script.openFailure != FbxStatus::eSuccess) {
        status.SetCode(script.openFailure, script.failureText);
        return false;
    }
    return true;
}

bool FbxMemoryReader::Read(FbxScene* scene, FbxIOSettings* settings, FbxStatus& status)
{
    if (!script.password.empty()) {
        // A password is accepted only with the enable switch on and an exact text match. Missing
        // settings fail.
        const bool enabled = settings && settings->GetBoolProp("Import|AdvOptGrp|FileFormat|Fbx|Password_Enable", false);
        const std::string given = settings ? settings->GetStringProp("Import|AdvOptGrp|FileFormat|Fbx|Password", "") : "";
        if (!enabled || given != script.password) {
            status.SetCode(FbxStatus::ePasswordError, "Wrong password");
            return false;
        }
    }
    if (script.readFailure != FbxStatus::eSuccess) {
        status.SetCode(script.readFailure, script.failureText);
        return false;
    }
    if (script.build) {
        script.build(*scene);
    }
    return true;
}

void FbxMemoryReader::Install(const Script& script)
{
    // The script is captured by value, so each backend gets its own copy.
    FbxSetReaderFactory([script] { return std::make_unique<FbxMemoryReader>(script); });
}
