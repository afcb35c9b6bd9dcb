#include "null_window.h"
#include "quote_controls.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <utility>

using namespace parvelo;

namespace {

// The quote's controls beside a fake window, whose focus they share: a tool is focused as
// the window's own control around it.
class FakeQuote final : public QuoteHost
{
public:
    explicit FakeQuote(null::NullWindow &window)
        : window(window)
    {}

    QuoteRef quote_focus() const override
    {
        return find_quote_control(window.focus) ? QuoteRef{window.focus, item} : QuoteRef{};
    }
    bool can_focus_quote(const QuoteRef &control) const override
    {
        return find_quote_control(control.name) && !hidden.contains(control.name)
               && control.item < listed;
    }
    void focus_quote(const QuoteRef &control) override
    {
        window.focus = control.name;
        item = control.item;
    }
    int quotes_listed() const override { return listed; }
    void close_dialog(QuotePlace dialog) override { closed.push_back(dialog); }

    null::NullWindow &window;
    int item = -1;
    int listed = 0;
    std::set<std::string, std::less<>> hidden;
    std::vector<QuotePlace> closed;
};

constexpr Capabilities page_like = {.starts_programs = false,
                                    .keeps_data = true,
                                    .prints = true,
                                    .reads_files = true,
                                    .around_window = quote_tools};

// 我的信息 folded, no text to select by hand, no system sharing: what a dialog first shows.
const std::set<std::string, std::less<>> folded
    = {"q-company", "q-contact", "q-phone", "q-days", "q-tax", "quote-text", "quote-send"};

TEST(QuoteDialogs, KeysInADialog)
{
    struct Case
    {
        QuotePlace dialog;
        QuoteRef focus;
        KeyPress key;
        KeyAnswer answer;
        QuoteRef focus_after;
        bool unfolded = false; // 我的信息 open
        int listed = 0;
    };
    using enum QuotePlace;
    const KeyPress tab{Key::Tab}, back{Key::Tab, true}, enter{Key::Enter}, space{Key::Space};
    const Case cases[] = {
        {Quote, {"q-customer"}, tab, KeyAnswer::Done, {"q-remarks"}},
        {Quote, {"mine"}, tab, KeyAnswer::Done, {"quote-copy"}}, // folded: its boxes skipped
        {Quote, {"mine"}, tab, KeyAnswer::Done, {"q-company"}, true},
        {Quote, {"quote-close"}, tab, KeyAnswer::Done, {"q-customer"}}, // round within it
        {Quote, {"q-customer"}, back, KeyAnswer::Done, {"quote-close"}},
        {Quote, {}, tab, KeyAnswer::Done, {"q-customer"}}, // the dialog itself
        {Quote, {}, back, KeyAnswer::Done, {"quote-close"}},
        {Quote, {"q-customer"}, {Key::Tab, false, true}, KeyAnswer::Own, {"q-customer"}},
        {Quote, {"q-customer"}, enter, KeyAnswer::Done, {"q-remarks"}},
        {Quote, {"q-remarks"}, enter, KeyAnswer::Own, {"q-remarks"}}, // the last box shown
        {Quote, {"q-remarks"}, enter, KeyAnswer::Done, {"q-company"}, true},
        {Quote, {"q-days"}, enter, KeyAnswer::Own, {"q-days"}, true},
        {Quote, {"q-customer"}, space, KeyAnswer::Own, {"q-customer"}}, // a space typed
        {Quote, {"quote-copy"}, space, KeyAnswer::Press, {"quote-copy"}},
        {Quote, {"quote-print"}, enter, KeyAnswer::Press, {"quote-print"}},
        {Quote, {"mine"}, enter, KeyAnswer::Press, {"mine"}},       // unfolds
        {Quote, {"q-tax"}, enter, KeyAnswer::Own, {"q-tax"}, true}, // the list's own
        {Quote, {"quote-copy"}, {Key::Enter, false, true}, KeyAnswer::Own, {"quote-copy"}},
        {Quote, {"quote-copy"}, {Key::Left}, KeyAnswer::Own, {"quote-copy"}},
        {Records, {"record-delete", 0}, tab, KeyAnswer::Done, {"record-open", 1}, false, 2},
        {Records, {"records-close"}, tab, KeyAnswer::Done, {"record-open", 0}, false, 2},
        {Records, {"record-open", 0}, back, KeyAnswer::Done, {"records-close"}, false, 2},
        {Records, {"records-close"}, tab, KeyAnswer::Done, {"export-csv"}},
        {Records, {"record-again", 1}, space, KeyAnswer::Press, {"record-again", 1}, false, 2},
        {Records, {"import-file"}, enter, KeyAnswer::Press, {"import-file"}},
        // A control of the other dialog's is not this one's to press.
        {Records, {"quote-copy"}, enter, KeyAnswer::Own, {"quote-copy"}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message()
                     << "dialog " << static_cast<int>(c.dialog) << ", " << c.focus.name << '#'
                     << c.focus.item << ", key " << static_cast<int>(c.key.key)
                     << (c.key.shift ? " shift" : "") << (c.unfolded ? ", unfolded" : ""));
        null::NullWindow window;
        FakeQuote quote(window);
        quote.focus_quote(c.focus);
        quote.listed = c.listed;
        if (!c.unfolded)
            quote.hidden = folded;
        QuoteDialogs dialogs;
        dialogs.opened(c.dialog, {"share"});
        EXPECT_EQ(dialogs.key(window, quote, c.key, page_like), c.answer);
        EXPECT_EQ(quote.quote_focus(), c.focus_after);
        EXPECT_EQ(dialogs.open(), c.dialog); // only Escape closes it
        EXPECT_EQ(window.closes, 0);
    }
}

// Escape, or the dialog's own close, gives the focus back to what opened it.
TEST(QuoteDialogs, ClosedTheFocusGoesBack)
{
    for (const bool by_escape : {true, false}) {
        SCOPED_TRACE(by_escape ? "Escape" : "closed by its button");
        null::NullWindow window;
        FakeQuote quote(window);
        QuoteDialogs dialogs;
        dialogs.opened(QuotePlace::Records, {"records"});
        quote.focus_quote({"export-csv"});
        if (by_escape) {
            EXPECT_EQ(dialogs.key(window, quote, {Key::Escape}, page_like), KeyAnswer::Done);
            EXPECT_EQ(quote.closed, std::vector{QuotePlace::Records});
        } else {
            dialogs.closed(quote);
        }
        EXPECT_EQ(dialogs.open(), std::nullopt);
        EXPECT_EQ(window.focus, "records");
        EXPECT_EQ(window.closes, 0); // the dialog's Escape is not the window's
        dialogs.closed(quote);       // told twice (the system's close after the core's): no more
        EXPECT_EQ(quote.closed.size(), by_escape ? 1U : 0U);
    }
}

// Outside a dialog: a tool takes Enter and Space and goes on by Tab in the window's order;
// the window's controls keep the window's rules.
TEST(QuoteDialogs, KeysAroundTheWindow)
{
    struct Case
    {
        const char *focus;
        KeyPress key;
        KeyAnswer answer;
        const char *focus_after;
        int closes = 0;
    };
    const Case cases[] = {
        {"share", {Key::Enter}, KeyAnswer::Press, "share"},
        {"forget", {Key::Space}, KeyAnswer::Press, "forget"},
        {"share", {Key::Tab}, KeyAnswer::Done, "copy"},
        {"forget", {Key::Tab}, KeyAnswer::Done, "按钮1"}, // round to the window's first
        {"按钮1", {Key::Tab, true}, KeyAnswer::Done, "forget"},
        {"share", {Key::Left}, KeyAnswer::Own, "share"},
        {"open-calculator", {Key::Enter}, KeyAnswer::Press, "open-calculator"},
        {"open-calculator", {Key::Tab}, KeyAnswer::Own, "open-calculator"},
        {"长", {Key::Enter}, KeyAnswer::Done, "长"},      // the window's: no default button
        {"长", {Key::Space}, KeyAnswer::Own, "长"},       // typed
        {"按钮1", {Key::Space}, KeyAnswer::Own, "按钮1"}, // the button's own press
        {"长", {Key::Escape}, KeyAnswer::Done, "长", 1},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message() << c.focus << " key " << static_cast<int>(c.key.key)
                                        << (c.key.shift ? " shift" : ""));
        null::NullWindow window;
        window.around = {quote_tools.begin(), quote_tools.end()};
        window.unfocusable = {"summary-share"}; // the phone's alone
        FakeQuote quote(window);
        window.focus = c.focus;
        QuoteDialogs dialogs;
        EXPECT_EQ(dialogs.key(window, quote, c.key, page_like), c.answer);
        EXPECT_EQ(window.focus, c.focus_after);
        EXPECT_EQ(window.closes, c.closes);
    }
}

TEST(QuoteControls, ShownAsTheFrontEndCan)
{
    struct Case
    {
        const char *control;
        Capabilities can;
        bool shown;
    };
    const Case cases[] = {
        {"share", desktop_capabilities, true},
        {"quote-send", page_like, false}, // no system sharing
        {"quote-send", {.shares_files = true}, true},
        {"quote-print", {}, false},
        {"quote-print", page_like, true},
        {"records", {.prints = true}, false}, // nothing kept, nothing to list
        {"mine", page_like, true},
        {"import-file", {.reads_files = true}, false}, // read into nothing kept
        {"import-file", page_like, true},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.control);
        ASSERT_NE(find_quote_control(c.control), nullptr);
        EXPECT_EQ(shows_quote_control(*find_quote_control(c.control), c.can), c.shown);
    }
}

} // namespace
