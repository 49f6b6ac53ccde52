// The developers' dumps of the built-in categories, their information and parameters, the failure definitions,
// the categories that free shapes take, and the palette's rows.

#include "Bedrock/Core/ScopedValue.h"
#include "Bedrock/Diagnostics/ADumpContext.h"
#include "Bedrock/Diagnostics/DbgWarn.h"
#include "Bedrock/Diagnostics/DebugModes.h"
#include "Bedrock/Diagnostics/LogSummary.h"
#include "Bedrock/Files/FileUtil.h"
#include "Bedrock/Resources/CommandIds.h"
#include "CategoryTypeIds.h"
#include "DebugDumpFile.h"
#include "ShellMFC/Dialogs/AFileDialog.h"
#include "ShellMFC/Dialogs/StdMessageBox.h"
#include "ShellMFC/Palette/PropertiesPaletteView.h"
#include "TalvoDB/Categories/CategoryInfo.h"
#include "TalvoDB/Categories/CategoryTable.h"
#include "TalvoDB/Categories/GraphicsStyle.h"
#include "TalvoDB/Document/ADocument.h"
#include "TalvoDB/Failures/FailureDefinitions.h"
#include "TalvoDB/Parameters/ParamDef.h"
#include "TalvoDB/Shapes/FreeShape.h"
#include "TalvoUI/Commands/ACommandRegistrar.h"

#include <nlohmann/json.hpp>

#include <limits>

namespace tlv {
namespace {

DebugModes::DebugMode vauntCategoryTypeId(
    "VauntCategoryTypeId", DebugModes::Category::Testing,
    "Create a class CategoryTypeId providing VauntTypeId constants identifying all built-in categories");

constexpr char jsonFilter[] = "JSON Files (*.json)|*.json||";
constexpr char jsonExtension[] = "json";

class CategoryDumpCommand : public ACommandHandler {
public:
    Ws will() const override { return W_Execute; }
    bool isEnabledForAssemblyViews(const ACommandContext&) const override { return true; }
};

class DumpBuiltInCategoryTableHandler final : public CategoryDumpCommand {
public:
    Ns need() const override { return N_Document; }
    Rs request() const override { return R_UndoTransaction; }
    bool isEnabledForAssemblyViews(const ACommandContext&) const override { return false; }

    Err execute(const ACommandContext& context) const override
    {
        ADumpContext& output = dbgOut();
        if (vauntCategoryTypeId.isSet()) {
            writeCategoryTypeIdConstants(output);
        } else {
            const ADocument& document = *context.getADocument();
            output.write("=== Start of built-in category table ===\n");
            for (const auto& [id, category] : CategoryTable::builtIn().all()) {
                const ElementId projection = ObjectStyles::graphicsStyleId(document, id, GraphicsStyleType::Projection);
                const ElementId cut = ObjectStyles::graphicsStyleId(document, id, GraphicsStyleType::Cut);
                output.printf("%s\t%I64d\tGStypeIds: Proj = %I64d, Cut = %I64d\n", category.getName(), id.value(),
                              projection.value(), cut.value());
                if (!projection.isValid()) {
                    dbgWarn(AString::format(
                        "Category %I64d has a missing Projection GStyle id. See dump file for details.", id.value()));
                }
            }
            output.write("=== End of built-in category table ===\n");
        }
        output.Flush();
        return Err::Success;
    }
};

const char* flagMark(bool on)
{
    return on ? "+" : "-";
}

const char* objectTypeName(CategoryObjectType type)
{
    switch (type) {
    case CategoryObjectType::Null:
        return "NULL";
    case CategoryObjectType::Any:
        return "Any";
    case CategoryObjectType::Annotation:
        return "Annotation";
    case CategoryObjectType::Model:
        return "Model";
    }
    return "?";
}

const char* categoryTypeName(CategoryType type)
{
    switch (type) {
    case CategoryType::Model:
        return "Model";
    case CategoryType::Annotation:
        return "Annotation";
    case CategoryType::Internal:
        return "Internal";
    case CategoryType::Analytical:
        return "AnalyticalModel";
    }
    return "?";
}

constexpr const char* categoryInfoColumns[] = {
    "hasCategoryInfo",
    "Name",
    "Vaunt TypeId",
    "Internal ID",
    "isTagCategory",
    "CategoryType",
    "CategoryInfo.ObjectType",
    "isSchedulable",
    "isCuttable",
    "isFamilyBased",
    "hasInstances",
    "hasTypes",
    "hasBoundParams",
    "isFilterable",
    "isMultiCategorySchedulable",
    "hasMaterialQuantities",
    "OkForInplaceFamily",
    "applicableToFreeShape",
    "OkForNewStyleFamily",
    "hasSymbolsInDifferentCategory",
    "getSymbolODBCCategoryId",
    "hasPhases",
    "hasRooms",
    "isTaggable",
    "getTagCategoryId",
    "canODBCExport",
    "isAssemblable",
    "hasParams",
    "Parameter ID String",
    "Parameter ID",
    "Parameter Name",
    " Parameter Vaunt TypeId",
    " ElemOrSymbol",
    "isParameterSchedulable",
    "isParameterFilterable",
    "includedInProperties",
    "includedInFamilyTypes",
    "includedInRefTables",
    "includedInTags",
    "includedInODBCExport",
};

/// The flags of columns 8 to 20 of a category row.
constexpr unsigned categoryFlagColumns[] = {
    CategoryInfoFlag::Schedulable,
    CategoryInfoFlag::Cuttable,
    CategoryInfoFlag::FamilyBased,
    CategoryInfoFlag::HasInstances,
    CategoryInfoFlag::HasTypes,
    CategoryInfoFlag::HasBoundParams,
    CategoryInfoFlag::Filterable,
    CategoryInfoFlag::MultiCategorySchedulable,
    CategoryInfoFlag::HasMaterialQuantities,
    CategoryInfoFlag::OkForInplaceFamily,
    CategoryInfoFlag::ApplicableToFreeShape,
    CategoryInfoFlag::OkForNewStyleFamily,
    CategoryInfoFlag::HasSymbolsInDifferentCategory,
};

/// The flags of columns 34 to 40 of a parameter row.
constexpr unsigned parameterFlagColumns[] = {
    CategoryParameterFlag::IsSchedulable, CategoryParameterFlag::IsFilterable, CategoryParameterFlag::InProperties,
    CategoryParameterFlag::InFamilyTypes, CategoryParameterFlag::InRefTables,  CategoryParameterFlag::InTags,
    CategoryParameterFlag::InODBCExport,
};

/// The 28 commas that put a parameter row's first value under "Parameter ID String".
constexpr char parameterRowLead[] = ",,,,,,,,,,,,,,,,,,,,,,,,,,,,";

void writeParameterRow(ADumpContext& output, const CategoryParameterEntry& entry)
{
    if (entry.parameter.value() >= 0) {
        dbgWarn("Expected a built-in parameter!");
        return;
    }
    const ParamDef* definition = getParamDef(entry.parameter);
    if (!definition) {
        dbgWarn("Cannot find the built-in parameter?");
        return;
    }
    AString idName;
    if (!getBuiltInParamIdNameFromValue(entry.parameter, idName)) {
        dbgWarn("A user defined parameter?");
        idName = "USER_DEFINED_PARAM";
    }
    const std::string quotedName = quotedCsvField(definition->getName());
    output.printf("%s%s,%I64d,%s,%s,%s", parameterRowLead, AString(csvField(idName)), entry.parameter.value(),
                  AString(quotedName), AString(csvField(definition->getTypeId().getTypeId())),
                  entry.kind == CategoryParameterKind::Instance ? "Instance" : "Type");
    for (const unsigned flag : parameterFlagColumns)
        output.printf(",%s", flagMark((entry.flags & flag) != 0));
    output.write("\n");
}

void dumpCategoryInfo(ADumpContext& output)
{
    for (std::size_t column = 0; column < std::size(categoryInfoColumns); ++column)
        output.printf("%s%s", categoryInfoColumns[column], column + 1 < std::size(categoryInfoColumns) ? "," : "\n");
    for (const auto& [id, category] : CategoryTable::builtIn().all()) {
        const CategoryInfo* info = findCategoryInfo(id);
        const std::optional<VauntTypeId> typeId = CategoryInfo::getBuiltInCategoryTypeId(id);
        output.printf("%s,%s,%s,%I64d,%s,%s,", flagMark(info != nullptr), AString(csvField(category.getName())),
                      typeId ? typeId->getTypeId() : AString(), id.value(), flagMark(isTagCategory(id)),
                      categoryTypeName(category.getCategoryType()));
        if (!info) {
            output.write("\n");
            continue;
        }
        output.printf("%s,", objectTypeName(info->objectType));
        for (const unsigned flag : categoryFlagColumns)
            output.printf("%s,", flagMark(info->has(flag)));
        output.printf("%I64d,%s,%s,%s,%I64d,%s,%s,%s,\n", info->symbolODBCCategory.value(),
                      flagMark(info->has(CategoryInfoFlag::HasPhases)), flagMark(info->has(CategoryInfoFlag::HasRooms)),
                      flagMark(info->has(CategoryInfoFlag::Taggable)), info->tagCategory.value(),
                      flagMark(info->has(CategoryInfoFlag::CanODBCExport)),
                      flagMark(info->has(CategoryInfoFlag::Assemblable)), flagMark(!info->parameters.empty()));
        for (const CategoryParameterEntry& entry : info->parameters)
            writeParameterRow(output, entry);
    }
}

class DumpCategoryInfoHandler final : public CategoryDumpCommand {
public:
    Err execute(const ACommandContext&) const override
    {
        if (const std::optional<FilePath> path = writeJournalDumpFile("CategoryInfoDump", "csv", dumpCategoryInfo))
            stdMessageBoxAsIs(AString::format("All category info dumped to %s", path->asAString()));
        return Err::Success;
    }
};

/// Every built-in parameter that some category lists, with the definition and where the categories show it.
void debugDumpBuiltInParameters(ADumpContext& output, const Set<ElementId>& schedulable,
                                const Set<ElementId>& filterable)
{
    Set<ElementId> listed = schedulable;
    listed.insert(filterable.begin(), filterable.end());
    output.write("Parameter ID String,Parameter ID,Parameter Name,Vaunt TypeId,Schedulable,Filterable\n");
    for (const ElementId id : listed) {
        const ParamDef* definition = getParamDef(id);
        AString idName;
        if (!getBuiltInParamIdNameFromValue(id, idName))
            idName = "USER_DEFINED_PARAM";
        output.printf("%s,%I64d,%s,%s,%s,%s\n", AString(csvField(idName)), id.value(),
                      definition ? AString(csvField(definition->getName())) : AString(),
                      definition ? definition->getTypeId().getTypeId() : AString(), flagMark(schedulable.contains(id)),
                      flagMark(filterable.contains(id)));
    }
}

class DumpBuiltInParametersHandler final : public CategoryDumpCommand {
public:
    Err execute(const ACommandContext&) const override
    {
        Set<ElementId> schedulable;
        Set<ElementId> filterable;
        for (const auto& [id, info] : getCategoryInfo()) {
            for (const CategoryParameterEntry& entry : info.parameters) {
                if ((entry.flags & CategoryParameterFlag::IsSchedulable) != 0)
                    schedulable.insert(entry.parameter);
                if ((entry.flags & CategoryParameterFlag::IsFilterable) != 0)
                    filterable.insert(entry.parameter);
            }
        }
        if (const std::optional<FilePath> path =
                writeJournalDumpFile("BuiltinParametersDump", "csv", [&](ADumpContext& output) {
                    debugDumpBuiltInParameters(output, schedulable, filterable);
                }))
            stdMessageBoxAsIs(AString::format("Built-in parameters dumped to %s", path->asAString()));
        return Err::Success;
    }
};

class DumpAllFailureMessagesHandler final : public CategoryDumpCommand {
public:
    Err execute(const ACommandContext&) const override
    {
        FailureDefinitionRegistry::instance().dumpAllFailureDefinitions_(dbgOut());
        return Err::Success;
    }
};

class DumpFreeShapeCategoriesHandler final : public CategoryDumpCommand {
public:
    bool isEnabledForAssemblyViews(const ACommandContext&) const override { return false; }
    Err execute(const ACommandContext&) const override
    {
        nlohmann::json list = nlohmann::json::array();
        for (const std::string& typeId : collectFreeShapeCategoryTypeIds())
            list.push_back(typeId);
        const std::string text = list.dump(2, ' ', false);

        // The extension is added before anyone is asked about replacing a file, so that the question names the
        // file that would be replaced.
        AFileDialog dialog(AFileDialog::Mode::SaveUnconfirmed, jsonFilter);
        if (dialog.doModal() != ButtonId::Ok)
            return Err::Success;
        AString path = dialog.getPathName();
        if (FilePath(path).extension().asLower() != jsonExtension)
            path += AString(".") + jsonExtension;
        if (FileUtil::fileExists(path) && stdMessageBoxAsIs(AString::format("%s already exists. Replace it?", path),
                                                            MessageStyle::YesNo) != ButtonId::Yes)
            return Err::Success;
        if (text.size() >= static_cast<std::size_t>(std::numeric_limits<int>::max()))
            return Err::Failure;
        return FileUtil::memoryToFile(text, path) ? Err::Success : Err::Failure;
    }
};

class DumpElemGridHandler final : public CategoryDumpCommand {
public:
    Ns need() const override { return N_Document; }
    Rs request() const override { return R_UndoTransaction; }
    bool isEnabledForAssemblyViews(const ACommandContext&) const override { return false; }

    Err execute(const ACommandContext& context) const override
    {
        if (!context.getADocument())
            return Err::Success;
        const ScopedValue dumping(PropertiesPaletteView::s_dumpElemGridDataInJournal, true);
        if (PropertiesPaletteView* palette = PropertiesPaletteView::getInstance())
            palette->refreshNow();
        return Err::Success;
    }
};

const RegisteredHandler<DumpBuiltInCategoryTableHandler> dumpCategoryTable{Cmd::DebugDumpCategoryTable};
const RegisteredHandler<DumpCategoryInfoHandler> dumpCategoryInfo_{Cmd::DebugDumpCategoryInfo};
const RegisteredHandler<DumpBuiltInParametersHandler> dumpBuiltInParameters{Cmd::DebugDumpBuiltinParameters};
const RegisteredHandler<DumpAllFailureMessagesHandler> dumpFailureMessages{Cmd::DebugDumpFailureMessages};
const RegisteredHandler<DumpFreeShapeCategoriesHandler> dumpFreeShapeCategories{Cmd::DebugDumpFreeshapeCategories};
const RegisteredHandler<DumpElemGridHandler> dumpElementGrid{Cmd::DebugDumpElementGrid};

} // namespace

std::vector<std::string> collectFreeShapeCategoryTypeIds()
{
    std::vector<std::string> typeIds;
    for (const auto& [id, category] : CategoryTable::builtIn().all()) {
        if (!FreeShape::isValidCategoryId_(id))
            continue;
        if (const std::optional<VauntTypeId> typeId = CategoryInfo::getBuiltInCategoryTypeId(id))
            typeIds.push_back(typeId->getTypeId().utf8());
    }
    return typeIds;
}

} // namespace tlv
