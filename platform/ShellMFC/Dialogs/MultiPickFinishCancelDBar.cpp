/*
 * Shows the core string of the bar's command as text and maps the three buttons to command ids.
 * The numbers here must agree with those of the layout, because both the text and the commands
 * find their controls by them.
 */
#include "MultiPickFinishCancelDBar.h"

#include "Bedrock/Resources/CommandIds.h"

namespace tlv {
namespace {

namespace MultiPickControl {
constexpr ControlId Tool = 100, Multiple = 101, Finish = 102, Cancel = 103;
}

} // namespace

void MultiPickFinishCancelDBar::onInitDialog()
{
    control(MultiPickControl::Tool).setText(m_command.getCoreString());
}

const ControlCoreIdMap& MultiPickFinishCancelDBar::getControlCoreIdMap() const
{
    static const ControlCoreIdMap commands{{MultiPickControl::Multiple, Cmd::MultiPickMultiple},
                                           {MultiPickControl::Finish, Cmd::MultiPickFinish},
                                           {MultiPickControl::Cancel, Cmd::MultiPickCancel}};
    return commands;
}

} // namespace tlv
