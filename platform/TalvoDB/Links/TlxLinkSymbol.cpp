#include "TlxLinkSymbol.h"

#include "TalvoDB/Categories/BuiltInCategories.h"
#include "TalvoDB/Elements/ElementFactory.h"

namespace tlv {
namespace {

const ElementFactory<TlxLinkSymbol> tlxLinkSymbolFactory;

} // namespace

TlxLinkSymbol::TlxLinkSymbol(const AString& name)
{
    setName(name);
    setCategoryId(CAT_TlxLinks);
}

bool TlxLinkSymbol::isContentDocLink_() const
{
    return fact(linkIsToContentDocument);
}

bool TlxLinkSymbol::isGeneratedFromIFC() const
{
    return fact(linkIsGeneratedFromIFC);
}

} // namespace tlv
