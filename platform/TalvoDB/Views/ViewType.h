#pragma once

namespace tlv {

enum class ViewType {
    Undefined = 0,
    Plan = 1,
    Elevation = 2,
    Section = 3,
    ThreeD = 4,
    Schedule = 5,
    Sheet = 6,
    Report = 8,
    Drafting = 10,
    Legend = 11,
    Rendering = 13,
};

inline constexpr ViewType lastViewType = ViewType::Rendering;

/// Whether views of the type show the building itself.
constexpr bool isModelViewType(ViewType type)
{
    return type >= ViewType::Plan && type <= ViewType::ThreeD;
}

/// Whether views of the type are drawn, and so can be zoomed, rather than being tables.
constexpr bool isGraphicalView(ViewType type)
{
    return type != ViewType::Undefined && type != ViewType::Schedule && type != ViewType::Report;
}

constexpr bool mayStandOnSeveralSheets(ViewType type)
{
    return type == ViewType::Legend || type == ViewType::Schedule;
}

} // namespace tlv
