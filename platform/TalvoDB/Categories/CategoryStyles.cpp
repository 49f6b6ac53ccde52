/*
 * Answers a category's style in two steps: a style set on this CategoryStyles wins, then the table
 * of built-in ones is searched, and a category found in neither gets a default GStyle.
 */
#include "CategoryStyles.h"

#include "BuiltInCategories.h"
#include "TalvoDB/Document/ADocument.h"

namespace tlv {
namespace {

struct BuiltInStyle {
    ElementId category;
    GStyle style;
};

const BuiltInStyle builtInStyles[] = {
    {CAT_SysDragBox, {.line = Color::rgb(0x1f6fd0)}},
    {CAT_SysDragBoxInverted, {.line = Color::rgb(0x1d8a4c), .pattern = LinePattern::Dashed}},
    {CAT_SysCrashGraphics, {.line = Color::rgb(0xd02020)}},
};

} // namespace

CategoryStyles& CategoryStyles::of(const ADocument& document)
{
    return document.service<CategoryStyles>();
}

GStyle CategoryStyles::styleOf(const ADocument* document, ElementId category)
{
    // Without a document a new, empty CategoryStyles is asked, so the lookup falls through to the
    // built-in table.
    return document ? of(*document).getStyle(category) : CategoryStyles().getStyle(category);
}

GStyle CategoryStyles::getStyle(ElementId category) const
{
    if (const auto found = m_styles.find(category); found != m_styles.end())
        return found->second;
    for (const BuiltInStyle& builtIn : builtInStyles) {
        if (builtIn.category == category)
            return builtIn.style;
    }
    return {};
}

} // namespace tlv
