/*
 * Turns elements, application information objects and graphics nodes into indented text, JSON or
 * YAML, and checks single elements for consistency. Elements hand their fields to a visitor: one
 * builds a JSON tree, one assigns the fields from such a tree, one prints lines. YAML is made from
 * the same tree as the JSON, so a change to the tree shows in both. The writer and the reader
 * share rules on names and list positions and have to change together. Graphics nodes are walked
 * recursively, and each walk decides for itself whether it enters the symbol of an instance.
 */
#include "ElementDump.h"

#include "TalvoDB/Document/AppInfo.h"

#include "Bedrock/Diagnostics/ADumpContext.h"
#include "DrawKernel/Nodes/GBRep.h"
#include "DrawKernel/Nodes/GCurve.h"
#include "DrawKernel/Nodes/GFace.h"
#include "DrawKernel/Nodes/GInstance.h"
#include "DrawKernel/Nodes/GPoint.h"
#include "DrawKernel/Nodes/GRep.h"
#include "TalvoDB/Categories/CategoryTable.h"
#include "TalvoDB/Document/ADocument.h"
#include "TalvoDB/Elements/ElementState.h"
#include "TalvoDB/Elements/ElementType.h"
#include "TalvoDB/Views/DBView.h"

#include <nlohmann/json.hpp>
#include <yaml-cpp/yaml.h>

namespace tlv {
namespace {

using Json = nlohmann::ordered_json;

// The value of a GNodeType is the index here, so the names must stand in the order of that enum,
// and a new node type needs its name at the matching place.
constexpr const char* nodeTypeNames[] = {"Point", "Curve", "Edge",     "Face", "PolyMesh",
                                         "Text",  "Group", "Instance", "BRep"};

const char* nodeTypeName(GNodeType type)
{
    return nodeTypeNames[static_cast<std::size_t>(type)];
}

Json pointJson(const XYZ& point)
{
    return Json::array({point.x, point.y, point.z});
}

/// Writes the fields of an element into a JSON tree. A compound field is an object, a list an array.
class JsonFieldWriter final : public FieldVisitor {
public:
    explicit JsonFieldWriter(Json& root) { m_stack.push_back(&root); }

private:
    void visitBool(const char* name, bool& value) override { put(name, value); }
    void visitInteger(const char* name, std::int64_t& value) override { put(name, value); }
    void visitDouble(const char* name, double& value) override { put(name, value); }
    void visitString(const char* name, AString& value) override { put(name, value.utf8()); }
    void visitId(const char* name, ElementId& id, Link) override { put(name, id.value()); }
    // The enclosing enter has just put an empty object; a list replaces it by an array, even with
    // no items, so an empty list is written as [] and not as {}.
    void visitCount(std::size_t&) override { *m_stack.back() = Json::array(); }

    void enter(const char* name) override { m_stack.push_back(&put(name, Json::object())); }
    void leave() override { m_stack.pop_back(); }

    /// Nameless fields are the items of a list, or the parts of a value that is stored as a list.
    Json& put(const char* name, Json value)
    {
        Json& top = *m_stack.back();
        // The first nameless field turns the still empty object into an array. A value that visits
        // three nameless doubles 1, 2 and 3 thus becomes [1, 2, 3] without having announced a
        // count.
        if (!*name && top.is_object() && top.empty())
            top = Json::array();
        // Inside an array the position alone counts, and a name is dropped; the reader takes the
        // items back in the same way.
        if (top.is_array()) {
            top.push_back(std::move(value));
            return top.back();
        }
        // A second field of the same name would overwrite the first, so names have to be unique
        // within one object.
        return top[name] = std::move(value);
    }

    // The open containers, innermost last, with the caller's root at the bottom. The pointers
    // reach into the tree and stay good because just the top container grows: a parent gets its
    // next item after the child has been popped.
    std::vector<Json*> m_stack;
};

/// Assigns the fields from a tree that `JsonFieldWriter` made, in the order in which they were written.
class JsonFieldReader final : public FieldVisitor {
public:
    explicit JsonFieldReader(const Json& root) { m_stack.push_back({&root, 0}); }

    // Tells the visitFields of an element that its fields are being assigned, not read out.
    bool isLoading() const override { return true; }

private:
    void visitBool(const char* name, bool& value) override { value = take(name).get<bool>(); }
    void visitInteger(const char* name, std::int64_t& value) override { value = take(name).get<std::int64_t>(); }
    void visitDouble(const char* name, double& value) override
    {
        // JSON has no spelling for NaN, and the library writes it as null. Reading null as a
        // double would throw, so it is turned back into NaN here.
        const Json& stored = take(name);
        value = stored.is_null() ? std::nan("") : stored.get<double>();
    }
    void visitString(const char* name, AString& value) override { value = AString(take(name).get<std::string>()); }
    void visitId(const char* name, ElementId& id, Link) override { id = ElementId(take(name).get<std::int64_t>()); }
    // The count comes from the array itself and leaves the position alone, so the first item taken
    // afterwards is item 0.
    void visitCount(std::size_t& count) override { count = m_stack.back().node->size(); }

    void enter(const char* name) override { m_stack.push_back({&take(name), 0}); }
    void leave() override { m_stack.pop_back(); }

    // Takes from an array by position and from an object by name. Both forms of at throw when the
    // item is missing, which ends the reading; testJsonRoundTrip turns that into a message.
    const Json& take(const char* name)
    {
        Level& top = m_stack.back();
        if (top.node->is_array())
            return top.node->at(top.next++);
        return top.node->at(name);
    }

    struct Level {
        const Json* node;
        // The item that an array gives next; objects are looked up by name and leave it at 0.
        std::size_t next;
    };
    std::vector<Level> m_stack;
};

/// One line a field, compound fields indented under their names.
class FieldLister final : public FieldVisitor {
public:
    explicit FieldLister(ADumpContext& output) : m_output(output) {}

private:
    void visitBool(const char* name, bool& value) override { put(name, value ? "true" : "false"); }
    void visitInteger(const char* name, std::int64_t& value) override { put(name, std::to_string(value)); }
    void visitDouble(const char* name, double& value) override { put(name, AString::format("%g", value).utf8()); }
    void visitString(const char* name, AString& value) override { put(name, '"' + value.utf8() + '"'); }
    void visitId(const char* name, ElementId& id, Link) override { put(name, '#' + std::to_string(id.value())); }

    void enter(const char* name) override
    {
        m_output.write(AString(std::string(*name ? name : "-") + ":\n"));
        // The indentation has to outlast this call, so its scope is kept in the array until the
        // matching leave destroys it.
        m_indents.emplace_back(std::make_unique<ADumpContext::IndentScope>(m_output));
    }
    void leave() override { m_indents.pop_back(); }

    void put(const char* name, const std::string& value)
    {
        m_output.write(AString((*name ? std::string(name) + " = " : std::string("- ")) + value + "\n"));
    }

    ADumpContext& m_output;
    OwnerArr<ADumpContext::IndentScope> m_indents;
};

Json elementJson(const Element& element)
{
    Json root = Json::object();
    root["class"] = element.getClassName();
    root["id"] = element.getId().value();
    // The reference must be the last key put into root: an ordered_json object keeps its members
    // in a vector, and a further key could move them while the writer still points there.
    Json& fields = root["fields"] = Json::object();
    JsonFieldWriter writer(fields);
    // visitFields is not const because the same field list also serves loading. The writer just
    // reads the values it is handed, so the element stays as it is.
    const_cast<Element&>(element).visitFields(writer);
    return root;
}

Json nodeJson(const GNode& node)
{
    Json json = Json::object();
    json["type"] = nodeTypeName(node.getGNodeType());
    // Tag and flags are left out when unset: a missing key means noTag or 0.
    if (node.tag() != GNode::noTag)
        json["tag"] = node.tag();
    if (node.flags())
        json["flags"] = node.flags();
    if (const auto* face = node.as<GFace>()) {
        json["area"] = face->face().area();
        Json& loops = json["loops"] = Json::array();
        for (const Loop& loop : face->face().loops) {
            Json& points = loops.emplace_back(Json::array());
            for (const XYZ& point : loop)
                points.push_back(pointJson(point));
        }
    } else if (const auto* edge = node.as<GEdge>()) {
        json["start"] = pointJson(edge->edge().start);
        json["end"] = pointJson(edge->edge().end);
    } else if (const auto* curve = node.as<GCurve>()) {
        Json& points = json["points"] = Json::array();
        for (const XYZ& point : curve->points())
            points.push_back(pointJson(point));
    } else if (const auto* point = node.as<GPoint>()) {
        json["position"] = pointJson(point->position());
    } else if (const auto* instance = node.as<GInstance>()) {
        json["origin"] = pointJson(instance->getTrf().origin);
        // The symbol is written out in full inside each instance, so a symbol placed three times
        // appears three times.
        json["symbol"] = nodeJson(*instance->symbol());
    }
    // This test and the next stand outside the chain above, so that one node can give both its
    // volume and its sub-nodes.
    if (const auto* brep = node.as<GBRep>())
        json["volume"] = brep->solid().volume();
    if (const auto* group = node.as<GGroup>()) {
        Json& subNodes = json["subNodes"] = Json::array();
        for (const GNodePtr& subNode : group->subNodes())
            subNodes.push_back(nodeJson(*subNode));
    }
    return json;
}

void emitYaml(YAML::Emitter& out, const Json& json)
{
    if (json.is_object()) {
        out << YAML::BeginMap;
        for (const auto& [key, value] : json.items()) {
            out << YAML::Key << key << YAML::Value;
            emitYaml(out, value);
        }
        out << YAML::EndMap;
    } else if (json.is_array()) {
        out << YAML::BeginSeq;
        for (const Json& item : json)
            emitYaml(out, item);
        out << YAML::EndSeq;
    } else if (json.is_string()) {
        // Quoted, so that a text such as true or 12 reads back as text and not as a boolean or a
        // number. What is left for the last branch are numbers, booleans and null, passed on in
        // their JSON spelling.
        out << YAML::DoubleQuoted << json.get<std::string>();
    } else {
        out << json.dump();
    }
}

std::string toYaml(const Json& json)
{
    YAML::Emitter out;
    emitYaml(out, json);
    return std::string(out.c_str()) + "\n";
}

std::string dumpJson(const Json& json, int indent)
{
    // By default the library throws on a string that is not valid UTF-8. With replace, the bad
    // bytes become the replacement character, and a damaged name cannot stop a dump.
    return json.dump(indent, ' ', false, Json::error_handler_t::replace);
}

// Visits the tagged faces and edges depth first, in the order of the sub-nodes. A group is entered
// whether or not it has a tag but is not itself reported, and the symbol of an instance is not
// entered.
void forEachTagged(const GNode& node, const std::function<void(const GNode&)>& visit)
{
    if (node.tag() != GNode::noTag && (node.as<GFace>() || node.as<GEdge>()))
        visit(node);
    if (const auto* group = node.as<GGroup>()) {
        for (const GNodePtr& subNode : group->subNodes())
            forEachTagged(*subNode, visit);
    }
}

} // namespace

void dumpElem(ADumpContext& output, const Element& element, bool geometry)
{
    output.printf("Element id=%d class=%s\n", element.getId().value(), element.getClassName());
    {
        // Ends with this block, so that the heading of the graphics stands level with the
        // element's own line.
        const ADumpContext::IndentScope indent(output);
        FieldLister lister(output);
        const_cast<Element&>(element).visitFields(lister);
    }
    if (!geometry)
        return;
    if (const GRepPtr rep = element.getGRep()) {
        output.write("Model graphics:\n");
        const ADumpContext::IndentScope indent(output);
        dumpGNode(output, *rep);
    } else {
        output.write("No model graphics.\n");
    }
}

AString dumpElementOneLine(const Element& element)
{
    return AString::format("%d %s \"%s\"", element.getId().value(), element.getClassName(), element.getName());
}

void dumpElementIds(ADumpContext& output, const ADocument& document, const Arr<ElementId>& ids)
{
    output.write("\n");
    const ADumpContext::IndentScope indent(output);
    for (const ElementId id : ids) {
        if (const Element* element = document.getElement(id))
            output.printf("%s\n", dumpElementOneLine(*element));
        else
            output.printf("%d (no element)\n", id.value());
    }
}

std::string elementToJson(const Element& element, int indent)
{
    return dumpJson(elementJson(element), indent);
}

AString testJsonRoundTrip(const Element& element)
{
    // The reader assigns fields, so it works on a copy and the element itself is left alone.
    const Owner<Element> copy = element.clone();
    if (!copy)
        return AString::format("%s cannot be copied.", element.getClassName());
    try {
        const Json parsed = Json::parse(elementToJson(element, compactJson));
        // The reader keeps a pointer into the parsed tree, which therefore has to outlive it.
        JsonFieldReader reader(parsed.at("fields"));
        copy->visitFields(reader);
    } catch (const std::exception& error) {
        return AString::format("The JSON does not read back: %s", error.what());
    }
    // Reading without an exception is not enough: a value may have changed on the way. The
    // captured states are compared, and on a difference the message describes the fields of the
    // copy, as they were read.
    if (captureState(*copy) != captureState(element))
        return AString::format("Read back from JSON: %s", describeFields(*copy));
    return {};
}

std::string elementToYaml(const Element& element)
{
    return toYaml(elementJson(element));
}

namespace {

// The same layout as elementJson, with the type number in place of the id; here too the fields
// come last, as the writer points into root.
Json appInfoJson(AppInfo& info)
{
    Json root = Json::object();
    root["class"] = info.getClassName();
    root["type"] = info.getAppInfoType();
    Json& fields = root["fields"] = Json::object();
    JsonFieldWriter writer(fields);
    info.visitFields(writer);
    return root;
}

} // namespace

std::string appInfoToJson(AppInfo& info, int indent)
{
    return dumpJson(appInfoJson(info), indent);
}

std::string appInfoToYaml(AppInfo& info)
{
    return toYaml(appInfoJson(info));
}

std::string appInfoManagerToYaml(const AppInfoManager& manager)
{
    Json root = Json::object();
    root["class"] = "AppInfoManager";
    Json& infos = root["appInfos"] = Json::array();
    manager.visitAll([&](AppInfo& info) { infos.push_back(appInfoJson(info)); });
    return toYaml(root);
}

void dumpAppInfo(ADumpContext& output, const ADocument& document, int type)
{
    if (AppInfo* info = document.service<AppInfoManager>().getAppInfo(type))
        output.printf("AppInfo %d %s %s\n", type, info->getClassName(), appInfoToJson(*info, compactJson));
    else
        output.printf("*** No such AppInfo: %d\n", type);
}

std::string gnodeToJson(const GNode& node, int indent)
{
    return dumpJson(nodeJson(node), indent);
}

std::string gnodeToYaml(const GNode& node)
{
    return toYaml(nodeJson(node));
}

void dumpGNode(ADumpContext& output, const GNode& node)
{
    output.printf("%s", nodeTypeName(node.getGNodeType()));
    if (node.tag() != GNode::noTag)
        output.printf(" tag=%d", node.tag());
    if (node.flags())
        output.printf(" flags=0x%x", node.flags());
    if (const auto* brep = node.as<GBRep>())
        output.printf(" faces=%d edges=%d volume=%g", brep->solid().faces.size(), brep->solid().edges.size(),
                      brep->solid().volume());
    // The verbosity levels add up: 2 prints the box as well as the points.
    if (output.verbosity() >= 1) {
        const Outline box = node.outline();
        output.printf(" box=(%g, %g, %g)-(%g, %g, %g)", box.min.x, box.min.y, box.min.z, box.max.x, box.max.y,
                      box.max.z);
    }
    output.write("\n");
    const ADumpContext::IndentScope indent(output);
    if (output.verbosity() >= 2) {
        // The tree covers the whole subtree, but just the keys of this node are printed: loops for
        // a face, start and end for an edge. Sub-nodes print theirs when the recursion reaches
        // them.
        const Json json = nodeJson(node);
        for (const char* key : {"loops", "start", "end", "points", "position"}) {
            if (json.contains(key))
                output.printf("%s: %s\n", key, json[key].dump());
        }
    }
    if (const auto* group = node.as<GGroup>()) {
        for (const GNodePtr& subNode : group->subNodes())
            dumpGNode(output, *subNode);
    } else if (const auto* instance = node.as<GInstance>()) {
        // The symbol is printed as if it were a sub-node, one level in, and once for each instance
        // of it.
        dumpGNode(output, *instance->symbol());
    }
}

std::size_t memoryUse(const Element& element)
{
    // sizeof gives the size of the base class whatever the element's real class is; the size of
    // the captured state stands for the contents of the fields. The sum is an estimate.
    return sizeof(Element) + captureState(element).size();
}

std::size_t memoryUse(const GNode& node)
{
    // Counts the base node and the larger arrays. A face with one loop of 4 points and a mesh of 4
    // vertices and 2 triangles adds 8 XYZ and 2 triangles. An instance adds nothing for its
    // symbol.
    std::size_t bytes = sizeof(GNode);
    if (const auto* face = node.as<GFace>()) {
        for (const Loop& loop : face->face().loops)
            bytes += loop.size() * sizeof(XYZ);
        bytes += face->mesh().vertices.size() * sizeof(XYZ) + face->mesh().triangles.size() * sizeof(Mesh::Triangle);
    } else if (const auto* curve = node.as<GCurve>()) {
        bytes += curve->points().size() * sizeof(XYZ);
    }
    if (const auto* group = node.as<GGroup>()) {
        // Each sub-node costs the pointer that holds it as well as its own size.
        for (const GNodePtr& subNode : group->subNodes())
            bytes += sizeof(GNodePtr) + memoryUse(*subNode);
    }
    return bytes;
}

void dumpMemoryUse(ADumpContext& output, const Element& element)
{
    output.printf("Memory use of Element: %d bytes\n", memoryUse(element));
    if (const GRepPtr rep = element.getGRep())
        output.printf("Memory use of GRep: %d bytes\n", memoryUse(*rep));
}

void dumpElementClassesCategoryAndType(ADumpContext& output, const Element& element)
{
    output.write("Classes:");
    for (const ARuntimeClass* level = element.getRuntimeClass(); level; level = level->getBaseClass())
        output.printf(" %s", level->GetDebugName());
    output.write("\n");
    // The names of categories come from the document's table, so an element in no document shows
    // its category id with (none).
    const Category* category = element.getDocument()
                                   ? element.getDocument()->getCategoryTable().getCategory(element.getCategoryId())
                                   : nullptr;
    output.printf("Category: %d %s\n", element.getCategoryId().value(), category ? category->getName() : "(none)");
    const Element* type = element.getType();
    output.printf("Type: %s\n", type ? dumpElementOneLine(*type) : AString("(none)"));
}

void dumpGeomTable(ADumpContext& output, const Element& element)
{
    const GRepPtr rep = element.getGRep();
    if (!rep) {
        output.write("No geometry.\n");
        return;
    }
    // The lines come in the order of the walk and are not sorted by tag; two nodes with the same
    // tag give two lines.
    forEachTagged(*rep, [&output](const GNode& node) {
        if (const auto* face = node.as<GFace>())
            output.printf("%d Face area=%g\n", node.tag(), face->face().area());
        else if (const auto* edge = node.as<GEdge>())
            output.printf("%d Edge length=%g\n", node.tag(), edge->edge().length());
    });
}

bool runElementConsistencyChecks(ADumpContext& output, const Element& element)
{
    const ADocument* document = element.getDocument();
    // The checks below look things up in the document, so without one the result is false and none
    // of them runs.
    if (!document) {
        output.printf("Element %d is in no document.\n", element.getId().value());
        return false;
    }
    int problems = 0;
    // Writes and counts a problem without stopping, so that one call reports every check that
    // fails.
    const auto problem = [&](const AString& text) {
        output.printf("Element %d: %s\n", element.getId().value(), text);
        ++problems;
    };
    // Compares addresses: a copy that carries the same id as the element in the document fails
    // here.
    if (document->getElement(element.getId()) != &element)
        problem("its id does not find it");
    for (const ElementLink& link : element.links()) {
        // A missing target is reported once, without the index test. Otherwise the link must also
        // be known from the other end: when 12 links to 40, the dependents of 40 have to contain
        // 12.
        if (!document->isElementValid(link.target))
            problem(AString::format("links to %d, which does not exist", link.target.value()));
        else if (!document->elements().dependentsOf(link.target).contains(element.getId()))
            problem(AString::format("its link to %d is not indexed", link.target.value()));
    }
    // An invalid id means that the element has no category, which is no problem; the tests of type
    // and owner view treat it alike.
    if (element.getCategoryId().isValid() && !document->getCategoryTable().getCategory(element.getCategoryId()))
        problem(AString::format("category %d is not known", element.getCategoryId().value()));
    if (element.getTypeId().isValid() && !document->getElement<ElementType>(element.getTypeId()))
        problem(AString::format("type %d is not an element type", element.getTypeId().value()));
    if (element.getOwnerDBViewId().isValid() && !document->getElement<DBView>(element.getOwnerDBViewId()))
        problem(AString::format("owner view %d is not a view", element.getOwnerDBViewId().value()));
    if (problems == 0)
        output.printf("Element %d: consistent.\n", element.getId().value());
    return problems == 0;
}

} // namespace tlv
