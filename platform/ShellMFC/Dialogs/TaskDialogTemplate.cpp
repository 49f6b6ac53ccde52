/*
 * Reads the task dialog templates from JSON files and fills their placeholders with arguments.
 * `all` loads every file once and keeps the result; parsing reports a fault by an exception, which
 * costs only the template concerned. `filledWith` and `placeholders` share one walk over the texts
 * and one replacement, so they agree on what a placeholder is.
 */
#include "TaskDialogTemplate.h"

#include "Bedrock/Diagnostics/DbgWarn.h"
#include "Bedrock/Files/AutoName.h"
#include "Bedrock/Files/FileUtil.h"
#include "ShellMFC/Qt/QtText.h"

#include <QRegularExpression>
#include <nlohmann/json.hpp>

#include <utility>

namespace tlv {
namespace {

constexpr int mostChoices = 9;
constexpr std::pair<int, const char*> standardButtonNames[] = {
    {ButtonId::Ok, "ok"},       {ButtonId::Cancel, "cancel"}, {ButtonId::Abort, "abort"},
    {ButtonId::Retry, "retry"}, {ButtonId::Ignore, "ignore"}, {ButtonId::Yes, "yes"},
    {ButtonId::No, "no"},       {ButtonId::Close, "close"},   {ButtonId::Help, "help"},
};

AString templateText(const nlohmann::json& value)
{
    return value.get<std::string>();
}

// Standard names are tried first, then "choice1" to "choice9"; "choice3" gives `Choice1` + 2. An
// unknown name throws, which makes the whole template faulty.
int buttonNamed(const nlohmann::json& value)
{
    const AString name = templateText(value);
    for (const auto& [id, standardName] : standardButtonNames) {
        if (name == standardName)
            return id;
    }
    for (int id = ButtonId::Choice1; id < ButtonId::Choice1 + mostChoices; ++id) {
        if (name == TaskDialogTemplate::buttonName(id))
            return id;
    }
    throw std::invalid_argument("there is no button " + value.dump());
}

TaskDialogTemplate parseTemplate(const nlohmann::json& source)
{
    // A missing key gives an empty text, an empty list or button 0. A text that is present but not
    // a string throws.
    const auto text = [&](const char* key) { return source.contains(key) ? templateText(source[key]) : AString(); };
    const auto list = [&](const char* key) { return source.value(key, nlohmann::json::array()); };
    const auto button = [&](const char* key) { return source.contains(key) ? buttonNamed(source[key]) : 0; };

    TaskDialogTemplate result{text("icon"), text("heading"), text("text"), text("details"), text("checkBox")};
    // A choice is an array of a label and, if wanted, an explanation. A link needs both its label
    // and its target, and throws without them.
    for (const auto& choice : list("choices"))
        result.choices.push_back({templateText(choice.at(0)), choice.size() > 1 ? templateText(choice[1]) : AString()});
    for (const auto& name : list("buttons"))
        result.buttons.push_back(buttonNamed(name));
    for (const auto& link : list("links"))
        result.links.push_back({templateText(link.at(0)), templateText(link.at(1))});
    // This comes before the check for a harmless answer, so a template with only a text passes it
    // with OK. One with choices, but no "dismiss" and none of the buttons that `harmlessAnswer`
    // looks for, is refused.
    if (result.buttons.empty() && result.choices.empty())
        result.buttons.push_back(ButtonId::Ok);
    result.defaultButton = button("default");
    result.dismissButton = button("dismiss");
    if (result.harmlessAnswer() == 0)
        throw std::invalid_argument("it has no harmless answer");
    return result;
}

Map<AString, TaskDialogTemplate> loadTemplates(Arr<AString>& faults)
{
    Map<AString, TaskDialogTemplate> templates;
    for (const FilePath& file : FileUtil::listFiles(AutoName::resourceDirectory() / "taskdialogs", "*.json")) {
        // With exceptions turned off, text that is not JSON gives a discarded value. That is no
        // object, so it is reported like a file holding an array, and the remaining files are
        // still read.
        const auto source = nlohmann::json::parse(FileUtil::readFile(file).value_or(""), nullptr, false);
        if (!source.is_object()) {
            faults.push_back(file.asAString() + " cannot be read.");
            continue;
        }
        for (const auto& [id, body] : source.items()) {
            try {
                // `emplace` does not overwrite: the first definition of an id stays in use and the
                // second becomes a fault.
                if (!templates.emplace(id.c_str(), parseTemplate(body)).second)
                    throw std::invalid_argument("it is defined twice");
            } catch (const std::exception& fault) {
                faults.push_back(AString::format("The template %hs is faulty: %hs", id.c_str(), fault.what()));
            }
        }
    }
    return templates;
}

// Visits the texts that may hold placeholders; the icon is not among them. `Template` may be
// const, for reading the names, or not, for replacing the texts in place.
template <class Template, class Visitor>
void forEachTemplateText(Template& dialog, Visitor visit)
{
    for (auto* text : {&dialog.heading, &dialog.text, &dialog.details, &dialog.checkBox})
        visit(*text);
    for (auto& choice : dialog.choices) {
        visit(choice.label);
        visit(choice.explanation);
    }
    for (auto& link : dialog.links) {
        visit(link.label);
        visit(link.target);
    }
}

/// One pass only, so that braces within an argument stay as they are.
template <class Lookup>
AString replacePlaceholders(const AString& text, Lookup lookup)
{
    // A placeholder has at least one character and no brace between its braces, so "{}" stays as
    // it is, and in "{a{b}}" only "{b}" is replaced.
    static const QRegularExpression placeholder(R"(\{([^{}]+)\})");
    const QString source = toQString(text);
    QString result;
    qsizetype copied = 0;
    for (const QRegularExpressionMatch& match : placeholder.globalMatch(source)) {
        // With "Save {file}?" and the argument "a{b}", this appends "Save " and "a{b}", and
        // `copied` moves to 11, just after the brace. The rest, "?", is added at the end. The
        // search runs over the source only, so "{b}" is not looked up.
        result += source.mid(copied, match.capturedStart() - copied) + toQString(lookup(toAString(match.captured(1))));
        copied = match.capturedEnd();
    }
    return toAString(result + source.mid(copied));
}

} // namespace

const Map<AString, TaskDialogTemplate>& TaskDialogTemplate::all()
{
    // The list must be declared before the templates, because loading fills it. It is emptied
    // before the warnings go out, so later calls do not repeat them.
    static Arr<AString> faults;
    static const auto templates = loadTemplates(faults);
    for (const AString& fault : std::exchange(faults, {}))
        dbgWarn(fault);
    return templates;
}

AString TaskDialogTemplate::buttonName(int buttonId)
{
    for (const auto& [id, name] : standardButtonNames) {
        if (id == buttonId)
            return name;
    }
    return AString::format("choice%d", buttonId - ButtonId::Choice1 + 1);
}

// Falls back on the buttons in the order of the list below: Yes and No give No, OK and Cancel give
// Cancel. 0 means that there is none, which `parseTemplate` does not accept.
int TaskDialogTemplate::harmlessAnswer() const
{
    if (dismissButton != 0)
        return dismissButton;
    for (int id : {ButtonId::Cancel, ButtonId::No, ButtonId::Close, ButtonId::Ok}) {
        if (contains(buttons, id))
            return id;
    }
    return 0;
}

Arr<AString> TaskDialogTemplate::placeholders() const
{
    Arr<AString> names;
    forEachTemplateText(*this, [&](const AString& source) {
        // Only the lookup matters here, and the replaced text is dropped. A name used twice is
        // listed twice.
        replacePlaceholders(source, [&](const AString& name) { return names.emplace_back(name); });
    });
    return names;
}

TaskDialogTemplate TaskDialogTemplate::filledWith(const NamedArguments& arguments) const
{
    const auto argument = [&](const AString& name) {
        if (const auto found = arguments.find(name); found != arguments.end())
            return found->second;
        // A missing argument is reported and replaced by nothing; the dialog can still be shown
        // with the others filled in.
        dbgWarn(AString::format("The task dialog \"%s\" lacks the argument \"%s\".", heading, name));
        return AString();
    };
    // A copy is filled, because the templates in `all` are shared and must keep their placeholders
    // for the next use.
    TaskDialogTemplate filled = *this;
    forEachTemplateText(filled, [&](AString& source) { source = replacePlaceholders(source, argument); });
    return filled;
}

} // namespace tlv
