/*
 * Runs a script one trimmed line at a time, keeping variables, bb, the transformation stack and
 * the drawn commands between calls to run, so a master script and a 2D script can run one after
 * the other on the same evaluator. Each statement first updates the IF/ELSE/ENDIF branch stack,
 * skips the rest when its branch is inactive, then stores an assignment or acts on a command.
 * Values come from a recursive-descent expression parser, and conditions are OR-joined groups of
 * AND-joined comparisons. Transformation commands push affine maps, and hotspots and POLY2 corners
 * are stored already mapped through the product of the stack at that moment.
 */
#include "GdlEvaluator.hpp"
#include "GdlText.hpp"

#include <cctype>
#include <cmath>
#include <numbers>
#include <sstream>
#include <stdexcept>

namespace gdltest {

// Each output coordinate is a row of m dotted with (x, y, z, 1): translation(1, 2, 3) maps (0, 0,
// 0) to (1, 2, 3).
point3 affine::apply(const point3& p) const
{
    const double in[3] = {p.x, p.y, p.z};
    double out[3];
    for (int r = 0; r < 3; ++r)
        out[r] = m[r][0] * in[0] + m[r][1] * in[1] + m[r][2] * in[2] + m[r][3];
    return {out[0], out[1], out[2]};
}

// The 3x3 parts multiply as matrices; the translation column is this's 3x3 part times inner's
// offset plus this's own offset. With this = translation(1, 0, 0) and inner = scaling(2, 2, 2), p
// maps to 2p + (1, 0, 0).
affine affine::then(const affine& inner) const
{
    affine result;
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 4; ++c) {
            // Inner's implicit fourth row is (0, 0, 0, 1), so this's own offset enters the
            // translation column exactly once.
            double sum = c == 3 ? m[r][3] : 0.0;
            for (int k = 0; k < 3; ++k)
                sum += m[r][k] * inner.m[k][c];
            result.m[r][c] = sum;
        }
    return result;
}

namespace {

std::string upper(std::string text)
{
    for (char& c : text)
        c = char(std::toupper(static_cast<unsigned char>(c)));
    return text;
}

// Splits at commas outside parentheses and quotes.
std::vector<std::string> splitExpressionArguments(const std::string& text)
{
    // Brackets raise depth, and quoted text is copied whole, quote characters included, so "1,
    // COS(30), 'a,b'" splits into "1", "COS(30)" and "'a,b'".
    std::vector<std::string> parts;
    std::string current;
    int depth = 0;
    char quote = 0;
    for (char c : text) {
        if (quote != 0) {
            if (c == quote)
                quote = 0;
        } else if (c == '\'' || c == '"') {
            quote = c;
        } else if (c == '(' || c == '[') {
            ++depth;
        } else if (c == ')' || c == ']') {
            --depth;
        } else if (c == ',' && depth == 0) {
            parts.push_back(trim(current));
            current.clear();
            continue;
        }
        current += c;
    }
    // The last part is always added, so text without commas gives one part.
    parts.push_back(trim(current));
    return parts;
}

affine translation(double x, double y, double z)
{
    affine t;
    t.m[0][3] = x;
    t.m[1][3] = y;
    t.m[2][3] = z;
    return t;
}

affine scaling(double x, double y, double z)
{
    affine t;
    t.m[0][0] = x;
    t.m[1][1] = y;
    t.m[2][2] = z;
    return t;
}

affine rotation(int axis, double degrees)
{
    const double a = degrees * std::numbers::pi / 180.0;
    const double c = std::cos(a), s = std::sin(a);
    affine t;
    // i and j are the two other axes in cyclic order, which keeps each rotation right-handed: for
    // Z they are X and Y, and ROTZ 90 maps (1, 0, 0) to (0, 1, 0); for Y they are Z and X.
    const int i = (axis + 1) % 3, j = (axis + 2) % 3;
    t.m[i][i] = c;
    t.m[i][j] = -s;
    t.m[j][i] = s;
    t.m[j][j] = c;
    return t;
}

// Expressions: numbers, 'strings', names, bb[i], COS(), SIN(), unary minus, + - * / and parens.
class expression {
public:
    expression(const std::string& text, const evaluator& context) : text(text), context(context) {}

    // Precedence comes from the call chain: sum calls product, which calls unary, which calls
    // primary. Text left over after a full sum throws, so "1 2" is rejected.
    value parse()
    {
        value result = sum();
        skipSpace();
        if (position != text.size())
            throw std::runtime_error("unexpected text in expression: " + text);
        return result;
    }

private:
    void skipSpace()
    {
        while (position < text.size() && std::isspace(static_cast<unsigned char>(text[position])))
            ++position;
    }
    bool take(char c)
    {
        skipSpace();
        if (position < text.size() && text[position] == c) {
            ++position;
            return true;
        }
        return false;
    }
    // Arithmetic on a text throws; texts only pass through whole, for example into a comparison.
    static double number(const value& v)
    {
        if (const double* d = std::get_if<double>(&v))
            return *d;
        throw std::runtime_error("a text where a number is needed");
    }

    // The loop keeps operators left-associative: "8-2-1" gives 5.
    value sum()
    {
        value left = product();
        for (;;) {
            if (take('+'))
                left = number(left) + number(product());
            else if (take('-'))
                left = number(left) - number(product());
            else
                return left;
        }
    }
    value product()
    {
        value left = unary();
        for (;;) {
            if (take('*'))
                left = number(left) * number(unary());
            else if (take('/'))
                left = number(left) / number(unary());
            else
                return left;
        }
    }
    // Unary minus binds tighter than * and /, so "-2*3" is (-2)*3, and "--2" gives 2 through
    // recursion.
    value unary()
    {
        if (take('-'))
            return -number(unary());
        return primary();
    }
    value primary()
    {
        skipSpace();
        if (take('(')) {
            value inner = sum();
            if (!take(')'))
                throw std::runtime_error("missing ) in " + text);
            return inner;
        }
        // A text runs to the next single quote, with no escapes.
        if (take('\'')) {
            const size_t end = text.find('\'', position);
            if (end == std::string::npos)
                throw std::runtime_error("open text in " + text);
            std::string literal = text.substr(position, end - position);
            position = end + 1;
            return literal;
        }
        // stod may read past the plain digits (an exponent, for example), and position moves by
        // however many characters it used.
        if (position < text.size() && (std::isdigit(static_cast<unsigned char>(text[position])) || text[position] == '.')) {
            size_t used = 0;
            const double d = std::stod(text.substr(position), &used);
            position += used;
            return d;
        }
        std::string name;
        while (position < text.size() &&
               (std::isalnum(static_cast<unsigned char>(text[position])) || text[position] == '_'))
            name += text[position++];
        if (name.empty())
            throw std::runtime_error("no value in " + text);
        // Only lowercase bb followed by [ reads the box. The index is truncated to an int and must
        // lie in 1 to 6, so "bb[2+1]" reads bb[3]. A bare bb is looked up as a variable.
        if (name == "bb" && take('[')) {
            const int index = int(number(sum()));
            if (!take(']') || index < 1 || index > 6)
                throw std::runtime_error("bad bb index in " + text);
            return context.bb[index];
        }
        // Function names are matched in any case, but the variable lookup below uses the name
        // exactly as written.
        const std::string word = upper(name);
        if ((word == "COS" || word == "SIN") && take('(')) {
            const double degrees = number(sum());
            if (!take(')'))
                throw std::runtime_error("missing ) in " + text);
            const double a = degrees * std::numbers::pi / 180.0;
            return word == "COS" ? std::cos(a) : std::sin(a);
        }
        const auto found = context.variables.find(name);
        if (found == context.variables.end())
            throw std::runtime_error("unknown name " + name);
        return found->second;
    }

    // Held by reference, so parsing must finish while the caller's string still lives; evaluate
    // builds and parses in one full expression.
    const std::string& text;
    const evaluator& context;
    size_t position = 0;
};

value evaluate(const std::string& text, const evaluator& context)
{
    return expression(text, context).parse();
}

double evaluateNumber(const std::string& text, const evaluator& context)
{
    const value v = evaluate(text, context);
    if (const double* d = std::get_if<double>(&v))
        return *d;
    throw std::runtime_error("not a number: " + text);
}

// Splits at a keyword that stands outside quotes, with blanks around it.
std::vector<std::string> splitAtWord(const std::string& text, const std::string& word)
{
    std::vector<std::string> parts;
    size_t start = 0, position = 0;
    bool quoted = false;
    const std::string needle = " " + word + " ";
    while (position < text.size()) {
        if (text[position] == '\'')
            quoted = !quoted;
        if (!quoted && text.compare(position, needle.size(), needle) == 0) {
            parts.push_back(text.substr(start, position - start));
            position += needle.size();
            start = position;
            continue;
        }
        ++position;
    }
    parts.push_back(text.substr(start));
    return parts;
}

bool comparison(const std::string& text, const evaluator& context)
{
    // Only the first <> or = is used. Values of different kinds compare unequal, so 'a' = 1 is
    // false; text with neither operator is true when it evaluates to a nonzero number.
    const size_t notEqual = text.find("<>");
    const size_t equal = text.find('=');
    if (notEqual != std::string::npos)
        return evaluate(text.substr(0, notEqual), context) != evaluate(text.substr(notEqual + 2), context);
    if (equal != std::string::npos)
        return evaluate(text.substr(0, equal), context) == evaluate(text.substr(equal + 1), context);
    return evaluateNumber(text, context) != 0.0;
}

// AND binds tighter than OR: "x=1 AND y=2 OR z=3" holds when z is 3 whatever x and y are. && stops
// at the first false comparison, so later ones in that group are not evaluated and cannot throw.
bool condition(const std::string& text, const evaluator& context)
{
    for (const std::string& alternative : splitAtWord(text, "OR")) {
        bool all = true;
        for (const std::string& part : splitAtWord(alternative, "AND"))
            all = all && comparison(trim(part), context);
        if (all)
            return true;
    }
    return false;
}

}  // namespace

void evaluator::run(const std::string& script)
{
    std::istringstream lines(script);
    std::string line;
    while (std::getline(lines, line))
        statement(trim(line));
    // Reaching the end inside an IF throws. The stack, variables and commands are not reset.
    if (!branches.empty())
        throw std::runtime_error("IF without ENDIF");
}

// Folding from the first pushed entry makes that entry outermost, so the last pushed map acts on a
// point first. For ADD 1,0,0 then MUL 2,2,2, the point (1, 0, 0) scales to (2, 0, 0) and then
// moves to (3, 0, 0).
affine evaluator::current() const
{
    affine total;
    for (const affine& t : stack)
        total = total.then(t);
    return total;
}

bool evaluator::drew(const std::string& word) const
{
    for (const drawnCommand& command : commands)
        if (command.word == word)
            return true;
    return false;
}

void evaluator::statement(const std::string& line)
{
    if (line.empty())
        return;
    const size_t blank = line.find_first_of(" \t");
    // Keywords and commands match in any case.
    const std::string word = upper(line.substr(0, blank));
    const std::string rest = blank == std::string::npos ? "" : trim(line.substr(blank + 1));
    const bool active = branches.empty() || branches.back().active;

    // IF, ELSE and ENDIF are handled before the active check so nesting is tracked inside skipped
    // regions too. A nested IF there is pushed inactive without evaluating its condition, so its
    // ENDIF still pops the right entry.
    if (word == "IF") {
        // The last " THEN" ends the condition.
        const size_t then = rest.rfind(" THEN");
        if (then == std::string::npos)
            throw std::runtime_error("IF without THEN: " + line);
        const bool holds = active && condition(trim(rest.substr(0, then)), *this);
        branches.push_back({holds, active, holds});
        return;
    }
    if (word == "ELSE") {
        if (branches.empty())
            throw std::runtime_error("ELSE without IF");
        branch& b = branches.back();
        // ELSE runs only when the enclosing branch is active and no earlier branch of this IF ran.
        // Setting taken makes a second ELSE inactive.
        b.active = b.parentActive && !b.taken;
        b.taken = true;
        return;
    }
    if (word == "ENDIF") {
        if (branches.empty())
            throw std::runtime_error("ENDIF without IF");
        branches.pop_back();
        return;
    }
    if (!active)
        return;

    const size_t assign = line.find('=');
    // A line is an assignment only when its = comes before the first blank: "x=1" assigns, but "x
    // = 1" is read as a command named X.
    if (assign != std::string::npos && line.find_first_of(" \t") > assign) {
        const std::string target = line.substr(0, assign);
        // The master script's box: bb[1] ... bb[6].
        if (target.size() == 5 && target.rfind("bb[", 0) == 0 && target[4] == ']' && target[3] >= '1' &&
            target[3] <= '6') {
            // A bb target must be one digit from 1 to 6 and its value must be a number; other
            // targets may hold texts.
            bb[target[3] - '0'] = evaluateNumber(line.substr(assign + 1), *this);
            return;
        }
        // The target is stored as written, case and all, matching the exact-name lookup in
        // expressions.
        variables[target] = evaluate(line.substr(assign + 1), *this);
        return;
    }

    const std::vector<std::string> args = rest.empty() ? std::vector<std::string>() : splitExpressionArguments(rest);
    // Arguments are evaluated only when a command uses them; a missing one makes at() throw
    // std::out_of_range.
    auto arg = [&](size_t i) { return evaluateNumber(args.at(i), *this); };
    if (word == "ADD")
        push(translation(arg(0), arg(1), arg(2)));
    else if (word == "ADDX")
        push(translation(arg(0), 0, 0));
    else if (word == "ADDY")
        push(translation(0, arg(0), 0));
    else if (word == "ADDZ")
        push(translation(0, 0, arg(0)));
    else if (word == "ADD2")
        push(translation(arg(0), arg(1), 0));
    else if (word == "MUL")
        push(scaling(arg(0), arg(1), arg(2)));
    else if (word == "MUL2")
        push(scaling(arg(0), arg(1), 1));
    else if (word == "ROTX")
        push(rotation(0, arg(0)));
    else if (word == "ROTY")
        push(rotation(1, arg(0)));
    else if (word == "ROTZ")
        push(rotation(2, arg(0)));
    else if (word == "DEL") {
        // DEL n removes the n most recently pushed maps; DEL 0 leaves the stack as it was.
        const size_t count = size_t(arg(0));
        if (count > stack.size())
            throw std::runtime_error("DEL past the stack: " + line);
        stack.resize(stack.size() - count);
    } else if (word == "HOTSPOT") {
        // Points are mapped when recorded, so later stack changes do not move them.
        commands.push_back({word, {current().apply({arg(0), arg(1), arg(2)})}});
    } else if (word == "HOTSPOT2") {
        commands.push_back({word, {current().apply({arg(0), arg(1), 0})}});
    } else if (word == "POLY2") {
        // POLY2's second argument is skipped; corners are x, y pairs from argument 2 on. For POLY2
        // 3,7, 0,0, 1,0, 0,1 the corners are read from arguments 2 to 7.
        drawnCommand polygon{word, {}};
        const size_t corners = size_t(arg(0));
        for (size_t i = 0; i < corners; ++i)
            polygon.points.push_back(current().apply({arg(2 + 2 * i), arg(3 + 2 * i), 0}));
        commands.push_back(polygon);
    } else {
        // Other commands keep only their word; their arguments are not evaluated, so unknown names
        // in them do not throw.
        commands.push_back({word, {}});
    }
}

}  // namespace gdltest
