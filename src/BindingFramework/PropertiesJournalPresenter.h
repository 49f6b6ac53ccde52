#pragma once

#include "ShellMFC/Palette/PropertiesFramework.h"

namespace tlv {

class ADumpContext;

/// Writes a provider as readable lines, the way the palette would see it.
class PropertiesJournalPresenter final : public PropertiesFramework::IPropertiesPresenter {
public:
    explicit PropertiesJournalPresenter(ADumpContext* out) : m_out(out) {}

    bool present(const PropertiesFramework::IPropertiesProvider* provider) override;

private:
    /// In blanks.
    enum class Indent { Provider = 0, Item = 3, Detail = 6 };

    void writeProperty(std::size_t index, const PropertiesFramework::IProperty* property);
    void writeGroup(std::size_t index, const PropertiesFramework::IGroup* group);
    template <class Item>
    void writeNameAndParent(const Item& item);
    template <class... Args>
    void writeLine(Indent indent, const char* pattern, const Args&... args);

    ADumpContext* m_out;
};

} // namespace tlv
