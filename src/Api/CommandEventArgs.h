#pragma once

#include "Bedrock/Core/Containers.h"
#include "Bedrock/Core/ElementId.h"
#include "Bedrock/Core/GUIDvalue.h"
#include "Bedrock/Resources/CoreId.h"
#include "ShellMFC/Application/APIJournalingControlScope.h"
#include "TalvoDB/Document/TalvoEventArgs.h"

namespace tlv {

/// The codes of the command events. None of them holds a bit that limits what observers may do.
namespace CommandEventCode {
constexpr APIEventArgsType Executed = 5;
constexpr APIEventArgsType CanExecute = 6;
constexpr APIEventArgsType BeforeExecuted = 8;
} // namespace CommandEventCode

/// What the events about one command share: the document, the command and the add-in concerned.
class CommandEventArgs : public TalvoEventArgs {
    TLV_EVENT_CLASS(CommandEventArgs, TalvoEventArgs);

public:
    CommandEventArgs(ADocument* document, const CoreId& commandId, const GUIDvalue& addInId, APIEventArgsType type);

    const CoreId& getCommandId() const { return m_commandId; }
    const GUIDvalue& getAddInId() const { return m_addInId; }

    EventType getEventType() const override { return EventType::Command; }

    /// None of these events has a name that a file keeps.
    static const char* hasPersistentName(void*) { return nullptr; }

private:
    CoreId m_commandId;
    GUIDvalue m_addInId;
};

/// Raised before a command runs, with the document locked against change. An observer may cancel the run.
class BeforeExecutedEventArgs : public CommandEventArgs {
    TLV_EVENT_CLASS(BeforeExecutedEventArgs, CommandEventArgs);

public:
    BeforeExecutedEventArgs(ADocument* document, const CoreId& commandId, const GUIDvalue& addInId);

    bool mayModifyDocument() const override { return false; }

    /// Whether the run is to use the journal data of the command: in a replay the add-in then asks nothing.
    bool getUsingCommandData() const { return m_usingCommandData; }
    void setUsingCommandData(bool using_) { m_usingCommandData = using_; }

private:
    bool m_usingCommandData = false;
};

/// Asks whether a command can run. The observers answer; the raiser reads the answer after the dispatch.
class CanExecuteEventArgs : public CommandEventArgs {
    TLV_EVENT_CLASS(CanExecuteEventArgs, CommandEventArgs);

public:
    CanExecuteEventArgs(ADocument* document, const CoreId& commandId, const GUIDvalue& addInId);
    CanExecuteEventArgs(const CanExecuteEventArgs& other);
    CanExecuteEventArgs(CanExecuteEventArgs&& other) noexcept;
    CanExecuteEventArgs& operator=(const CanExecuteEventArgs& other);
    CanExecuteEventArgs& operator=(CanExecuteEventArgs&& other) noexcept;
    ~CanExecuteEventArgs() override;

    bool getCanExecute() const { return m_canExecute; }
    void setCanExecute(bool canExecute) { m_canExecute = canExecute; }

    /// The categories of which the selection must hold an element for the command to be enabled; none for no such
    /// rule.
    const Set<ElementId>& getSelectedCategoryIds() const;
    Set<ElementId>& getSelectedCategoryIdsForWrite();

    bool getIsChecked() const { return m_isChecked; }
    void setIsChecked(bool checked) { m_isChecked = checked; }

    bool getIsAllowedInEditMode() const { return m_isAllowedInEditMode; }
    void setIsAllowedInEditMode(bool allowed) { m_isAllowedInEditMode = allowed; }

private:
    bool m_canExecute = true;
    /// Made when first written.
    Owner<Set<ElementId>> m_selectedCategoryIds;
    bool m_isChecked = false;
    bool m_isAllowedInEditMode = false;
};

/// Raised when a command runs: the add-in that observes it does the work. It journals the data of the run for as
/// long as it lives, so the raiser keeps it until the work is done.
class ExecutedEventArgs : public CommandEventArgs {
    TLV_EVENT_CLASS(ExecutedEventArgs, CommandEventArgs);

public:
    /// With `usingCommandData` a replay hands the journal data to the observers, which ask nothing; without it the
    /// data is only recorded and the add-in's dialogs replay as usual.
    ExecutedEventArgs(ADocument* document, const CoreId& commandId, const GUIDvalue& addInId, bool usingCommandData);
    ExecutedEventArgs(ExecutedEventArgs&& other) noexcept;
    ExecutedEventArgs& operator=(ExecutedEventArgs&& other) noexcept;
    ~ExecutedEventArgs() override;

    /// Empty once the object has been moved from.
    const CommandJournalData& getJournalData() const;
    /// Replaces the data with a copy of `data`. Ignored once the object has been moved from.
    void setJournalData(CommandJournalData& data);

private:
    /// The data and the scope that refers to it move together; the scope goes first.
    struct Journaling {
        CommandJournalData data;
        Owner<APIJournalingControlScope> scope;
        ~Journaling() { scope.reset(); }
    };

    Owner<Journaling> m_journaling;
};

} // namespace tlv
