/*
 * Writes an XmlElement tree as tab-indented text and reads such text back into a tree. Writing
 * recurses through WriteElement, and Escape produces only the references that Reader's Decode
 * turns back into the same bytes. Reader is a single-pass cursor over the text: Document skips the
 * declaration and comments, reads one root through Element, and then allows nothing but blanks and
 * comments. Only the first failure is kept, so a later failure in the same read cannot hide the
 * cause; it is reported with the byte position where reading stopped.
 */
#include "Xml.hpp"

#include "GSRoot/Utf.hpp"

#include <cstdint>

namespace sim::library {
namespace {

// Escapes markup characters; control characters other than tab and line feed become character
// references so that every text reads back unchanged.
std::string Escape(const std::string& text, bool inAttribute)
{
    std::string out;
    out.reserve(text.size());
    for (char c : text) {
        auto byte = static_cast<unsigned char>(c);
        switch (c) {
            case '&':
                out += "&amp;";
                break;
            case '<':
                out += "&lt;";
                break;
            case '>':
                out += "&gt;";
                break;
            case '"':
                // Values are written inside double quotes, so a quote needs a reference only in an
                // attribute. In text it stays as it is.
                out += inAttribute ? "&quot;" : "\"";
                break;
            default:
                // Bytes of 0x80 and above pass through unchanged, so UTF-8 sequences are written
                // as they are. A carriage return (13) becomes "&#13;", and so does any line feed
                // in an attribute ("&#10;"). A line feed in text stays literal.
                if ((byte < 0x20 && c != '\t' && (c != '\n' || inAttribute)) || byte == 0x7F)
                    out += "&#" + std::to_string(byte) + ";";
                else
                    out.push_back(c);
        }
    }
    return out;
}

void WriteElement(const XmlElement& element, int depth, std::string& out)
{
    std::string indent(static_cast<size_t>(depth), '\t');
    out += indent + "<" + element.name;
    for (const auto& [name, value] : element.attributes)
        out += " " + name + "=\"" + Escape(value, true) + "\"";
    // An element with no children and no text is self-closing. It reads back with empty text, so
    // the empty text survives the round trip.
    if (element.children.empty() && element.text.empty()) {
        out += "/>\n";
        return;
    }
    out += ">";
    // Leaf text is written right after the start tag, with no indentation or line break, so the
    // reader gets exactly the escaped text back.
    if (element.children.empty()) {
        out += Escape(element.text, false) + "</" + element.name + ">\n";
        return;
    }
    // An element with children has its text left out. The reader drops such text too, because what
    // lies between children is only indentation.
    out += "\n";
    for (const XmlElement& child : element.children)
        WriteElement(child, depth + 1, out);
    out += indent + "</" + element.name + ">\n";
}

class Reader {
public:
    // The reader keeps a reference to the text, not a copy. It must not outlive the string it was
    // made from, which ReadXml ensures.
    explicit Reader(const std::string& text) : text(text) {}

    std::optional<XmlElement> Document(std::string* error)
    {
        SkipMisc();
        std::optional<XmlElement> root = Element();
        if (root) {
            SkipMisc();
            // Anything but blanks, a declaration or comments after the root is an error. A second
            // root element is refused this way too.
            if (pos != text.size())
                Fail("text after the root element");
        }
        // The failure may come from Element, or from the check for text after the root. Either way
        // no partial tree is returned.
        if (!failure.empty()) {
            if (error != nullptr)
                *error = failure + " (at byte " + std::to_string(pos) + ")";
            return std::nullopt;
        }
        return root;
    }

private:
    const std::string& text;
    size_t pos = 0;
    std::string failure;

    // Fail always returns false, so a bool function can return it directly. Element-reading code
    // pairs it with nullopt through the comma operator.
    bool Fail(const std::string& why)
    {
        if (failure.empty())
            failure = why;
        return false;
    }
    bool StartsWith(const char* prefix) const
    {
        return text.compare(pos, std::char_traits<char>::length(prefix), prefix) == 0;
    }
    void SkipBlanks()
    {
        while (pos < text.size() && (text[pos] == ' ' || text[pos] == '\t' || text[pos] == '\n' || text[pos] == '\r'))
            ++pos;
    }
    bool SkipPast(const char* end)
    {
        // On success pos lands just after the terminator. When the terminator is missing, pos
        // stays where it was and the failure is recorded.
        size_t found = text.find(end, pos);
        if (found == std::string::npos)
            return Fail(std::string("missing ") + end);
        pos = found + std::char_traits<char>::length(end);
        return true;
    }
    // Blanks, the declaration and comments.
    void SkipMisc()
    {
        // Loops because a declaration may be followed by comments and blanks in any order. It
        // stops at the first character that starts none of them.
        for (;;) {
            SkipBlanks();
            if (StartsWith("<?")) {
                if (!SkipPast("?>"))
                    return;
            } else if (StartsWith("<!--")) {
                if (!SkipPast("-->"))
                    return;
            } else {
                return;
            }
        }
    }
    static bool IsNameChar(char c)
    {
        // Names are ASCII only. A name starting with any other byte reads as empty, and the caller
        // then fails.
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' || c == '-' ||
               c == '.' || c == ':';
    }
    std::string Name()
    {
        size_t start = pos;
        while (pos < text.size() && IsNameChar(text[pos]))
            ++pos;
        return text.substr(start, pos - start);
    }
    bool Decode(const std::string& raw, std::string& out)
    {
        out.clear();
        for (size_t i = 0; i < raw.size(); ++i) {
            if (raw[i] != '&') {
                out.push_back(raw[i]);
                continue;
            }
            // The reference runs up to the next semicolon. For example, "&#x41;" gives hex digits
            // "41", code 65, and appends "A" as UTF-8; "&#10;" gives a line feed.
            size_t semicolon = raw.find(';', i);
            if (semicolon == std::string::npos)
                return Fail("an unfinished character reference");
            std::string entity = raw.substr(i + 1, semicolon - i - 1);
            if (entity == "amp")
                out.push_back('&');
            else if (entity == "lt")
                out.push_back('<');
            else if (entity == "gt")
                out.push_back('>');
            else if (entity == "quot")
                out.push_back('"');
            else if (entity == "apos")
                out.push_back('\'');
            else if (entity.size() > 1 && entity[0] == '#') {
                bool hex = entity[1] == 'x' || entity[1] == 'X';
                std::string digits = entity.substr(hex ? 2 : 1);
                // At most 8 digits, so stoul cannot overflow an unsigned long before the range
                // check below.
                if (digits.empty() || digits.size() > 8 ||
                    digits.find_first_not_of(hex ? "0123456789abcdefABCDEF" : "0123456789") != std::string::npos)
                    return Fail("a bad character reference");
                unsigned long code = std::stoul(digits, nullptr, hex ? 16 : 10);
                // Codes above the Unicode range and the surrogate range are refused, so AppendUtf8
                // only ever gets encodable values.
                if (code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF))
                    return Fail("a bad character reference");
                GS::AppendUtf8(out, static_cast<char32_t>(code));
            } else {
                return Fail("an unknown entity &" + entity + ";");
            }
            // Setting i to the semicolon lets the loop's ++i continue right after the reference.
            i = semicolon;
        }
        return true;
    }
    // Part files nest a few levels; the bound keeps a hostile file from exhausting the stack of
    // this reader (and of the element tree's destruction).
    static constexpr int MaxDepth = 64;
    int depth = 0;

    std::optional<XmlElement> Element()
    {
        // The depth counter rises around each nested Element call. Once 64 levels are open, the
        // 65th is refused before it recurses.
        if (depth == MaxDepth)
            return Fail("elements nested more than " + std::to_string(MaxDepth) + " deep"), std::nullopt;
        ++depth;
        std::optional<XmlElement> element = ElementAtDepth();
        --depth;
        return element;
    }

    std::optional<XmlElement> ElementAtDepth()
    {
        if (pos >= text.size() || text[pos] != '<')
            return Fail("an element was expected"), std::nullopt;
        ++pos;
        XmlElement element;
        element.name = Name();
        if (element.name.empty())
            return Fail("an element without a name"), std::nullopt;
        for (;;) {
            SkipBlanks();
            if (StartsWith("/>")) {
                pos += 2;
                return element;
            }
            if (StartsWith(">")) {
                ++pos;
                break;
            }
            std::string attribute = Name();
            SkipBlanks();
            if (attribute.empty() || pos >= text.size() || text[pos] != '=')
                return Fail("a bad attribute in <" + element.name + ">"), std::nullopt;
            ++pos;
            SkipBlanks();
            if (pos >= text.size() || (text[pos] != '"' && text[pos] != '\''))
                return Fail("an attribute value without quotes"), std::nullopt;
            char quote = text[pos++];
            // The value ends at the next matching quote, so that quote can appear inside only as a
            // reference. A repeated attribute name keeps its last value.
            size_t end = text.find(quote, pos);
            if (end == std::string::npos)
                return Fail("an unfinished attribute value"), std::nullopt;
            std::string value;
            if (!Decode(text.substr(pos, end - pos), value))
                return std::nullopt;
            element.attributes[attribute] = value;
            pos = end + 1;
        }
        // raw gathers the text between markup undecoded. It is decoded at the end, or before a
        // CDATA section so the order of text is kept. CDATA content itself is appended verbatim,
        // without decoding.
        std::string raw;
        for (;;) {
            if (pos >= text.size())
                return Fail("<" + element.name + "> is not closed"), std::nullopt;
            if (StartsWith("</")) {
                pos += 2;
                // The closing name must equal the element's own name exactly. Blanks are allowed
                // only between the name and the closing bracket.
                if (Name() != element.name)
                    return Fail("a closing tag that does not match <" + element.name + ">"), std::nullopt;
                SkipBlanks();
                if (pos >= text.size() || text[pos] != '>')
                    return Fail("a bad closing tag"), std::nullopt;
                ++pos;
                break;
            }
            if (StartsWith("<!--")) {
                if (!SkipPast("-->"))
                    return std::nullopt;
            } else if (StartsWith("<![CDATA[")) {
                pos += 9;
                size_t end = text.find("]]>", pos);
                if (end == std::string::npos)
                    return Fail("an unfinished CDATA section"), std::nullopt;
                std::string decoded;
                if (!Decode(raw, decoded))
                    return std::nullopt;
                element.text += decoded;
                raw.clear();
                element.text += text.substr(pos, end - pos);
                pos = end + 3;
            } else if (text[pos] == '<') {
                std::optional<XmlElement> child = Element();
                if (!child)
                    return std::nullopt;
                element.children.push_back(std::move(*child));
            } else {
                raw.push_back(text[pos++]);
            }
        }
        std::string decoded;
        if (!Decode(raw, decoded))
            return std::nullopt;
        element.text += decoded;
        if (!element.children.empty())
            element.text.clear();  // indentation between children
        return element;
    }
};

}  // namespace

// Returns the first child with that name; later children of the same name are reached only through
// children.
const XmlElement* XmlElement::Child(const std::string& childName) const
{
    for (const XmlElement& child : children)
        if (child.name == childName)
            return &child;
    return nullptr;
}

std::string XmlElement::ChildText(const std::string& childName, const std::string& fallback) const
{
    const XmlElement* child = Child(childName);
    // The fallback is used only when no such child exists. A child that is present but empty gives
    // empty text.
    return child == nullptr ? fallback : child->text;
}

std::string XmlElement::Attribute(const std::string& attributeName, const std::string& fallback) const
{
    auto found = attributes.find(attributeName);
    return found == attributes.end() ? fallback : found->second;
}

std::string WriteXml(const XmlElement& root)
{
    // The declaration is always written. On reading it is skipped by SkipMisc and never checked.
    std::string out = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n";
    WriteElement(root, 0, out);
    return out;
}

std::optional<XmlElement> ReadXml(const std::string& text, std::string* error)
{
    Reader reader(text);
    return reader.Document(error);
}

}  // namespace sim::library
