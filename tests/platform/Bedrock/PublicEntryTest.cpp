/*
 * Checks how a public entry point vets its arguments and filters what the worker behind it throws.
 * Door::hang is the entry: it chains the argument checks, then runs the virtual hang_ inside the
 * filter. AddInDoor picks its exception by the name it is given and throws it either in hang_
 * itself or one call deeper, in drill. outcomeOfHanging turns the result into text, so the tests
 * compare plain strings.
 */
#include "Bedrock/Api/PublicEntry.h"

#include <gmock/gmock.h>

#include <functional>

namespace tlv {
namespace {

enum class Side { Left, Right };

EnumNames enumNames(Side)
{
    static constexpr EnumName names[] = {{0, "Left"}, {1, "Right"}};
    return {"Side", names};
}

struct Cancellation : InvalidOperationException {
    using InvalidOperationException::InvalidOperationException;
    // Answering true lets the exception reach the caller with its own message even from below the
    // worker.
    bool passesThroughFilter() const override { return true; }
};

class Door {
public:
    virtual ~Door() = default;

    std::function<void(int)> hang(const int* frame, Side side, const AString& name)
    {
        // The first check that fails throws, so hang_ never runs with a bad argument. The checks
        // stand before filtered, and their exceptions therefore reach the caller as they are.
        return PublicEntry().notNull(frame, "frame").isEnumerator(side, "side").isName(name, "name").filtered([&] {
            return hang_(name);
        });
    }

private:
    virtual std::function<void(int)> hang_(const AString& name) = 0;
};

class AddInDoor : public Door {
    std::function<void(int)> hang_(const AString& name) override
    {
        // FunctionId() is made at the throw, so it names hang_ here and drill further down; that
        // is what tells the worker's own exceptions from deeper ones.
        if (name == "own argument")
            throw ArgumentNullException(FunctionId(), "hinge");
        if (name == "own state")
            throw InvalidOperationException(FunctionId(), "locked");
        drill(name);
        return {};
    }

    static void drill(const AString& name)
    {
        if (name == "deep argument")
            throw ArgumentNullException(FunctionId(), "bit");
        if (name == "deep state")
            throw InvalidOperationException(FunctionId(), "blunt");
        if (name == "deep but passing")
            throw Cancellation(FunctionId(), "cancelled");
    }
};

AString outcomeOfHanging(const int* frame, Side side, const AString& name)
{
    try {
        AddInDoor().hang(frame, side, name);
        // Says just that nothing was thrown; the function handed back is empty and is not called.
        return "hung";
    } catch (const InternalException& exception) {
        // The internal exception still carries the place of the first throw, so a hidden failure
        // can be traced to drill.
        return exception.getFunctionId().signature().find("drill") != std::string::npos ? "internal in drill"
                                                                                        : "internal";
    } catch (const ArgumentNullException& exception) {
        return "null " + exception.getParameterName();
    } catch (const ApplicationException& exception) {
        return exception.getMessage();
    }
}

TEST(PublicEntry, ChecksArgumentsInOrderAndOutsideTheFilter)
{
    const int frame = 0;
    // All three arguments are bad here, as Side has no enumerator 2, and the frame is reported
    // first. The next lines mend one argument at a time to bring up the following check.
    EXPECT_EQ(outcomeOfHanging(nullptr, Side(2), ""), "null frame");
    EXPECT_EQ(outcomeOfHanging(&frame, Side(2), ""), "Please refer to Side.");
    EXPECT_EQ(outcomeOfHanging(&frame, Side::Left, " \t"), "name is an empty string or contains only whitespace.");
    EXPECT_TRUE(outcomeOfHanging(&frame, Side::Left, "a|b").startsWith("name cannot include prohibited characters"));
}

TEST(PublicEntry, PassesTheWorkersOwnExceptionsAndHidesDeeperOnes)
{
    const int frame = 0;
    const std::pair<const char*, const char*> cases[] = {
        {"plain", "hung"},
        {"own argument", "null hinge"},
        {"own state", "locked"},
        {"deep argument", "internal in drill"},
        {"deep state", "internal in drill"},
        {"deep but passing", "cancelled"},
    };
    for (const auto& [name, outcome] : cases)
        EXPECT_EQ(outcomeOfHanging(&frame, Side::Right, name), outcome) << name;
}

} // namespace
} // namespace tlv
