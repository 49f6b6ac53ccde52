/*
 * Builds, copies and moves the arguments of the command events, which carry data from the raiser
 * to the observers and their answers back. The shared base makes an event non-cancellable, and
 * only the one raised before a run reverses that. Category sets and journal data sit behind owning
 * pointers that can be null, for instance after a move, so their readers fall back on a shared
 * empty object.
 */
#include "CommandEventArgs.h"

namespace tlv {

CommandEventArgs::CommandEventArgs(ADocument* document, const CoreId& commandId, const GUIDvalue& addInId,
                                   APIEventArgsType type)
    : TalvoEventArgs(document, type), m_commandId(commandId), m_addInId(addInId)
{
    setCancellable_(false);
}

BeforeExecutedEventArgs::BeforeExecutedEventArgs(ADocument* document, const CoreId& commandId, const GUIDvalue& addInId)
    : CommandEventArgs(document, commandId, addInId, CommandEventCode::BeforeExecuted)
{
    // Runs after the base constructor, so it overrides the `setCancellable_(false)` there.
    setCancellable_(true);
}

CanExecuteEventArgs::CanExecuteEventArgs(ADocument* document, const CoreId& commandId, const GUIDvalue& addInId)
    : CommandEventArgs(document, commandId, addInId, CommandEventCode::CanExecute)
{
}

CanExecuteEventArgs::CanExecuteEventArgs(const CanExecuteEventArgs& other)
    : CommandEventArgs(other),
      m_canExecute(other.m_canExecute),
      m_selectedCategoryIds(other.m_selectedCategoryIds ? std::make_unique<Set<ElementId>>(*other.m_selectedCategoryIds)
                                                        : nullptr),
      m_isChecked(other.m_isChecked),
      m_isAllowedInEditMode(other.m_isAllowedInEditMode)
{
}

// The base is copied, as `other` is an lvalue here; only the category set changes hands. The
// source then holds no set and reads as having no categories, while its flags stay as they were.
CanExecuteEventArgs::CanExecuteEventArgs(CanExecuteEventArgs&& other) noexcept
    : CommandEventArgs(other),
      m_canExecute(other.m_canExecute),
      m_selectedCategoryIds(std::move(other.m_selectedCategoryIds)),
      m_isChecked(other.m_isChecked),
      m_isAllowedInEditMode(other.m_isAllowedInEditMode)
{
}

CanExecuteEventArgs& CanExecuteEventArgs::operator=(const CanExecuteEventArgs& other)
{
    // The copy is complete before the target changes, so a failed allocation leaves the target as
    // it was. The temporary selects the move assignment, so this does not call itself.
    if (this != &other)
        *this = CanExecuteEventArgs(other);
    return *this;
}

CanExecuteEventArgs& CanExecuteEventArgs::operator=(CanExecuteEventArgs&& other) noexcept
{
    if (this == &other)
        return *this;
    CommandEventArgs::operator=(other);
    m_canExecute = other.m_canExecute;
    m_selectedCategoryIds = std::move(other.m_selectedCategoryIds);
    m_isChecked = other.m_isChecked;
    m_isAllowedInEditMode = other.m_isAllowedInEditMode;
    return *this;
}

CanExecuteEventArgs::~CanExecuteEventArgs() = default;

const Set<ElementId>& CanExecuteEventArgs::getSelectedCategoryIds() const
{
    static const Set<ElementId> none;
    return m_selectedCategoryIds ? *m_selectedCategoryIds : none;
}

Set<ElementId>& CanExecuteEventArgs::getSelectedCategoryIdsForWrite()
{
    // A set made here and left empty reads the same as no set at all.
    if (!m_selectedCategoryIds)
        m_selectedCategoryIds = std::make_unique<Set<ElementId>>();
    return *m_selectedCategoryIds;
}

ExecutedEventArgs::ExecutedEventArgs(ADocument* document, const CoreId& commandId, const GUIDvalue& addInId,
                                     bool usingCommandData)
    : CommandEventArgs(document, commandId, addInId, CommandEventCode::Executed),
      m_journaling(std::make_unique<Journaling>())
{
    const APIJournalingMode mode =
        usingCommandData ? APIJournalingMode::UsingCommandData : APIJournalingMode::RecordingCommandData;
    // The scope refers to `data` inside the heap object. Moving the event moves only the pointer,
    // so that reference stays valid.
    m_journaling->scope = std::make_unique<APIJournalingControlScope>(true, mode, m_journaling->data);
}

ExecutedEventArgs::ExecutedEventArgs(ExecutedEventArgs&& other) noexcept
    : CommandEventArgs(other), m_journaling(std::move(other.m_journaling))
{
}

ExecutedEventArgs& ExecutedEventArgs::operator=(ExecutedEventArgs&& other) noexcept
{
    if (this == &other)
        return *this;
    CommandEventArgs::operator=(other);
    // The target's own scope ends, and journals, before its data goes.
    m_journaling = std::move(other.m_journaling);
    return *this;
}

ExecutedEventArgs::~ExecutedEventArgs() = default;

const CommandJournalData& ExecutedEventArgs::getJournalData() const
{
    static const CommandJournalData none;
    return m_journaling ? m_journaling->data : none;
}

void ExecutedEventArgs::setJournalData(CommandJournalData& data)
{
    if (!m_journaling)
        return;
    // Changed in place, since the scope refers to this very object. An empty `data` just leaves it
    // cleared.
    m_journaling->data.clear();
    if (!data.empty())
        m_journaling->data = data;
}

} // namespace tlv
