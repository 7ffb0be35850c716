/*
 * Reads the 3D script by joining comma-continued lines into statements and feeding each one, in
 * order, to a reader that dispatches on its opening text. BASE starts a fresh body, VERT, EDGE and
 * the two polygon forms add to it, and BODY copies it into the result. The last "material mat[i]"
 * is carried to every later polygon, across bodies. Numbers must fill their whole argument, and
 * anything malformed throws.
 */
#include "GdlReader.hpp"
#include "GdlText.hpp"

#include <cctype>
#include <sstream>
#include <stdexcept>

namespace gdltest {
namespace {

bool startsWith(const std::string& text, const std::string& prefix)
{
    return text.compare(0, prefix.size(), prefix) == 0;
}

// Splits at commas outside quotes and parentheses.
std::vector<std::string> splitCallArguments(const std::string& text)
{
    // Inside double quotes a backslash keeps the next character, so an escaped quote does not end
    // the text; escapes stay in the part as written. Parentheses raise depth, so IND(TEXTURE, "a")
    // stays one argument.
    std::vector<std::string> parts;
    std::string current;
    int depth = 0;
    bool quoted = false;
    bool escaped = false;
    for (char c : text) {
        if (quoted && escaped)
            escaped = false;
        else if (quoted && c == '\\')
            escaped = true;
        else if (c == '"')
            quoted = !quoted;
        else if (!quoted && c == '(')
            ++depth;
        else if (!quoted && c == ')')
            --depth;
        else if (!quoted && depth == 0 && c == ',') {
            parts.push_back(trim(current));
            current.clear();
            continue;
        }
        current += c;
    }
    parts.push_back(trim(current));
    return parts;
}

// Trailing characters throw, so "1.5x" is rejected; text with no leading number makes stod throw
// std::invalid_argument.
double number(const std::string& text)
{
    size_t used = 0;
    const double value = std::stod(text, &used);
    if (used != text.size())
        throw std::runtime_error("not a number: " + text);
    return value;
}

// "1.5" is rejected because stoi uses only the "1".
int integer(const std::string& text)
{
    size_t used = 0;
    const int value = std::stoi(text, &used);
    if (used != text.size())
        throw std::runtime_error("not an integer: " + text);
    return value;
}

// The text of the first double-quoted string from position on, as GDL reads it (a backslash
// escapes the next character); position moves past it.
std::string quoted(const std::string& text, size_t& position)
{
    const size_t open = text.find('"', position);
    if (open == std::string::npos)
        throw std::runtime_error("no quoted text in: " + text);
    std::string content;
    for (size_t at = open + 1; at < text.size(); ++at) {
        // A backslash as the very last character is copied as itself, and then the loop ends with
        // the string still open. "a\"b" in quotes gives a"b.
        if (text[at] == '\\' && at + 1 < text.size()) {
            content += text[++at];
        } else if (text[at] == '"') {
            position = at + 1;
            return content;
        } else {
            content += text[at];
        }
    }
    throw std::runtime_error("string left open in: " + text);
}

// Statements: a line that ends with a comma continues on the next one.
std::vector<std::string> statementsOf(const std::string& script)
{
    std::vector<std::string> statements;
    std::istringstream lines(script);
    std::string line, pending;
    while (std::getline(lines, line)) {
        // Lines are trimmed before joining, so "VERT 1," followed by "2,3" becomes "VERT 1,2,3". A
        // blank line becomes an empty statement, and an unfinished trailing statement is flushed
        // after the loop.
        pending += trim(line);
        if (!pending.empty() && pending.back() == ',')
            continue;
        statements.push_back(pending);
        pending.clear();
    }
    if (!pending.empty())
        statements.push_back(pending);
    return statements;
}

class scriptReader {
public:
    readScript result;

    void statement(const std::string& text)
    {
        // Every statement is recorded, including those no branch below reads.
        result.statements.push_back(text);
        if (text == "BASE") {
            // BASE discards any body left unfinished.
            body = readBody();
            inBody = true;
        } else if (startsWith(text, "VERT ")) {
            const auto args = splitCallArguments(text.substr(5));
            if (args.size() != 3)
                throw std::runtime_error("bad VERT: " + text);
            currentBody().vertices.push_back({number(args[0]), number(args[1]), number(args[2])});
        } else if (startsWith(text, "EDGE ")) {
            const auto args = splitCallArguments(text.substr(5));
            if (args.size() != 5)
                throw std::runtime_error("bad EDGE: " + text);
            // Of EDGE's five arguments, the two vertex numbers and the fifth (the status) are
            // kept.
            currentBody().edges.push_back({integer(args[0]), integer(args[1]), integer(args[4])});
        } else if (startsWith(text, "PGON{2} ")) {
            polygon(splitCallArguments(text.substr(8)), true, text);
        } else if (startsWith(text, "PGON ")) {
            polygon(splitCallArguments(text.substr(5)), false, text);
        } else if (startsWith(text, "BODY")) {
            result.bodies.push_back(currentBody());
            inBody = false;
        } else if (startsWith(text, "material mat[")) {
            // The index lies between "material mat[" (13 characters) and the first ].
            currentMaterial = integer(text.substr(13, text.find(']') - 13));
        } else if (startsWith(text, "mat[")) {
            const size_t close = text.find("]=");
            if (close == std::string::npos)
                throw std::runtime_error("bad binding: " + text);
            // Bindings are grouped by index, each assignment appended in script order.
            result.materialBindings[integer(text.substr(4, close - 4))].push_back(text.substr(close + 2));
        } else if (startsWith(text, "DEFINE MATERIAL ")) {
            defineMaterial(text);
        } else if (startsWith(text, "DEFINE TEXTURE ")) {
            defineTexture(text);
        }
    }

private:
    readBody& currentBody()
    {
        if (!inBody)
            throw std::runtime_error("model line outside BASE ... BODY");
        return body;
    }

    void polygon(const std::vector<std::string>& args, bool textured, const std::string& text)
    {
        // PGON holds count, 0, status, then one edge per corner; PGON{2} adds 1024 before the
        // corners and gives each corner an edge, u and v. "PGON{2} 3,0,-1,1024, 1,0,0, 2,1,0,
        // -3,0,1" therefore has 4 + 3 * 3 = 13 arguments.
        const size_t head = textured ? 4 : 3;
        if (args.size() < head)
            throw std::runtime_error("short polygon: " + text);
        const int corners = integer(args[0]);
        if (integer(args[1]) != 0 || (textured && integer(args[3]) != 1024))
            throw std::runtime_error("unexpected polygon head: " + text);
        const size_t perCorner = textured ? 3 : 1;
        // A negative count is rejected before it is converted to size_t.
        if (corners < 0 || args.size() != head + perCorner * size_t(corners))
            throw std::runtime_error("corner count does not match: " + text);
        readPolygon p;
        p.material = currentMaterial;
        p.status = integer(args[2]);
        p.textured = textured;
        for (int j = 0; j < corners; ++j) {
            p.references.push_back(integer(args[head + perCorner * j]));
            if (textured) {
                p.uvs.push_back(number(args[head + perCorner * j + 1]));
                p.uvs.push_back(number(args[head + perCorner * j + 2]));
            }
        }
        currentBody().polygons.push_back(p);
    }

    void defineMaterial(const std::string& text)
    {
        size_t position = 0;
        readMaterialDefinition m;
        m.name = quoted(text, position);
        // The type follows the name directly; after it, an argument starting "IND(TEXTURE" gives
        // the texture name, and every other argument is a value, kept in order.
        auto args = splitCallArguments(text.substr(position));
        if (args.empty())
            throw std::runtime_error("bad material: " + text);
        m.type = integer(args[0]);
        for (size_t i = 1; i < args.size(); ++i) {
            if (startsWith(args[i], "IND(TEXTURE")) {
                size_t at = 0;
                m.texture = quoted(args[i], at);
            } else {
                m.values.push_back(number(args[i]));
            }
        }
        result.materials.push_back(m);
    }

    void defineTexture(const std::string& text)
    {
        size_t position = 0;
        readTextureDefinition t;
        t.name = quoted(text, position);
        t.file = quoted(text, position);
        const auto args = splitCallArguments(text.substr(position));
        for (size_t i = 1; i < args.size(); ++i)  // args[0] is the empty text before the first comma
            t.values.push_back(number(args[i]));
        result.textures.push_back(t);
    }

    readBody body;
    bool inBody = false;
    int currentMaterial = 0;
};

}  // namespace

// A fresh reader per call; a body opened by BASE but never closed by BODY is left out of the
// result.
readScript readGdl3D(const std::string& script)
{
    scriptReader reader;
    for (const std::string& statement : statementsOf(script))
        reader.statement(statement);
    return reader.result;
}

}  // namespace gdltest
