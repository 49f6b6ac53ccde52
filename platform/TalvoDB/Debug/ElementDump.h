#pragma once

#include "Bedrock/Core/Containers.h"
#include "Bedrock/Core/ElementId.h"
#include "Bedrock/Text/AString.h"

#include <string>

namespace tlv {

class ADocument;
class AppInfo;
class AppInfoManager;
class ADumpContext;
class Element;
class GNode;

/// An indentation that asks for compact JSON.
inline constexpr int compactJson = -1;

/// The element's class, id and every field of its field list, one a line; with `geometry` its model graphics too.
void dumpElem(ADumpContext& output, const Element& element, bool geometry);
/// Id, class and name on one line, without its end.
AString dumpElementOneLine(const Element& element);
/// One line an id: the element's one-line dump, or that there is no such element.
void dumpElementIds(ADumpContext& output, const ADocument& document, const Arr<ElementId>& ids);

/// The element's class, id and fields as JSON, indented by `indent` blanks a level, or compact.
std::string elementToJson(const Element& element, int indent);
/// Reads the element's JSON into a copy of it: empty when the copy has the same fields, else what went wrong.
AString testJsonRoundTrip(const Element& element);
std::string elementToYaml(const Element& element);

/// The class, type and fields of an application information object, as JSON or YAML; the manager's with every
/// object of it.
std::string appInfoToJson(AppInfo& info, int indent);
std::string appInfoToYaml(AppInfo& info);
std::string appInfoManagerToYaml(const AppInfoManager& manager);
/// The object's class, type and fields on one line, or that the document has none of that type.
void dumpAppInfo(ADumpContext& output, const ADocument& document, int type);

/// A graphics node and all within it.
std::string gnodeToJson(const GNode& node, int indent);
std::string gnodeToYaml(const GNode& node);
/// One line a node: at verbosity 0 its type and tag, at 1 also its box, at 2 also its points.
void dumpGNode(ADumpContext& output, const GNode& node);

/// What the element and its graphics take in memory, in bytes, about.
std::size_t memoryUse(const Element& element);
std::size_t memoryUse(const GNode& node);
void dumpMemoryUse(ADumpContext& output, const Element& element);

/// Its run-time classes from the most derived, its category and its type.
void dumpElementClassesCategoryAndType(ADumpContext& output, const Element& element);
/// The tagged faces and edges of its model graphics, by tag.
void dumpGeomTable(ADumpContext& output, const Element& element);
/// Whether the element's links, category, type and owner view are sound and indexed; writes what is not.
bool runElementConsistencyChecks(ADumpContext& output, const Element& element);

} // namespace tlv
