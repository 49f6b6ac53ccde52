/*
 * Builds the browser's rows from a document, branch by branch. The constructor adds the top-level
 * branches unread; childrenOf() reads one when first asked, sorts it and from then on returns the
 * same rows. Two indexes grow along with the rows: m_rows leads from a key to its row, and
 * m_listed holds the ids of elements that were read, against which isOutdatedBy() tests deletions.
 * With a text to find, the constructor also cuts the tree down to the matches, reading the
 * branches whose own title does not match.
 */
#include "BrowserTree.h"

#include "Bedrock/Resources/ResourceId.h"
#include "TalvoDB/Categories/CategoryTable.h"
#include "TalvoDB/Document/ADocument.h"
#include "TalvoDB/Document/DocumentEvents.h"
#include "TalvoDB/Links/TlxLinkSymbol.h"
#include "TalvoDB/Views/DBViewSheet.h"
#include "TalvoDB/Views/Viewport.h"

#include <algorithm>

namespace tlv {
namespace {

struct BranchTitle {
    TItemType kind;
    ResourceId title;
};

// The branches appear in this order, as sort() is applied below a branch and not to the root.
constexpr BranchTitle branchTitles[] = {
    {TItemType::Views, ResourceId("IDS_BROWSER_VIEWS")},
    {TItemType::Sheets, ResourceId("IDS_BROWSER_SHEETS")},
    {TItemType::Families, ResourceId("IDS_BROWSER_FAMILIES")},
    {TItemType::Links, ResourceId("IDS_BROWSER_LINKS")},
};

struct ViewFolderTitle {
    ViewType type;
    ResourceId title;
};

constexpr ViewFolderTitle viewFolderTitles[] = {
    {ViewType::Plan, ResourceId("IDS_BROWSER_PLANS")},
    {ViewType::Elevation, ResourceId("IDS_BROWSER_ELEVATIONS")},
    {ViewType::Section, ResourceId("IDS_BROWSER_SECTIONS")},
    {ViewType::ThreeD, ResourceId("IDS_BROWSER_3D_VIEWS")},
    {ViewType::Schedule, ResourceId("IDS_BROWSER_SCHEDULES")},
    {ViewType::Drafting, ResourceId("IDS_BROWSER_DRAFTING_VIEWS")},
    {ViewType::Legend, ResourceId("IDS_BROWSER_LEGENDS")},
};

AString titleOfViewFolder(ViewType type)
{
    // Types without a title of their own share one, and since the title is part of the folder's
    // key, their views share one folder.
    const auto* row = std::ranges::find(viewFolderTitles, type, &ViewFolderTitle::type);
    return AString::loadString(row == std::end(viewFolderTitles) ? ResourceId("IDS_BROWSER_OTHER") : row->title);
}

/// Orders without regard to case, and "Level 2" before "Level 10".
AString naturalSortKey(const AString& text)
{
    constexpr std::size_t digitsOfANumber = 12;
    std::u16string key;
    std::size_t digits = 0;
    // The added space ends a number that stands last in the text, so that it is padded like the
    // others.
    for (const char16_t unit : text.asLower() + " ") {
        const bool isDigit = unit >= u'0' && unit <= u'9';
        // Pads a number with zeros to twelve digits: "Level 2" becomes "level 000000000002 " and
        // "Level 10" becomes "level 000000000010 ", which compare in the order of the numbers.
        // Runs of twelve digits or more stay as they are.
        if (!isDigit && digits > 0 && digits < digitsOfANumber)
            key.insert(key.size() - digits, digitsOfANumber - digits, u'0');
        digits = isDigit ? digits + 1 : 0;
        key += unit;
    }
    return AString(std::move(key));
}

} // namespace

Arr<AString> BrowserRow::path() const
{
    // The root adds no text, so the path of a top-level branch has just one.
    if (!parent)
        return {};
    Arr<AString> texts = parent->path();
    texts.push_back(text);
    return texts;
}

BrowserTree::BrowserTree(const ADocument* document, const AString& textToFind) : m_document(document)
{
    if (!document)
        return;
    for (const auto& [kind, title] : branchTitles) {
        // Links get a branch only if the document has a link type; the other branches are there
        // even when empty. Being marked unread, a branch counts as one that may have children
        // until it is read.
        if (kind != TItemType::Links || document->findFirst<TlxLinkSymbol>())
            add(m_root, {kind}, AString::loadString(title)).m_unread = true;
    }
    if (!textToFind.empty())
        keepMatches(m_root, textToFind.asLower());
}

const OwnerArr<BrowserRow>& BrowserTree::childrenOf(const BrowserRow& row)
{
    // The caller's row is const, so the one to fill is fetched by its key. The row must therefore
    // belong to this tree.
    if (row.m_unread)
        read(*m_rows.at(row.key));
    return row.m_children;
}

const BrowserRow* BrowserTree::find(const TreeItemData& key)
{
    // Reads one branch after another until the key turns up, so a key that is nowhere costs the
    // reading of them all.
    for (const auto& branch : m_root.m_children) {
        if (!m_rows.contains(key))
            childrenOf(*branch);
    }
    const auto found = m_rows.find(key);
    return found == m_rows.end() ? nullptr : found->second;
}

const BrowserRow* BrowserTree::find(const Arr<AString>& path)
{
    if (path.empty())
        return nullptr;
    const BrowserRow* row = &m_root;
    for (const AString& text : path) {
        const OwnerArr<BrowserRow>& children = childrenOf(*row);
        const auto child = std::ranges::find(children, text, &BrowserRow::text);
        // One text that does not fit sends the whole path to the search by ending. For {"B", "C"}
        // with no "B" at the top, a row at A > B > C is found.
        if (child == children.end())
            return findEndingWith(m_root, path);
        row = child->get();
    }
    return row;
}

const BrowserRow* BrowserTree::find(const Arr<AString>& path, ElementId element)
{
    if (path.empty())
        return nullptr;
    // A path of one text has the root as its parent, which find() would not return for an empty
    // path.
    const BrowserRow* parent = path.size() == 1 ? &m_root : find(Arr<AString>(path.begin(), path.end() - 1));
    if (!parent)
        return nullptr;
    for (const auto& child : childrenOf(*parent)) {
        if (child->text == path.back() && child->key.isElement() && child->key.id == element)
            return child.get();
    }
    return nullptr;
}

bool BrowserTree::hasNamesake(const BrowserRow& row)
{
    // The count includes the row itself, hence more than one.
    return row.parent && std::ranges::count(row.parent->m_children, row.text, &BrowserRow::text) > 1;
}

const BrowserRow* BrowserTree::findEndingWith(const BrowserRow& row, const Arr<AString>& path)
{
    // Compares from the last text backwards; the test of the lengths keeps the comparison within
    // the shorter path. A row is tried before those below it, so the topmost match of a branch
    // wins.
    if (const Arr<AString> own = row.path();
        own.size() >= path.size() && std::equal(path.rbegin(), path.rend(), own.rbegin()))
        return &row;
    for (const auto& child : childrenOf(row)) {
        if (const BrowserRow* found = findEndingWith(*child, path))
            return found;
    }
    return nullptr;
}

bool BrowserTree::isOutdatedBy(const ChangedIds& change) const
{
    // What was added or modified can be looked up and judged by its kind. A deleted element
    // cannot, so its id is sought among those read. Deletions from an unread branch do not count,
    // as it will be read from the document as it is by then.
    const auto belongs = [this](ElementId id) { return TreeItemData::of(m_document->getElement(id)).isElement(); };
    const auto wasListed = [this](ElementId id) { return m_listed.contains(id); };
    return m_document && (std::ranges::any_of(change.added, belongs) || std::ranges::any_of(change.modified, belongs) ||
                          std::ranges::any_of(change.deleted, wasListed));
}

BrowserRow& BrowserTree::add(BrowserRow& parent, const TreeItemData& key, const AString& text)
{
    // Each row has its own allocation, so the pointers in m_rows and in the rows' parents hold
    // while the lists grow, are sorted or are filtered.
    BrowserRow& row = *parent.m_children.emplace_back(std::make_unique<BrowserRow>());
    row.key = key;
    row.text = text;
    row.parent = &parent;
    row.position = static_cast<int>(parent.m_children.size()) - 1;
    m_rows[key] = &row;
    if (key.isElement())
        m_listed.insert(key.id);
    return row;
}

BrowserRow& BrowserTree::folder(BrowserRow& parent, const TreeItemData& key, const AString& text)
{
    // Only the key decides whether the folder exists; the parent and the text are used just to
    // create it.
    const auto found = m_rows.find(key);
    return found == m_rows.end() ? add(parent, key, text) : *found->second;
}

void BrowserTree::read(BrowserRow& branch)
{
    branch.m_unread = false;
    if (branch.key.type == TItemType::Views)
        readViews(branch);
    else if (branch.key.type == TItemType::Sheets)
        readSheets(branch);
    else
        readTypes(branch);
    sort(branch);
}

void BrowserTree::readViews(BrowserRow& branch)
{
    HashSet<ElementId> placed;
    for (const ElementId id : m_document->idsOf<Viewport>()) {
        if (const Viewport& viewport = *m_document->getElement<Viewport>(id); !viewport.isTransient())
            placed.insert(viewport.getDBViewId());
        // A viewport has no row in this branch, but deleting it can change whether a view is on a
        // sheet, so it must be listed for isOutdatedBy().
        m_listed.insert(id);
    }

    for (const ElementId id : m_document->getAllDBViews()) {
        const DBView& view = *m_document->getElement<DBView>(id);
        if (view.isTransient() || isKind<DBViewSheet>(&view))
            continue;
        const AString title = titleOfViewFolder(view.getViewType());
        BrowserRow& row =
            add(folder(branch, {TItemType::ViewFolder, {}, title}, title), TreeItemData::of(&view), view.getName());
        row.name = view.getName();
        row.viewType = view.getViewType();
        row.isOnSheet = placed.contains(id);
    }
}

void BrowserTree::readSheets(BrowserRow& branch)
{
    for (const ElementId id : m_document->idsOf<DBViewSheet>()) {
        const DBViewSheet& sheet = *m_document->getElement<DBViewSheet>(id);
        BrowserRow& row =
            add(branch, {TItemType::View, id},
                AString::formatRes(ResourceId("IDS_BROWSER_SHEET"), sheet.getSheetNumber(), sheet.getName()));
        row.name = sheet.getName();
        row.viewType = ViewType::Sheet;
        for (const ElementId viewportId : sheet.getViewportIds()) {
            const Viewport& viewport = *m_document->getElement<Viewport>(viewportId);
            // These rows are keyed by the viewport, not by the view it shows, and their name stays
            // empty.
            if (const DBView* view = viewport.getDBView_(); view && !viewport.isTransient())
                add(row, TreeItemData::of(&viewport), view->getTitle()).viewType = view->getViewType();
        }
    }
}

void BrowserTree::readTypes(BrowserRow& branch)
{
    const CategoryTable& categories = m_document->getCategoryTable();
    for (const ElementId id : m_document->idsOf<ElementType>()) {
        const ElementType& type = *m_document->getElement<ElementType>(id);
        const bool isLink = isKind<TlxLinkSymbol>(&type);
        // The same pass serves two branches: under Links only link types remain, under Families
        // only the others.
        if (type.isTransient() || isLink != (branch.key.type == TItemType::Links))
            continue;

        BrowserRow* parent = &branch;
        if (!isLink) {
            // The family's id is that of its category, so a type goes below category and family,
            // or right below the category when its family has no name.
            const TreeItemData family = TreeItemData::familyOf(type);
            const ElementId category = family.id;
            const AString title = categories.getCategory(category)
                                      ? categories.getName(category)
                                      : AString::loadString(ResourceId("IDS_BROWSER_OTHER"));
            parent = &folder(branch, {TItemType::Category, category}, title);
            if (!family.name.empty()) {
                parent = &folder(*parent, family, family.name);
                parent->name = family.name;
            }
        }
        add(*parent, TreeItemData::of(&type), type.getName()).name = type.getName();
    }
}

void BrowserTree::sort(BrowserRow& row)
{
    // A multimap, because rows that read alike have equal keys and both must stay; they keep the
    // order in which they were read.
    std::multimap<AString, Owner<BrowserRow>> sorted;
    for (Owner<BrowserRow>& child : row.m_children) {
        AString key = naturalSortKey(child->text);
        sorted.emplace(std::move(key), std::move(child));
    }
    row.m_children.clear();
    for (auto& [key, child] : sorted) {
        sort(*child);
        child->position = static_cast<int>(row.m_children.size());
        row.m_children.push_back(std::move(child));
    }
}

bool BrowserTree::keepMatches(BrowserRow& row, const AString& lowerText)
{
    // A matching row is kept with everything below it, and its descendants are not examined. The
    // first match is thus the topmost one in the order shown.
    if (row.text.asLower().contains(lowerText)) {
        m_firstMatch = m_firstMatch ? m_firstMatch : &row;
        return true;
    }
    childrenOf(row);
    OwnerArr<BrowserRow> kept;
    for (Owner<BrowserRow>& child : row.m_children) {
        if (keepMatches(*child, lowerText)) {
            child->position = static_cast<int>(kept.size());
            kept.push_back(std::move(child));
        } else {
            // The rows below have already been taken out of the map by the inner call, so no entry
            // is left pointing at a row that goes when the list is replaced.
            m_rows.erase(child->key);
        }
    }
    row.m_children = std::move(kept);
    return !row.m_children.empty();
}

} // namespace tlv
