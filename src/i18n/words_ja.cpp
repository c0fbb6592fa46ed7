// Japanese words of our own (see i18n/own_words.h).
#include "i18n/own_words_data.h"

namespace quilvane {
namespace {

using enum own_word_id;

// Provides the Japanese text for own_word_id values through words_ja. Punctuation is Japanese too:
// kind_separator is "、" with no space after it, and details_two_triangles uses the full-width
// colon. The kinds are whole nouns ending in 三角形, so right and right_triangle have the same text,
// 直角三角形.
constexpr own_word_entry entries[] = {
    {back, "戻る"},
    {forward, "進む"},
    {undo, "元に戻す"},
    {history, "履歴"},
    {email, "メール"},
    {clear_history, "履歴を消去"},
    {hide_results, "結果を非表示"},
    {results, "結果"},
    {dark_blue, "濃い青"},
    {light_blue, "水色"},
    {green, "緑"},
    {orange, "オレンジ"},
    {red, "赤"},
    {purple, "紫"},
    {grey, "グレー"},
    {delete_character, "1文字削除"},
    {clear_all, "すべてクリア"},
    {clear_entry, "入力欄をクリア"},
    {decimal_point, "小数点"},
    {right_triangle, "直角三角形"},
    {hypotenuse, "斜辺"},
    {height, "高さ"},
    {median, "中線"},
    {angle_bisector, "角の二等分線"},
    {inradius, "内接円の半径"},
    {circumradius, "外接円の半径"},
    {type, "種類"},
    {scalene, "不等辺三角形"},
    {isosceles, "二等辺三角形"},
    {equilateral, "正三角形"},
    {acute, "鋭角三角形"},
    {right, "直角三角形"},
    {obtuse, "鈍角三角形"},
    {kind_separator, "、"},
    {first_triangle, "1つ目の三角形"},
    {second_triangle, "2つ目の三角形"},
    {how_it_was_solved, "解き方"},
    {given, "与えられた値"},
    {measures, "各部の値"},
    {show_this_triangle, "この三角形を表示"},
    {details, "詳細"},
    {details_two_triangles, "詳細：三角形が2つ"},
    {angle_sum, "内角の和"},
    {pythagorean_theorem, "三平方の定理"},
    {law_of_sines, "正弦定理"},
    {law_of_cosines, "余弦定理"},
    {area, "面積"},
    {two_triangles_fit, "三角形が2つできる"},
    {one_triangle_fits, "三角形が1つできる"},
    {no_triangle_fits, "三角形はできない"},
    {settings_not_saved, "設定を保存できませんでした。"},
};
// Rows with equal text but different ids, such as right and right_triangle, get past this check,
// so it does not demand that the strings differ.
static_assert(every_word_once(entries));

}  // namespace

// Initialized statically, so the words can be read from the first moment of the program, whatever
// order the source files are linked in.
constinit const own_word_list words_ja{entries};

}  // namespace quilvane
