/*
 * Checks the order and the robustness of three ways to pass on a call: typed events, plain signals
 * and the main thread's queue. Listeners append letters or words to a string, so one comparison
 * shows who ran and in which order. Registrations last as long as the Hearer or Connection that
 * holds them, which is why the tests keep these in named locals.
 */
#include "Bedrock/Events/MainThreadQueue.h"
#include "Bedrock/Events/SelfRegisteringEventObserver.h"

#include <gmock/gmock.h>

#include <thread>

namespace tlv {
namespace {

class Knock : public EventArgs {
    TLV_EVENT_CLASS(Knock, EventArgs);

public:
    std::string heardBy;
};

class LoudKnock : public Knock {
    TLV_EVENT_CLASS(LoudKnock, Knock);
};

template <class Event>
class Hearer : public SelfRegisteringEventObserver<Event> {
public:
    Hearer(char name, ObserverId id) : SelfRegisteringEventObserver<Event>(id), m_name(name) {}

private:
    void handleEvent(Event& event) override { event.heardBy += m_name; }

    char m_name;
};

template <class Event>
std::string whoHears()
{
    Event event;
    event.raise();
    return event.heardBy;
}

// The observers are made in the reverse of the expected order. 'c' has the lowest id yet comes
// last for a LoudKnock, because the event's own class is served before its base; the generated id
// sorts after 2.
TEST(Events, ReachObserversByIdThenThoseOfTheBaseClass)
{
    {
        const Hearer<Knock> base('c', ObserverId(1));
        const Hearer<LoudKnock> late('b', ObserverId::generateGenericObserverId());
        const Hearer<LoudKnock> early('a', ObserverId(2));
        EXPECT_EQ(whoHears<LoudKnock>(), "abc");
        EXPECT_EQ(whoHears<Knock>(), "c");
    }
    EXPECT_FALSE(LoudKnock::getDispatcherStatic().hasObservers());
}

// Both failures are passed over until 'b', at the base class, has heard the event; only then does
// raise() throw, and it throws the exception from id 2, not the one from id 3.
TEST(Events, AnObserverThatThrowsKeepsNoOtherFromTheEventAndTheRaiserGetsTheFirstFailure)
{
    const Hearer<LoudKnock> first('a', ObserverId(1));
    const Connection failing = observe<LoudKnock>([](LoudKnock&) { throw std::runtime_error("first"); }, ObserverId(2));
    const Connection failingToo = observe<Knock>([](Knock&) { throw std::logic_error("second"); }, ObserverId(3));
    const Hearer<Knock> last('b', ObserverId(4));
    LoudKnock event;
    EXPECT_THROW(
        {
            try {
                event.raise();
            } catch (const std::runtime_error& error) {
                EXPECT_STREQ(error.what(), "first");
                // Rethrown so that EXPECT_THROW still sees the exception after its text was
                // checked.
                throw;
            }
        },
        std::runtime_error);
    EXPECT_EQ(event.heardBy, "ab");
}

TEST(Signal, BearsListenersAndItselfComingAndGoingWhileRaised)
{
    auto signal = std::make_unique<Signal<>>();
    std::string heard;
    Connection first, second, added;
    first = signal->connect([&] {
        first.reset();
        second.reset();
        // A listener connected during a raise waits for the next one, and one disconnected before
        // its turn is not called.
        added = signal->connect([&] {
            // The signal dies inside its own raise: this closure must still live for the next
            // line, "last" must not be called, and the connections must bear outliving their
            // signal.
            signal.reset();
            heard += "added";
        });
        heard += "first ";
    });
    second = signal->connect([&] { heard += "second "; });

    signal->raise();
    EXPECT_EQ(heard, "first ");
    const Connection last = signal->connect([&] { heard += "last"; }, 1);
    signal->raise();
    EXPECT_EQ(heard, "first added");
}

TEST(MainThreadQueue, RunsInOrderOnlyWhatWasPostedBeforeAndKeepsTheRestOnAThrow)
{
    MainThreadInfo queue;
    std::string ran;
    // The join fixes the order: the throwing functor is first in the queue.
    std::thread([&] { queue.post([] { throw 1; }); }).join();
    queue.post([&] {
        ran += 'a';
        queue.post([&] { ran += 'c'; });
    });
    queue.post([&] { ran += 'b'; });

    EXPECT_ANY_THROW(queue.runQueuedFunctors());
    // The thrower is already gone and "a" and "b" were kept; "c", posted while this run is under
    // way, waits for the next.
    queue.runQueuedFunctors();
    EXPECT_EQ(ran, "ab");
    queue.runQueuedFunctors();
    EXPECT_EQ(ran, "abc");
    EXPECT_FALSE(queue.runQueuedFunctors());
}

} // namespace
} // namespace tlv
