/*
 * Exercises the store of past solves: its entry list, oldest first, the single text that joins
 * their results, newest first, and the browsing position, which have to change together.
 * solved_entry makes entries that differ by number, after_solves appends them through the store,
 * and expected_text builds the joined text separately for comparison. Many tests start from such a
 * store, set the position directly where they need to, and check browsing, the undo slot and the
 * toolbar state. The last ones cover the unit marks of entry_for_display and the re-solve that
 * skips a copy of the newest entry.
 */
#include "results/history_store.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>
#include "support/case_names.h"

namespace quilvane {
namespace {

// The delimiter brings its own leading break and closes every block, the oldest included. The gap
// of two breaks between blocks is separate from it.
const std::string delimiter = "<br>--------------------------";

// A result text in the solver's form: eight title lines, then one more break.
std::string result_text(int n)
{
    std::string text;
    // The numbers make each entry's text distinct: n = 2 gives 20 to 27, so a block that is lost
    // or out of order shows up in a comparison.
    for (int i = 0; i < 8; ++i)
        text += "Title" + std::to_string(i) + " : " + std::to_string(n * 10 + i) + "<br>";
    return text + "<br>";
}

history solved_entry(int n)
{
    history entry;
    // The mode is 1 for odd n and 0 for even n. The re-solve case that sets it to 0 needs entry 3
    // to start at 1.
    entry.mg_format = n % 2;
    entry.mg_LastKey = last_key::none;
    entry.mg_filledin = 2;
    entry.ma_mg_Coefficients[0].value = std::to_string(n);
    entry.mg_result = result_text(n);
    return entry;
}

// The text the store should hold for entries first..last, newest first.
std::string expected_text(int first, int last)
{
    std::string text;
    // Counts down because the newest block comes first. The gap goes before every block but the
    // first, so the text ends in a delimiter: for 1 to 3 it is block 3, gap, block 2, gap, block
    // 1.
    for (int n = last; n >= first; --n) {
        if (!text.empty())
            text += "<br><br>";
        text += result_text(n) + delimiter;
    }
    return text;
}

// After at least one solve the position equals the count, one past the newest entry's index. With
// a count of 0 the store comes back fresh, at position -1.
history_store after_solves(int count)
{
    history_store store;
    for (int n = 1; n <= count; ++n)
        store.append_history(solved_entry(n));
    return store;
}

TEST(HistoryStore, FreshStoreHoldsNothing)
{
    const history_store store;
    EXPECT_TRUE(store.ma_mg_history.empty());
    EXPECT_EQ(store.mg_history, "");
    EXPECT_EQ(store.mg_history_max, 25);
    EXPECT_EQ(store.mg_history_count, 0);
    EXPECT_EQ(store.mg_h_postion, -1);
    EXPECT_FALSE(store.has_undo_snapshot());
    EXPECT_EQ(store.mg_delimiter, delimiter);
}

TEST(HistoryStore, TextIsNewestFirstWithDelimiterAndGap)
{
    const history_store store = after_solves(3);
    EXPECT_EQ(store.mg_history, expected_text(1, 3));
    EXPECT_EQ(store.mg_history_count, 3);
    EXPECT_EQ(store.mg_h_postion, 3);
    ASSERT_EQ(store.ma_mg_history.size(), 3u);
    EXPECT_EQ(store.ma_mg_history.front(), solved_entry(1));  // oldest first
    EXPECT_EQ(store.ma_mg_history.back(), solved_entry(3));
}

// Being the first block, it gets no gap in front, so the whole text is the delimiter.
TEST(HistoryStore, EmptyResultStillGetsItsDelimiter)
{
    history_store store;
    store.append_history(history{});
    EXPECT_EQ(store.mg_history, delimiter);
}

// Past the cap the oldest entry leaves the list and the text together.
TEST(HistoryStore, CapDropsOldestFromListAndText)
{
    struct cap_case {
        int solves;
        int oldest_kept;
    };
    // 25 solves just fill the store; the 26th pushes out entry 1 and the 27th entry 2. The
    // position stays at 25, still one past the newest index, 24.
    for (const cap_case c : {cap_case{25, 1}, cap_case{26, 2}, cap_case{27, 3}}) {
        SCOPED_TRACE(c.solves);
        const history_store store = after_solves(c.solves);
        EXPECT_EQ(store.mg_history_count, 25);
        EXPECT_EQ(store.mg_h_postion, 25);
        ASSERT_EQ(store.ma_mg_history.size(), 25u);
        EXPECT_EQ(store.ma_mg_history.front(), solved_entry(c.oldest_kept));
        EXPECT_EQ(store.ma_mg_history.back(), solved_entry(c.solves));
        EXPECT_EQ(store.mg_history, expected_text(c.oldest_kept, c.solves));
    }
}

TEST(HistoryStore, CapStillHoldsWhenTextDisagreesWithList)
{
    // A hand-edited data file can carry a text whose last block is not the
    // oldest entry's result: the cut falls on the last block boundary.
    history_store store = after_solves(25);
    // The break after "edited" meets the delimiter's own leading break, so this block holds a
    // double break inside. Cutting at the last double break would leave "edited" behind; the
    // boundary is a delimiter followed by the gap.
    const std::string edited_oldest = "edited<br>" + delimiter;
    store.mg_history = expected_text(2, 25) + "<br><br>" + edited_oldest;
    store.append_history(solved_entry(26));
    EXPECT_EQ(store.mg_history, expected_text(2, 26));
    EXPECT_EQ(store.mg_history_count, 25);
}

// The limit is read from the store's field, not fixed at 25: with 2, four solves leave entries 3
// and 4.
TEST(HistoryStore, CapFollowsTheMaximumField)
{
    history_store store;
    store.mg_history_max = 2;
    for (int n = 1; n <= 4; ++n)
        store.append_history(solved_entry(n));
    EXPECT_EQ(store.mg_history_count, 2);
    EXPECT_EQ(store.mg_history, expected_text(3, 4));
}

// Position moves: from each interesting position, with three entries.
struct move_case {
    const char* name;
    int count;
    int from;
    int after_back;
    int after_forward;
};

void PrintTo(const move_case& c, std::ostream* os) { *os << c.name << ": " << c.count << " entries, from " << c.from; }

class HistoryMove : public testing::TestWithParam<move_case> {};

// Back gives the position minus one but not below 0; forward gives the position plus one but not
// above the last index, count - 1.
TEST_P(HistoryMove, BackAndForward)
{
    const move_case& c = GetParam();
    history_store store = after_solves(c.count);
    store.mg_h_postion = c.from;
    store.history_back();
    EXPECT_EQ(store.mg_h_postion, c.after_back) << "back";
    // Back has already moved the position, so it is put back for forward to start from the same
    // place.
    store.mg_h_postion = c.from;
    store.history_forward();
    EXPECT_EQ(store.mg_h_postion, c.after_forward) << "forward";
}

// From 9 with three entries, back only steps to 8, still past the end, while forward is pulled in
// to 2. With no entries the last index is -1, so forward gives -1 even from 0, and back gives 0
// even from -1.
INSTANTIATE_TEST_SUITE_P(
    Positions, HistoryMove,
    testing::Values(move_case{"AfterSolve", 3, 3, 2, 2},
                    move_case{"Newest", 3, 2, 1, 2},
                    move_case{"Middle", 3, 1, 0, 2},
                    move_case{"Oldest", 3, 0, 0, 1},
                    move_case{"NeverSolved", 3, -1, 0, 0},
                    move_case{"FarPastEnd", 3, 9, 8, 2},
                    move_case{"EmptyAfterClear", 0, 0, 0, -1},
                    move_case{"EmptyAtStart", 0, -1, 0, -1}),
    test_support::case_names(&move_case::name));

// After three solves the position is 3, so the first step back lands on index 2, which is entry 3.
// Indices run oldest first, so entry n sits at index n - 1.
TEST(HistoryStore, BackFromAfterSolveShowsTheSolveJustMade)
{
    history_store store = after_solves(3);
    store.history_back();
    ASSERT_NE(store.entry_at_position(), nullptr);
    EXPECT_EQ(*store.entry_at_position(), solved_entry(3));
    store.history_back();
    EXPECT_EQ(*store.entry_at_position(), solved_entry(2));
    store.history_forward();
    EXPECT_EQ(*store.entry_at_position(), solved_entry(3));
}

// With three entries only 0 to 2 name one. Position 3, where a solve leaves the store, gives a
// null pointer, so callers must check before they read through it.
TEST(HistoryStore, PositionsThatNameNoEntryShowNothing)
{
    history_store store = after_solves(3);
    for (int p : {-1, 3, 4}) {
        store.mg_h_postion = p;
        EXPECT_EQ(store.entry_at_position(), nullptr) << p;
    }
}

TEST(HistoryStore, ClearEmptiesAndNextSolveStartsAtOne)
{
    history_store store = after_solves(3);
    store.clear_history();
    EXPECT_EQ(store.mg_history, "");
    EXPECT_TRUE(store.ma_mg_history.empty());
    EXPECT_EQ(store.mg_history_count, 0);
    // Clearing leaves the position at 0, not at the -1 of a fresh store; the next solve moves it
    // to 1 either way.
    EXPECT_EQ(store.mg_h_postion, 0);
    store.append_history(solved_entry(7));
    EXPECT_EQ(store.mg_history_count, 1);
    EXPECT_EQ(store.mg_h_postion, 1);
    EXPECT_EQ(store.mg_history, result_text(7) + delimiter);
}

// Clearing covers the list, the text, the count and the position, but the undo slot is separate
// state and stays.
TEST(HistoryStore, ClearKeepsTheUndoSnapshot)
{
    history_store store = after_solves(2);
    history snapshot;
    snapshot.mg_LastKey = last_key::none;
    store.take_undo_snapshot(snapshot);
    store.clear_history();
    EXPECT_TRUE(store.has_undo_snapshot());
}

// With exactly one entry the position goes to 1, just past it, so a step back leads to that entry
// again. With none, or with two or more, a field change leaves the position alone.
TEST(HistoryStore, FieldChangeMovesPositionOnlyWithOneEntry)
{
    struct hook_case {
        int count;
        int from;
        int expected;
    };
    for (const hook_case c : {hook_case{0, -1, -1}, hook_case{1, 0, 1}, hook_case{1, 1, 1},
                              hook_case{2, 0, 0}, hook_case{3, 3, 3}}) {
        history_store store = after_solves(c.count);
        store.mg_h_postion = c.from;
        store.field_changed_hook();
        EXPECT_EQ(store.mg_h_postion, c.expected) << c.count << " entries from " << c.from;
    }
}

// There is one slot, not a stack: a second snapshot overwrites the first, and dropping it resets
// the slot to a default entry.
TEST(HistoryStore, UndoSnapshotTakenReplacedAndDropped)
{
    history_store store;
    EXPECT_FALSE(store.has_undo_snapshot());

    history first;
    first.mg_LastKey = last_key::digit;
    first.ma_mg_Coefficients[0].value = "3";
    store.take_undo_snapshot(first);
    EXPECT_TRUE(store.has_undo_snapshot());

    history second;  // a "C" on empty fields: still a snapshot
    second.mg_LastKey = last_key::none;
    store.take_undo_snapshot(second);
    EXPECT_EQ(store.mg_undo, second);

    store.drop_undo_snapshot();
    EXPECT_FALSE(store.has_undo_snapshot());
    EXPECT_EQ(store.mg_undo, history{});
}

// The enabling rule of the toolbar.
struct enabling_case {
    const char* name;
    int count;  // solves made (0 with text "" means an empty history)
    int position;
    bool solved;
    bool snapshot;
    toolbar_enabling expected;  // history, back, forward, undo
};

void PrintTo(const enabling_case& c, std::ostream* os)
{
    *os << c.name << ": " << c.count << " entries, at " << c.position << (c.solved ? ", solved" : "")
        << (c.snapshot ? ", snapshot" : "");
}

class ToolbarEnabling : public testing::TestWithParam<enabling_case> {};

TEST_P(ToolbarEnabling, FollowsTheState)
{
    const enabling_case& c = GetParam();
    history_store store = after_solves(c.count);
    // The position is set directly, so the Cleared cases are a fresh store moved to 0, the
    // position clear_history leaves.
    store.mg_h_postion = c.position;
    if (c.snapshot) {
        history snapshot;
        snapshot.mg_LastKey = last_key::none;
        store.take_undo_snapshot(snapshot);
    }
    EXPECT_EQ(toolbar_enabling_of(store, c.solved), c.expected);
}

// Back is enabled above position 0, or above 1 when the screen is solved: after a single solve at
// position 1, a step back would only show that same solve, until a field is edited. Forward needs
// a position below the last index, so with three entries it is on at -1, 0 and 1. Undo follows the
// snapshot alone, even with an empty history.
INSTANTIATE_TEST_SUITE_P(
    States, ToolbarEnabling,
    testing::Values(
        enabling_case{"Start", 0, -1, false, false, {false, false, false, false}},
        enabling_case{"Cleared", 0, 0, false, false, {false, false, false, false}},
        enabling_case{"ClearedWithSnapshot", 0, 0, false, true, {false, false, false, true}},
        enabling_case{"FirstSolveFresh", 1, 1, true, false, {true, false, false, false}},
        enabling_case{"FirstSolveEdited", 1, 1, false, false, {true, true, false, false}},
        enabling_case{"FirstEntryShown", 1, 0, false, false, {true, false, false, false}},
        enabling_case{"ThreeAfterSolve", 3, 3, true, false, {true, true, false, false}},
        enabling_case{"ThreeNewest", 3, 2, false, false, {true, true, false, false}},
        enabling_case{"ThreeMiddle", 3, 1, false, false, {true, true, true, false}},
        enabling_case{"ThreeMiddleSolved", 3, 1, true, false, {true, false, true, false}},
        enabling_case{"ThreeOldest", 3, 0, false, false, {true, false, true, false}},
        enabling_case{"ThreeNeverBrowsed", 3, -1, false, true, {true, false, true, true}}),
    test_support::case_names(&enabling_case::name));

// With its text intact this state is ThreeMiddle, where history, back and forward are all enabled;
// the empty text alone turns them off.
TEST(ToolbarEnabling, EmptyTextDisablesBrowsingEvenWithEntries)
{
    // Entries restored from a data file whose text was lost.
    history_store store = after_solves(3);
    store.mg_history.clear();
    store.mg_h_postion = 1;
    EXPECT_EQ(toolbar_enabling_of(store, false), (toolbar_enabling{false, false, false, false}));
}

// Coefficients 3 to 5 are the angles. An old mark is removed before the entry's own is added, so
// marks never pile up, and an empty value stays empty instead of becoming a lone mark.
TEST(EntryForDisplay, AnglesTakeTheEntrysUnitMark)
{
    history entry = solved_entry(1);
    entry.mg_format2 = 1;
    entry.ma_mg_Coefficients[3].value = "0.5";
    entry.ma_mg_Coefficients[4].value = "1.07\xCB\x9A";  // a stale degree mark
    entry.ma_mg_Coefficients[5].value = "";
    entry.ma_mg_Coefficients[2].value = "5 rad";  // not an angle: untouched
    const history shown = entry_for_display(entry);
    EXPECT_EQ(shown.ma_mg_Coefficients[3].value, "0.5 rad");
    EXPECT_EQ(shown.ma_mg_Coefficients[4].value, "1.07 rad");
    EXPECT_EQ(shown.ma_mg_Coefficients[5].value, "");
    EXPECT_EQ(shown.ma_mg_Coefficients[2].value, "5 rad");

    entry.mg_format2 = 0;
    // The old mark is recognised in capitals too, and unit 0 replaces it with the degree mark.
    entry.ma_mg_Coefficients[3].value = "30 RAD";
    EXPECT_EQ(entry_for_display(entry).ma_mg_Coefficients[3].value, "30\xCB\x9A");
}

TEST(EntryForDisplay, OutOfRangeModeAndUnitBecomeZero)
{
    struct range_case {
        int format, format2, shown_format, shown_format2;
    };
    // Mode and unit are each valid as 0 or 1 and are corrected separately: mode 2 with unit 1
    // becomes mode 0 and keeps unit 1. The angle's mark follows the corrected unit, so unit 5
    // shows degrees.
    for (const range_case c : {range_case{1, 1, 1, 1}, range_case{2, 1, 0, 1},
                               range_case{-1, 5, 0, 0}, range_case{0, -3, 0, 0}}) {
        history entry;
        entry.mg_format = c.format;
        entry.mg_format2 = c.format2;
        entry.ma_mg_Coefficients[3].value = "1";
        const history shown = entry_for_display(entry);
        EXPECT_EQ(shown.mg_format, c.shown_format);
        EXPECT_EQ(shown.mg_format2, c.shown_format2);
        EXPECT_EQ(shown.ma_mg_Coefficients[3].value, c.shown_format2 == 0 ? "1\xCB\x9A" : "1 rad");
    }
}


// The silent re-solve after the settings screen, against a store whose
// newest entry is solved_entry(3): only a copy of the newest adds nothing.
struct resolve_case {
    const char* label;
    void (*change)(history& entry);
    bool appended;
    friend void PrintTo(const resolve_case& c, std::ostream* os) { *os << c.label; }
};

class ResolvedHistory : public ::testing::TestWithParam<resolve_case> {};

TEST_P(ResolvedHistory, AddsAnEntryOnlyWhenItDiffersFromTheNewest)
{
    history_store store = after_solves(3);
    // Starting from position 2 rather than 3 makes the later position check meaningful: even when
    // nothing is added, the position has to move to the count.
    store.history_back();  // the position moves as after any solve
    history entry = solved_entry(3);
    entry.mg_LastKey = last_key::digit;  // the key state and the filled count are no part of what is compared
    entry.mg_filledin = 3;
    GetParam().change(entry);
    store.append_resolved_history(entry);

    const int expected = GetParam().appended ? 4 : 3;
    EXPECT_EQ(store.mg_history_count, expected);
    ASSERT_EQ(store.ma_mg_history.size(), static_cast<std::size_t>(expected));
    EXPECT_EQ(store.mg_h_postion, expected);
    if (GetParam().appended) {
        EXPECT_EQ(store.ma_mg_history.back(), entry);
        // The new block is built from the changed entry's own result, since one case alters that
        // text.
        EXPECT_EQ(store.mg_history, entry.mg_result + delimiter + "<br><br>" + expected_text(1, 3));
    } else {
        EXPECT_EQ(store.mg_history, expected_text(1, 3));
    }
}

// Each case but the first changes one thing, and that alone must be enough to add an entry. The
// unit, mode and field cases leave the result text equal, so comparing texts would not do.
INSTANTIATE_TEST_SUITE_P(
    Changes, ResolvedHistory,
    ::testing::Values(resolve_case{"Nothing", [](history&) {}, false},
                      resolve_case{"TheResultText", [](history& e) { e.mg_result += "<br>"; }, true},
                      resolve_case{"TheUnit", [](history& e) { e.mg_format2 = 1; }, true},
                      resolve_case{"TheMode", [](history& e) { e.mg_format = 0; }, true},
                      resolve_case{"AFieldsValue", [](history& e) { e.ma_mg_Coefficients[3].value = "36.87"; }, true},
                      resolve_case{"AFieldsFlag", [](history& e) { e.ma_mg_Coefficients[7].selectable = false; },
                                   true}),
    [](const auto& info) { return std::string(info.param.label); });

// There is no newest entry to compare with, so the entry is added as by an ordinary solve.
TEST(ResolvedHistory, AnEmptyStoreTakesTheEntry)
{
    history_store store;
    store.append_resolved_history(solved_entry(1));
    EXPECT_EQ(store.mg_history_count, 1);
    EXPECT_EQ(store.mg_h_postion, 1);
    EXPECT_EQ(store.mg_history, expected_text(1, 1));
}

}  // namespace
}  // namespace quilvane
