#pragma once

#include "Bedrock/Core/Containers.h"
#include "Bedrock/Core/ElementId.h"
#include "TalvoDB/Views/RejectedViewRules.h"

namespace tlv {

class ADocument;
class DBView;
class Element;

enum class SearchSpace : int { ViewOrSheet = 0, WholeDocument = 1, CurrentSelection = 2 };

/// One search: the text, where, and how it matches.
class TextSearchOptions {
public:
    TextSearchOptions() = default;
    TextSearchOptions(const AString& string, SearchSpace space) : m_searchString(string), m_searchSpace(space) {}

    void assign(const TextSearchOptions& other) { *this = other; }
    bool isEqual(const TextSearchOptions& other) const;

    const AString& getSearchString() const { return m_searchString; }
    SearchSpace getSearchSpace() const { return m_searchSpace; }
    bool getMatchCase() const { return m_matchCase; }
    bool getMatchWholeWord() const { return m_matchWholeWord; }
    int getSearchStartCharIdx() const { return m_searchStartCharIdx; }
    void setSearchString(const AString& string) { m_searchString = string; }
    void setSearchSpace(SearchSpace space) { m_searchSpace = space; }
    void setMatchCase(bool on) { m_matchCase = on; }
    void setMatchWholeWord(bool on) { m_matchWholeWord = on; }
    void setSearchStartCharIdx(int index) { m_searchStartCharIdx = index; }

private:
    AString m_searchString;
    SearchSpace m_searchSpace = SearchSpace::ViewOrSheet;
    bool m_matchCase = false;
    bool m_matchWholeWord = false;
    int m_searchStartCharIdx = 0;
};

/// The text notes of a search space, the matches in one of them, and changes to their text.
class TextFindReplace {
public:
    /// Appends, in ascending id order, without clearing `out`.
    static void collectTextElements(ADocument* document, const DBView* view, SearchSpace space, Arr<ElementId>& out);
    static void collectTextElementsInDocument(ADocument* document, Set<ElementId>* out);
    static void collectTextElementsInModScope(ADocument* document, Set<ElementId>* out);
    static void collectTextElementsInOpenGroup(ADocument* document, Set<ElementId>* out);
    /// The view's notes and, for a sheet, those of the views placed on it.
    static void collectTextElementsInView(ADocument* document, const DBView* view, Set<ElementId>* out);

    static Set<int> findMatchingSubstrings(const Element* element, const TextSearchOptions& options);
    /// Needs a transaction. False, with nothing changed, when the model refuses the new text.
    static bool replaceSubstring(Element* element, const AString& replacement, int start, int end);
    static AString textOf(const Element* element);

    static bool isEnabledInActiveView(ADocument* document, ViewType type);
    static RejectedViewRules getHandlerRejectedViewRules();
};

/// Whether notes can be checked and searched in views of the type; with rules, allows those types in them.
bool isTextViewType(const ViewType* type, RejectedViewRules* rules);

/// Whether the document is being edited in a group, and the group.
bool inGroupEditMode(const ADocument* document, ElementId* group = nullptr);

} // namespace tlv
