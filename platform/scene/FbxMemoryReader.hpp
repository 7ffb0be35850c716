// A reader backend whose scene is built in memory by a function instead of read from a file:
// the way to reach what no file format gives (status codes, passwords, visibility, separate
// colour factors, hardware shaders ...). Importers use it once it is installed.
#pragma once
#include <functional>
#include <string>

#include "FbxImporter.hpp"

class FbxMemoryReader : public FbxReaderBackend {
public:
    struct Script {
        FbxFileInfo info;  // what opening reports
        FbxStatus::EStatusCode openFailure = FbxStatus::eSuccess;
        FbxStatus::EStatusCode readFailure = FbxStatus::eSuccess;
        std::string failureText = "Scripted failure";
        // When set, reading fails with ePasswordError unless the settings enable this password.
        std::string password;
        std::function<void(FbxScene&)> build;
    };

    explicit FbxMemoryReader(Script script) : script(std::move(script)) {}
    bool Open(const char* path, FbxIOSettings* settings, FbxFileInfo& info, FbxStatus& status) override;
    bool Read(FbxScene* scene, FbxIOSettings* settings, FbxStatus& status) override;

    // Makes every importer from now on read this script; FbxSetReaderFactory({}) undoes it.
    static void Install(const Script& script);

private:
    Script script;
};
