/*
 * Draws a text in stages: about a quarter are awkward, a third of the rest are names, and the
 * remaining half are numbers with a unit.
 */
#include "Dice.h"

namespace tlv {

AString Dice::text()
{
    static constexpr const char* units[] = {"", "", "00", "000", " m", " mm", "'", ".5"};
    static constexpr const char* names[] = {"A", "B", "Level 1", "Level 2", "House", "South wing", "Yes", "No"};
    static constexpr const char* awkward[] = {"",           " ",       "0",      "-1",         "-3 m",
                                              "1e-9",       "1e9",     "1e300",  "nan",        "inf",
                                              "1/0",        "=2*3",    "1' 6\"", "90°",        "2147483647",
                                              "4294967296", "0.001",   "9000 m", "%s %d",      "a\\\"",
                                              "#=",         "<b>&amp", " wide ", "two\nlines", "Ziegel – 🧱",
                                              "{0} [a]: b?"};

    if (oneIn(4))
        return pick(awkward);
    if (oneIn(3))
        return pick(names);
    // Drawn before the unit in a statement of its own, as C++ leaves the order of operands of `+`
    // open and a seed must repeat; 3 and `000` give 3000.
    const AString number = AString::number(between(1, 12));
    return number + pick(units);
}

} // namespace tlv
