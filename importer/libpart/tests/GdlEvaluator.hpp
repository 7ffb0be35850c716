// A small evaluator of the straight-line GDL that the master script, the placement block and the
// 2D script are made of (test code only): assignments (to bb[i] as well), IF / ELSE / ENDIF with
// comparisons joined by AND and OR, arithmetic with bb[i], COS and SIN, and the transformation commands ADD, ADDX/Y/Z, ADD2, MUL,
// MUL2, ROTX/Y/Z and DEL on a transformation stack. Every other command is recorded by its
// first word; hotspots and POLY2 corners are recorded as points through the transformation in
// force. The scripts' own meaning is checked with it rather than their text.
#pragma once
#include <array>
#include <map>
#include <string>
#include <variant>
#include <vector>

namespace gdltest {

using value = std::variant<double, std::string>;

struct point3 {
    double x = 0, y = 0, z = 0;
};

// An affine map: rows of a 3x4 matrix.
struct affine {
    std::array<std::array<double, 4>, 3> m{{{1, 0, 0, 0}, {0, 1, 0, 0}, {0, 0, 1, 0}}};
    point3 apply(const point3& p) const;
    affine then(const affine& inner) const;  // this after inner: this(inner(p))
};

struct drawnCommand {
    std::string word;            // e.g. "PROJECT2", "HOTSPOT", "POLY2", "FRAGMENT2"
    std::vector<point3> points;  // hotspot position, or POLY2 corners, in the drawing's frame
};

class evaluator {
public:
    std::map<std::string, value> variables;  // parameters and script variables
    double bb[7] = {0, 0, 0, 0, 0, 0, 0};    // bb[1] ... bb[6]

    // Runs the script's lines; throws std::runtime_error on a line it does not understand.
    void run(const std::string& script);

    // The transformation in force at the end (the product of the stack).
    affine current() const;
    const std::vector<drawnCommand>& drawn() const { return commands; }
    bool drew(const std::string& word) const;
    size_t transformDepth() const { return stack.size(); }

private:
    void statement(const std::string& line);
    void push(const affine& t) { stack.push_back(t); }

    std::vector<affine> stack;
    std::vector<drawnCommand> commands;
    struct branch {
        bool active;       // this branch's body runs
        bool parentActive;
        bool taken;        // a branch of this IF has run
    };
    std::vector<branch> branches;
};

}  // namespace gdltest
