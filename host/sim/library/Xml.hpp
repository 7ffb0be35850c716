// The small XML the part files are written in: elements with attributes and text, written
// indented with tabs, and read back. Not a general XML reader: it reads what XmlWriter writes (and
// hand edits of it), without DTDs or namespaces.
#pragma once
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace sim::library {

struct XmlElement {
    std::string name;
    std::map<std::string, std::string> attributes;
    std::string text;
    std::vector<XmlElement> children;

    const XmlElement* Child(const std::string& childName) const;
    std::string ChildText(const std::string& childName, const std::string& fallback = {}) const;
    std::string Attribute(const std::string& attributeName, const std::string& fallback = {}) const;
};

// The text of a document with the XML declaration and the root element.
std::string WriteXml(const XmlElement& root);
// The root element; nullopt with the reason when the text is not such a document.
std::optional<XmlElement> ReadXml(const std::string& text, std::string* error);

}  // namespace sim::library
