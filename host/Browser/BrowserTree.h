#pragma once

#include "Bedrock/Core/Containers.h"
#include "Bedrock/Core/ElementId.h"
#include "Bedrock/Core/NonCopyable.h"
#include "Bedrock/Text/AString.h"
#include "ShellMFC/Browser/TreeItemData.h"
#include "TalvoDB/Views/ViewType.h"

namespace tlv {

class ADocument;
struct ChangedIds;

/// A row holds all that is shown of it, so that painting never reads the model.
struct BrowserRow {
    TreeItemData key;
    AString text;
    /// What renaming changes; empty for a row that cannot be renamed.
    AString name;
    ViewType viewType = ViewType::Undefined;
    bool isOnSheet = false;
    const BrowserRow* parent = nullptr;
    int position = 0;

    /// The texts from the top of the tree down to this row.
    Arr<AString> path() const;

private:
    friend class BrowserTree;

    OwnerArr<BrowserRow> m_children;
    bool m_unread = false;
};

/// The rows of the project browser for one state of a document. A top-level branch is read when its children are first
/// asked for, at the cost of the views or types in it; instances are never visited.
class BrowserTree : NonCopyable {
public:
    /// With a text to find, the tree has only the rows that contain it, and those above and below them.
    explicit BrowserTree(const ADocument* document = nullptr, const AString& textToFind = {});

    const BrowserRow& root() const { return m_root; }
    const OwnerArr<BrowserRow>& childrenOf(const BrowserRow& row);
    /// Reads nothing.
    bool mayHaveChildren(const BrowserRow& row) const { return row.m_unread || !row.m_children.empty(); }

    const BrowserRow* find(const TreeItemData& key);
    /// The row with this path or, failing that, the first whose path ends so.
    const BrowserRow* find(const Arr<AString>& path);
    /// Of the rows with this path, the one of that element: two rows under one parent may read alike, as two links to
    /// files of one name do.
    const BrowserRow* find(const Arr<AString>& path, ElementId element);
    /// Whether another row under the same parent reads as this one does.
    static bool hasNamesake(const BrowserRow& row);

    /// The first row that contains the text to find.
    const BrowserRow* firstMatch() const { return m_firstMatch; }

    /// Whether a change of the document concerns the rows.
    bool isOutdatedBy(const ChangedIds& change) const;

private:
    BrowserRow& add(BrowserRow& parent, const TreeItemData& key, const AString& text);
    BrowserRow& folder(BrowserRow& parent, const TreeItemData& key, const AString& text);
    void read(BrowserRow& branch);
    void readViews(BrowserRow& branch);
    void readSheets(BrowserRow& branch);
    void readTypes(BrowserRow& branch);
    void sort(BrowserRow& row);
    bool keepMatches(BrowserRow& row, const AString& lowerText);
    const BrowserRow* findEndingWith(const BrowserRow& row, const Arr<AString>& path);

    const ADocument* m_document;
    BrowserRow m_root;
    const BrowserRow* m_firstMatch = nullptr;
    Map<TreeItemData, BrowserRow*> m_rows;
    /// The elements that the rows were read from.
    HashSet<ElementId> m_listed;
};

} // namespace tlv
