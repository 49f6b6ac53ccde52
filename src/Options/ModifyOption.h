#pragma once

namespace tlv {

/// One remembered choice of a modify tool, kept in the profile under its key. For bool, int and double.
template <class Value>
class ModifyOption {
public:
    ModifyOption(const char* key, Value defaultValue) : m_key(key), m_default(defaultValue) {}

    Value get() const { return m_value; }
    /// Writes the profile unless that holds the value already.
    void set(Value value);
    /// For a control that edits the option in place. Such a change reaches the profile with the next `set`.
    Value* address() { return &m_value; }

    bool isDefault() const;
    /// A stored text that is no finite number gives the default.
    void readProfile();

private:
    const char* m_key;
    Value m_default;
    Value m_value{};
    Value m_stored{};
};

extern template class ModifyOption<bool>;
extern template class ModifyOption<int>;
extern template class ModifyOption<double>;

} // namespace tlv
