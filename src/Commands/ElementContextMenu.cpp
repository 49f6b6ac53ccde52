/*
 * Holds the element menu as a constant table and builds its layout from it. The order of the table
 * is the order of the menu, and the indentation mirrors the nesting that `ContextMenuLayout`
 * checks as it reads the entries. A bare number converts to a command entry, so 32969 becomes kind
 * `COMMAND` with id 32969. An id may stand only once as a command or flyout.
 */
#include "ContextMenuLayout.h"

namespace tlv {
namespace {

using MenuEntry = ContextMenuLayout::Entry;

// Both group markers carry `noId`, so one constant of each serves for all groups; the layout
// rejects a group marker that has a valid id.
constexpr MenuEntry group(ACommandType::BEGIN_GROUP);
constexpr MenuEntry endGroup(ACommandType::END_GROUP);

constexpr MenuEntry flyout(int id)
{
    return {ACommandType::BEGIN_FLYOUT, id};
}

// The id must repeat that of the innermost open flyout: `endFlyout(51831)` closes `flyout(51831)`,
// and with another id the flyout would stay open and the entries after it would be judged against
// the wrong container.
constexpr MenuEntry endFlyout(int id)
{
    return {ACommandType::END_FLYOUT, id};
}

// Commands stand here by number, as most of them belong to other libraries.
// clang-format off
constexpr MenuEntry elementMenuEntries[] = {
    group, 32969, 33181, 50220, 50221, 33206, 37229, 32970, 32971, 33086, 35294, endGroup,
    group, 33243, 54, 33244, 33330, 33603, endGroup,
    group, 33526, 35267, 53960, endGroup,
    group, 33792, endGroup,
    group, 33651, 33684, 37360, endGroup,
    group, 33876, endGroup,
    group, 60, 56571, 56555, 33769, endGroup,
    group, 309, 301, endGroup,
    group, 37505, 37576, 37531, 37532, endGroup,
    group, 5219, 37437, 5220, 6008, 37438, 6009, 37456, 8217, 8218, 8230, 37362, endGroup,
    group, 37051, 37050, 37052, endGroup,
    group, 37227, 37226, 37228, endGroup,
    group, 37130, 37129, 37131, endGroup,
    group,
        33694, 10805, 48868, 3145, 35286, 3349, 35742, 43218, 3645, 32989, 32981, 33097, 33126, 33130,
        54091, 54092, 40034, 32968, 33187, 33778, 32975, 32974, 34967, 32973, 32987, 35216, 35231, 56551,
    endGroup,
    group,
        56339, 56340, 56341, 35205, 35206, 1382, 1383,
        flyout(51831),
            group, 51830, endGroup,
            group, 51829, 51832, endGroup,
        endFlyout(51831),
        33256, 33257, 48433, 37020, 37111, 37567, 37019, 37110, 37568, 33259, 1387, 33724, 33725, 1004,
        2209, 33029, 34957, 33027, 33028, 35374, 35375, 35207, 33846, 33847, 38798, 33212, 33220, 813,
        53717, 32972, 33021, 46624, 32991, 33402, 35846, 32977, 32999, 34959, 40054, 33837, 32979, 32988,
        33749, 33335, 33008, 3183, 3350, 33314, 33879, 45998, 33827, 33235, 42621, 42713, 2479, 2480, 54114,
        54115, 54160, 54168, 54169, 35349, 3380, 33521, 35100, 32967, 35325, 33569, 35133, 49521, 35666,
        35686, 35376,
        flyout(1480),
            group, 35124, 35125, 35126, 35127, 1478, 35608, 35609, 35610, 35611, 35612, 35613, 35614, endGroup,
        endFlyout(1480),
        flyout(53691),
            group, 53680, 53681, 53689, 53688, 53687, 53684, 53686, 53690, endGroup,
        endFlyout(53691),
        53692, 53578, 53579, 53580,
        flyout(1481),
            group, 35116, 35117, 35118, 35119, 35120, 35121, 35122, 35123, endGroup,
        endFlyout(1481),
        flyout(1482),
            group, 35128, 35129, endGroup,
        endFlyout(1482),
    endGroup,
    group, 54142, endGroup,
    group, 10807, 35326, endGroup,
    group, 35208, endGroup,
    group, 54167, 54170, endGroup,
    group, 10229, endGroup,
    group, 35658, 35640, 35678, 35679, 35642, 35595, 35596, 35643, endGroup,
    group, 49943, endGroup,
    group, 49944, 49945, 49946, 49947, endGroup,
    group, 12524, endGroup,
    group, 35813, endGroup,
    group, 57261, 55412, endGroup,
    group, 37571, 37185, 37187, endGroup,
};
// clang-format on

} // namespace

const ContextMenuLayout& ContextMenuLayout::elementMenu()
{
    // Built once, on the first call, so warnings about a misplaced entry in the table appear then.
    // Later calls return the same object, and references to it stay valid until static objects are
    // destroyed at exit.
    static const ContextMenuLayout layout(elementMenuEntries);
    return layout;
}

} // namespace tlv
