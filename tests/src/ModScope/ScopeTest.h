/*
 * Gives the selection tests a document with three elements and short ways to reach its scope and
 * set facts.
 */
#pragma once

#include "TestApp/AppTest.h"

#include "TalvoUI/ModScope/ModScope.h"
#include "TalvoUI/ModScope/ModScopeUtil.h"
#include "TestBase/WarningLog.h"

#include <gmock/gmock.h>

namespace tlv {

using testing::ElementsAre;
using testing::IsEmpty;

/// A document with three plain elements.
class ScopeTest : public AppTest {
protected:
    // Looked up on each call, so it follows the active document; keep the reference to stay with
    // one scope.
    ModScope& scope() { return *ModScopeUtil::getModScope(&document()); }
    Element& element(ElementId id) { return *document().getElement(id); }

    // The type comes from the fact alone, and the value converts to it.
    template <class T>
    void setFact(ElementId id, Fact<T> fact, const std::type_identity_t<T>& value)
    {
        edit([&] { element(id).setFact(fact, value); });
    }

    const ElementId a = add().getId();
    const ElementId b = add().getId();
    const ElementId c = add().getId();
};

} // namespace tlv
