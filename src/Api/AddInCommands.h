#pragma once

#include "Bedrock/Core/Containers.h"
#include "Bedrock/Core/GUIDvalue.h"
#include "Bedrock/Resources/CoreId.h"
#include "Bedrock/Text/AString.h"
#include "TalvoUI/Commands/ACommandRegistrar.h"

namespace tlv {

class AddInCommandHandler;

/// An add-in as its commands and failures name it.
struct AddInIdentity {
    GUIDvalue id;
    AString name;
};

/// The commands of the add-ins that are loaded. Each has an id of the range kept for them, a system handler that
/// raises the command events, and the journal name `<add-in>.<command>`.
class AddInCommands : ACommandRegistrar {
public:
    struct Command {
        CoreId id;
        AddInIdentity addIn;
        AString name;
        AString caption;
    };

    static AddInCommands& instance();

    /// Throws `ArgumentException` for a bad name or caption or one the add-in used already, and
    /// `InvalidOperationException` once the range of ids is used up.
    CoreId add(const AddInIdentity& addIn, const AString& name, const AString& caption);
    /// At the add-in's shut-down. Their ids are not given out again in this run.
    void removeAll(const GUIDvalue& addIn);

    /// In the order in which they were added.
    Arr<const Command*> commands() const;
    const Command* find(CoreId id) const;

    /// "Sample.ZoomIn", as journals name a command.
    static AString journalName(const AString& addInName, const AString& commandName);

private:
    struct Entry {
        Command command;
        Owner<AddInCommandHandler> handler;
    };

    AddInCommands();
    ~AddInCommands();

    Arr<Entry> m_entries;
    int m_nextId;
};

/// Tells the user that an add-in has failed, with its own message. The model is as it was before.
void reportAddInFailure(const AString& addInName, const AString& message);
/// The message of the exception being handled.
AString describeCurrentException();

} // namespace tlv
