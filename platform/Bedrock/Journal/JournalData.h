#pragma once

#include "Bedrock/Journal/JournalEntry.h"

#include <functional>
#include <optional>

namespace tlv {

class JournalDataClass;

/// What `JournalData::lookAhead` does with the record that it finds in the journal being played.
enum class LookAhead {
    Replace, ///< The recorded values replace the record's own: a choice of the user is replayed.
    Compare, ///< The record keeps its values, to be checked with `matchFromFile`.
};

/// A typed journal record: a choice of the user, a result to be checked, or a directive that sets up a replay.
class JournalData {
public:
    virtual ~JournalData() = default;

    /// Recording, writes this record and answers false. Playing, answers whether the journal holds a record of this
    /// class at this point, and consumes it. A journal may leave such a record out; that is no error.
    virtual bool lookAhead(LookAhead mode = LookAhead::Replace);
    /// Writes or reads the record's values; see `JournalEntry::field`.
    virtual void serialize(JournalEntry& entry) = 0;
    /// Whether this record agrees with the one just played. By default they must serialize alike, and a difference is
    /// reported with `matchFailure`.
    virtual bool matchFromFile();
    /// What a directive does when the player reaches it. Some are only consulted, and do nothing.
    virtual void executeDirective() {}
    virtual const JournalDataClass& getJournalDataClass() const = 0;

    /// Whether `lookAhead` would find a record; consumes nothing.
    bool peekAhead() const;
    /// Writes this record into the journal being recorded.
    void dropDirective();
    /// Counts an error that shows this record beside the one just played.
    void matchFailure(const AString& explanation = {});

    static void fyiComment(const AString& text);
    static bool filePlayingIsOlderThan(std::string_view version);

protected:
    JournalData() = default;
    JournalData(const JournalData&) = default;
    JournalData& operator=(const JournalData&) = default;

private:
    JournalEntry toEntry();
};

enum class JournalRole {
    Data,      ///< Read by the code that wrote it, through `lookAhead`.
    Directive, ///< Read and executed by the player.
};

/// Registers a record class under its name for as long as it lives:
///
///     const JournalDataClass ControlSelection::s_class{journalFactory<ControlSelection>, "Control", "1.006",
///                                                      JournalRole::Data};
class JournalDataClass {
public:
    using Factory = std::function<Owner<JournalData>()>;

    /// `version` is that of the first journals that held such records.
    JournalDataClass(Factory factory, std::string name, std::string version, JournalRole role);
    ~JournalDataClass();
    JournalDataClass(const JournalDataClass&) = delete;
    JournalDataClass& operator=(const JournalDataClass&) = delete;

    static const JournalDataClass* find(std::string_view name);

    const std::string& name() const { return m_name; }
    const std::string& version() const { return m_version; }
    bool isDirective() const { return m_role == JournalRole::Directive; }
    Owner<JournalData> instantiate() const { return m_factory(); }

    /// The latest record of this class in the journal being played; null before the first and outside playback.
    const JournalData* fromFile() const;
    template <class Record>
    const Record* fromFile() const
    {
        return static_cast<const Record*>(fromFile());
    }

private:
    friend class JournalData;
    JournalData* latest() const;

    Factory m_factory;
    std::string m_name;
    std::string m_version;
    JournalRole m_role;
};

template <class Record>
Owner<JournalData> journalFactory()
{
    return std::make_unique<Record>();
}

/// The base of the records that hold a single value.
template <class Value>
class JournalDataValue : public JournalData {
public:
    explicit JournalDataValue(Value value = {}) : m_value(std::move(value)) {}

    const Value& value() const { return m_value; }
    void serialize(JournalEntry& entry) override { entry.field({}, m_value); }

private:
    Value m_value;
};

using JournalDataBool = JournalDataValue<bool>;
using JournalDataInt = JournalDataValue<int>;
using JournalDataDouble = JournalDataValue<double>;
using JournalDataFileName = JournalDataValue<AString>;

/// A whole single-value directive, record class and registration, in one object:
///
///     const JournalDirective<bool> thinLines{"ThinLinesEnabled", "2.148", &Drawer::setThinLines};
template <class Value>
class JournalDirective {
public:
    JournalDirective(std::string name, std::string version, std::function<void(Value)> apply = {})
        : m_apply(std::move(apply)),
          m_class([this] { return std::make_unique<Record>(*this, Value{}); }, std::move(name), std::move(version),
                  JournalRole::Directive)
    {
    }

    /// Writes the directive into the journal being recorded.
    void drop(Value value) const { Record(*this, std::move(value)).dropDirective(); }

    /// The value that the journal being played gave last.
    std::optional<Value> played() const
    {
        const auto* record = m_class.fromFile<Record>();
        return record ? std::optional(record->value()) : std::nullopt;
    }
    bool isInForce() const { return played().value_or(false); }

private:
    class Record final : public JournalDataValue<Value> {
    public:
        Record(const JournalDirective& directive, Value value)
            : JournalDataValue<Value>(std::move(value)), m_directive(directive)
        {
        }
        const JournalDataClass& getJournalDataClass() const override { return m_directive.m_class; }
        void executeDirective() override
        {
            if (m_directive.m_apply)
                m_directive.m_apply(this->value());
        }

    private:
        const JournalDirective& m_directive;
    };

    std::function<void(Value)> m_apply;
    JournalDataClass m_class;
};

} // namespace tlv
