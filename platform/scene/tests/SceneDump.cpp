/*
 * Turns a scene or a read outcome into text, so that equal texts stand for equal importer results.
 * Dumper walks the node tree from the root. Each object is named by the order in which it is first
 * met, and it is written out, with its properties and for a mesh its geometry, the first time id()
 * sees it; so an object's lines come just before the first line that refers to it. Numbers are
 * written in hexadecimal floating point, so nothing is rounded away. One Dumper serves one Dump,
 * since its stream and names accumulate.
 */
#include "SceneDump.hpp"

#include <cstdio>
#include <functional>
#include <map>
#include <sstream>

namespace {

class Dumper {
public:
    explicit Dumper(FbxScene& scene) : scene(scene) {}

    std::string Dump()
    {
        const FbxGlobalSettings& settings = scene.GetGlobalSettings();
        for (const auto& axis : settings.GetAxisSystem().GetSignedAxes()) {
            out << "axis " << axis.axis << ' ' << axis.sign << '\n';
        }
        out << "originalUp " << settings.GetOriginalUpAxis() << " unit " << number(settings.GetSystemUnit().GetScaleFactor())
            << ' ' << number(settings.GetSystemUnit().GetMultiplier()) << '\n';
        for (int image = 0; image < scene.GetEmbeddedImageCount(); ++image) {
            const FbxEmbeddedImage& embedded = *scene.GetEmbeddedImage(image);
            // Image content is shown by its size and std::hash, not its bytes; the hash is fixed
            // within one run of the program, which is enough to compare two dumps made in that
            // run.
            out << "image '" << embedded.fileName << "' " << embedded.content.size() << " bytes "
                << std::hash<std::string>()(embedded.content) << '\n';
        }
        node(scene.GetRootNode(), 0);
        return out.str();
    }

private:
    static std::string number(double value)
    {
        char text[64];
        // %a writes the exact binary value, e.g. 1.0 as 0x1p+0, so any difference in a double
        // shows in the text.
        std::snprintf(text, sizeof text, "%a", value);
        return text;
    }

    // Objects are named by the order in which the dump meets them, so that two scenes with other
    // unique ids compare equal.
    std::string id(const FbxObject* object)
    {
        if (!object) {
            return "none";
        }
        auto found = ids.find(object);
        if (found != ids.end()) {
            return found->second;
        }
        // The name is stored before anything else is printed, so an object met again through its
        // own properties' sources gets its name back instead of recursing without end.
        const std::string name = "#" + std::to_string(ids.size());
        ids.emplace(object, name);
        out << "object " << name << " '" << object->GetName() << "'";
        // Subclasses are tested before their bases: a phong material is also a lambert and a
        // material, and file and layered textures are textures, so the first match is the most
        // specific.
        if (object->Is<FbxSurfacePhong>()) {
            out << " phong";
        } else if (object->Is<FbxSurfaceLambert>()) {
            out << " lambert";
        } else if (object->Is<FbxSurfaceMaterial>()) {
            out << " material";
        } else if (object->Is<FbxLayeredTexture>()) {
            out << " layered";
        } else if (object->Is<FbxFileTexture>()) {
            const auto* texture = static_cast<const FbxFileTexture*>(object);
            out << " file '" << texture->GetFileName() << "' image " << texture->GetEmbeddedImageIndex();
        } else if (object->Is<FbxTexture>()) {
            out << " texture";
        }
        out << '\n';
        if (const auto* material = dynamic_cast<const FbxSurfaceMaterial*>(object)) {
            for (const std::string& target : material->GetImplementationTargets()) {
                out << "  implementation " << target << '\n';
            }
        }
        properties(*object);
        if (const auto* mesh = dynamic_cast<const FbxMesh*>(object)) {
            dumpMesh(const_cast<FbxMesh&>(*mesh));
        }
        return name;
    }

    void properties(const FbxObject& object)
    {
        for (int index = 0; index < object.GetPropertyCount(); ++index) {
            const FbxProperty property = object.GetPropertyAt(index);
            // Every property is read as three doubles, single ones too, and the triple/single word
            // tells them apart; source objects are named, and dumped when new, before the
            // property's own line.
            const FbxDouble3 value = property.Get<FbxDouble3>();
            std::string sources;
            for (int source = 0; source < property.GetSrcObjectCount<FbxObject>(); ++source) {
                sources += ' ' + id(property.GetSrcObject<FbxObject>(source));
            }
            out << "  property " << property.GetName() << (property.IsTriple() ? " triple " : " single ") << number(value[0])
                << ' ' << number(value[1]) << ' ' << number(value[2]) << " sources" << sources << '\n';
        }
    }

    void dumpMesh(FbxMesh& mesh)
    {
        // All four components of each control point, then each polygon's corner indices in order,
        // so a change of winding shows in the dump.
        out << "  points";
        for (int index = 0; index < mesh.GetControlPointsCount(); ++index) {
            const FbxVector4 p = mesh.GetControlPointAt(index);
            out << ' ' << number(p[0]) << ',' << number(p[1]) << ',' << number(p[2]) << ',' << number(p[3]);
        }
        out << "\n  polygons";
        for (int polygon = 0; polygon < mesh.GetPolygonCount(); ++polygon) {
            out << " [";
            for (int corner = 0; corner < mesh.GetPolygonSize(polygon); ++corner) {
                out << ' ' << mesh.GetPolygonVertex(polygon, corner);
            }
            out << " ]";
        }
        out << '\n';
        // Material and UV elements get a line only when present, their mapping and reference modes
        // printed as numbers.
        if (const FbxLayerElementMaterial* materials = mesh.GetElementMaterial()) {
            out << "  materials " << materials->GetMappingMode() << ' ' << materials->GetReferenceMode();
            for (int index : materials->GetIndexArray()) {
                out << ' ' << index;
            }
            out << '\n';
        }
        if (const FbxLayerElementUV* uvs = mesh.GetElementUV()) {
            out << "  uvs " << uvs->GetMappingMode() << ' ' << uvs->GetReferenceMode();
            for (const FbxVector2& uv : uvs->GetDirectArray()) {
                out << ' ' << number(uv[0]) << ',' << number(uv[1]);
            }
            out << " index";
            for (int index : uvs->GetIndexArray()) {
                out << ' ' << index;
            }
            out << '\n';
        }
    }

    void matrix(const char* name, const FbxAMatrix& m)
    {
        out << "  " << name;
        for (const auto& row : m.mData) {
            for (double value : row) {
                out << ' ' << number(value);
            }
        }
        out << '\n';
    }

    // The node, its attribute and its materials are named before the node line, so any new object
    // lines come first; children follow in index order at depth + 1.
    void node(const FbxNode* node, int depth)
    {
        const std::string self = id(node);
        const std::string carried = id(node->GetNodeAttribute());
        std::string materials;
        for (int material = 0; material < node->GetMaterialCount(); ++material) {
            materials += ' ' + id(node->GetMaterial(material));
        }
        out << "node " << self << " depth " << depth << " visible " << node->GetVisibility() << " carries " << carried
            << " materials" << materials << '\n';
        matrix("local", node->GetLocalTransform());
        matrix("geometric", node->GetGeometricTransform());
        for (int child = 0; child < node->GetChildCount(); ++child) {
            this->node(node->GetChild(child), depth + 1);
        }
    }

    FbxScene& scene;
    std::ostringstream out;
    std::map<const FbxObject*, std::string> ids;
};

}  // namespace

// A new Dumper per call, so names start again at #0 for each scene.
std::string dumpScene(FbxScene& scene) { return Dumper(scene).Dump(); }

// The error text is written only when the status reports an error; otherwise the quotes stay
// empty.
std::string dumpOutcome(const SceneReadOutcome& outcome)
{
    std::ostringstream out;
    const FbxFileInfo& info = outcome.info;
    out << "fbx " << info.isFbx << " version " << info.version[0] << '.' << info.version[1] << '.' << info.version[2]
        << " active '" << info.activeAnimStack << "'\n";
    for (const FbxTakeInfo& take : info.animStacks) {
        out << "stack '" << take.mName << "' '" << take.mDescription << "' '" << take.mImportName << "' " << take.mSelect << '\n';
    }
    out << "opened " << outcome.opened << " read " << outcome.read << " code " << outcome.status.GetCode() << " '"
        << (outcome.status.Error() ? outcome.status.GetErrorString() : "") << "'\n";
    return out.str();
}
